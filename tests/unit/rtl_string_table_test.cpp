/*
 * Checks that LoadResString returns the exact conversion error text and raises an Exception for an
 * id the table lacks.
 */
#include "platform/rtl/string_table.h"
#include "platform/rtl/sysutils.h"

#include <gtest/gtest.h>

TEST(StringTable, HoldsTheConversionErrorText)
{
    EXPECT_EQ(LoadResString(StringId::SInvalidFloat),
        "ALGUM CAMPO EST\u00c1 VAZIO - PARA MAIORES DETALHES SOBRE O JOGO CLIQUE NO BOT\u00c3O AJUDA.");
}

TEST(StringTable, RaisesForAnUnknownId)
{
    try {
        // The cast forms an id whose number has no entry in the table.
        LoadResString(static_cast<StringId>(1));
        FAIL() << "no error for an unknown id";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message(), "strings.txt has no string 1");
    }
}
