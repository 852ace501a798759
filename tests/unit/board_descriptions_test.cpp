// What a screen reader tells after a check, from the state of each line: the check button's description (the lines
// that sum to 15, then those that do not, in the check's order), a field's (each line through it), nothing before a
// check.

#include "board/board_accessible_names.h"
#include "platform/rtl/string_table.h"

#include <gtest/gtest.h>
#include <string>

namespace {

constexpr LineState R = LineState::Right;
constexpr LineState W = LineState::Wrong;
constexpr LineState U = LineState::Unchecked;

TEST(BoardDescriptions, TheCheckButtonAndAFieldTellTheLinesResults)
{
    struct Case {
        const char* What;
        LineStates Lines;
        std::string Check;
        std::string Field8;
        std::string Field2;
    };
    const Case cases[] = {
        { "before a check", { U, U, U, U, U, U, U, U }, "", "", "" },
        { "a win", { R, R, R, R, R, R, R, R }, "TODAS AS LINHAS SOMAM 15.",
            "LINHA DE BAIXO SOMA 15, COLUNA DA DIREITA SOMA 15, DIAGONAL DO CANTO SUPERIOR ESQUERDO AO INFERIOR "
            "DIREITO "
            "SOMA 15.",
            "LINHA DE CIMA SOMA 15, COLUNA DO MEIO SOMA 15." },
        { "the losing board of the typical game's last field", { R, R, W, R, R, W, W, R },
            "SOMAM 15: LINHA DE CIMA, LINHA DO MEIO, COLUNA DA ESQUERDA, COLUNA DO MEIO, DIAGONAL DO CANTO INFERIOR "
            "ESQUERDO AO SUPERIOR DIREITO. NÃO SOMAM 15: LINHA DE BAIXO, COLUNA DA DIREITA, DIAGONAL DO CANTO SUPERIOR "
            "ESQUERDO AO INFERIOR DIREITO.",
            "LINHA DE BAIXO NÃO SOMA 15, COLUNA DA DIREITA NÃO SOMA 15, DIAGONAL DO CANTO SUPERIOR ESQUERDO AO "
            "INFERIOR "
            "DIREITO NÃO SOMA 15.",
            "LINHA DE CIMA SOMA 15, COLUNA DO MEIO SOMA 15." },
        { "no line right", { W, W, W, W, W, W, W, W },
            "NÃO SOMAM 15: LINHA DE CIMA, LINHA DO MEIO, LINHA DE BAIXO, COLUNA DA ESQUERDA, COLUNA DO MEIO, COLUNA DA "
            "DIREITA, DIAGONAL DO CANTO SUPERIOR ESQUERDO AO INFERIOR DIREITO, DIAGONAL DO CANTO INFERIOR ESQUERDO AO "
            "SUPERIOR DIREITO.",
            "LINHA DE BAIXO NÃO SOMA 15, COLUNA DA DIREITA NÃO SOMA 15, DIAGONAL DO CANTO SUPERIOR ESQUERDO AO "
            "INFERIOR "
            "DIREITO NÃO SOMA 15.",
            "LINHA DE CIMA NÃO SOMA 15, COLUNA DO MEIO NÃO SOMA 15." },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        EXPECT_EQ(CheckDescription(c.Lines), c.Check);
        EXPECT_EQ(FieldDescription(8, c.Lines), c.Field8);
        EXPECT_EQ(FieldDescription(2, c.Lines), c.Field2);
    }
}

// A marker's name: its colour and the line it ends put into the pattern's two places, the fields' names as the table
// writes them.
TEST(BoardDescriptions, MarkersAreNamedByColourAndLineAndFieldsByNumber)
{
    for (const RingPosition& position : Ring()) {
        SCOPED_TRACE(position.Index);
        const std::string line = LoadResString(
            static_cast<StringId>(static_cast<int>(StringId::SLineName1) + LineAt(position.Line).Number - 1));
        EXPECT_EQ(MarkerAccessibleName(Layer::Red, position.Index), "BOLINHA VERMELHA NA PONTA DA " + line);
        EXPECT_EQ(MarkerAccessibleName(Layer::Green, position.Index), "BOLINHA VERDE NA PONTA DA " + line);
        EXPECT_EQ(MarkerAccessibleName(Layer::Blue, position.Index), "BOLINHA AZUL NA PONTA DA " + line);
    }
    EXPECT_EQ(MarkerAccessibleName(Layer::Green, 1), "BOLINHA VERDE NA PONTA DA COLUNA DA ESQUERDA");
    EXPECT_EQ(FieldAccessibleName(1), "1º CAMPO");
    EXPECT_EQ(FieldAccessibleName(8), "8º CAMPO");
}

} // namespace
