/*
 * Measures StrToFloat on short numbers and on 1 MiB texts, both accepted and refused. Each
 * registered case passes its text to one of two loops, which first sets the global decimal
 * separator the text is written for, so the cases do not depend on their order. Bytes processed
 * are reported too, which makes texts of different lengths comparable.
 */
#include "platform/rtl/sysutils.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

void ConvertText(benchmark::State& state, char separator, const std::string& text)
{
    FormatSettings.DecimalSeparator = separator;
    for (auto _ : state)
        benchmark::DoNotOptimize(StrToFloat(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}

// Times the refusal path: throwing and catching EConvertError happens inside the measured loop.
// Any other exception type would leave the benchmark.
void RejectText(benchmark::State& state, const std::string& text)
{
    FormatSettings.DecimalSeparator = '.';
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(StrToFloat(text));
        } catch (const EConvertError& error) {
            benchmark::DoNotOptimize(error.what());
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}

// 1 MiB texts: a whole number far too large for extended, a fraction of significant digits, a fraction of zeros.
const std::string MegabyteOfDigits(1 << 20, '7');
// The two characters of the prefix are taken off the count, so the text is exactly 1,048,576 bytes
// long; its comma needs the ',' separator.
const std::string MegabyteOfSignificantFraction = "0," + std::string((1 << 20) - 2, '7');
// The closing 1 keeps the value from being plain zero, behind 1,048,573 zeros.
const std::string MegabyteOfZeroFraction = "0." + std::string((1 << 20) - 3, '0') + "1";

}

BENCHMARK_CAPTURE(ConvertText, Whole7, '.', std::string("7"));
BENCHMARK_CAPTURE(ConvertText, Comma4_1, ',', std::string("4,1"));
BENCHMARK_CAPTURE(ConvertText, Exponent, '.', std::string("-12.5E3"));
BENCHMARK_CAPTURE(ConvertText, NineteenDigits, '.', std::string("9223372036854775807"));
// A double ends near 1.8E308, so this value needs the wider range of extended.
BENCHMARK_CAPTURE(ConvertText, BeyondDouble, '.', std::string("1E400"));
BENCHMARK_CAPTURE(ConvertText, MegabyteOfSignificantFraction, ',', MegabyteOfSignificantFraction);
BENCHMARK_CAPTURE(ConvertText, MegabyteOfZeroFraction, '.', MegabyteOfZeroFraction);
BENCHMARK_CAPTURE(RejectText, Letters, std::string("abc"));
BENCHMARK_CAPTURE(RejectText, MegabyteOfDigitsTooLarge, MegabyteOfDigits);
