// RunCheck with a board view that records nothing: the cost of the check itself, the conversions included.
#include "check/board_view.h"
#include "check/sum_check.h"
#include "platform/rtl/sysutils.h"

#include <array>
#include <benchmark/benchmark.h>
#include <string>

namespace {

class SilentView : public BoardView {
public:
    explicit SilentView(std::array<std::string, 8> texts)
        : texts_(std::move(texts))
    {
    }

    std::string ReadFieldText(int field) override { return texts_[field - 1]; }
    void WriteFieldText(int field, const std::string& text) override { texts_[field - 1] = text; }
    void ShowMarker(Layer, int ring) override { benchmark::DoNotOptimize(ring); }
    void HideMarker(Layer, int ring) override { benchmark::DoNotOptimize(ring); }
    void ShowMessage(const std::string& text) override { benchmark::DoNotOptimize(text.data()); }

private:
    std::array<std::string, 8> texts_;
};

void RunCheckOn(benchmark::State& state, const std::array<std::string, 8>& texts, char separator)
{
    const char savedSeparator = FormatSettings.DecimalSeparator;
    FormatSettings.DecimalSeparator = separator;
    for (auto _ : state) {
        SilentView view(texts);
        RunCheck(view);
    }
    FormatSettings.DecimalSeparator = savedSeparator;
}

// No warning, eight green lines, sixteen blue markers.
void BM_RunCheckWinningBoard(benchmark::State& state)
{
    RunCheckOn(state, { "2", "7", "6", "9", "1", "4", "3", "8" }, '.');
}
BENCHMARK(BM_RunCheckWinningBoard);

// The total warning, a 5 warned about and reset, five red lines.
void BM_RunCheckLosingBoard(benchmark::State& state)
{
    RunCheckOn(state, { "2", "7", "5", "9", "1", "4", "3", "8" }, '.');
}
BENCHMARK(BM_RunCheckLosingBoard);

// Decimal fractions with the comma: two columns miss 15 by 2^-50.
void BM_RunCheckCommaSquare(benchmark::State& state)
{
    RunCheckOn(state, { "4,1", "6,7", "4,2", "5,1", "4,9", "5,8", "3,3", "5,9" }, ',');
}
BENCHMARK(BM_RunCheckCommaSquare);

} // namespace
