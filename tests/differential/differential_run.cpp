// The long differential run of the two extended arithmetic paths: compares them on the given number of random
// cases (rows of sums, number texts with both separators, memory images of extended values) and prints how many
// were compared and every difference found (the first 20 in full). Exits with 1 when any case differed.
//   differential_run CASES SEED
// tools/run-differential.sh runs several of these side by side.

#include "tests/differential/case_generator.h"
#include "tests/differential/extended_paths.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s CASES SEED\n", argv[0]);
        return 2;
    }
    const std::uint64_t cases = std::strtoull(argv[1], nullptr, 10);
    const std::uint64_t seed = std::strtoull(argv[2], nullptr, 10);
    CaseGenerator generator(seed);
    std::uint64_t sums = 0, texts = 0, images = 0, differences = 0;
    const auto start = std::chrono::steady_clock::now();
    for (std::uint64_t i = 0; i < cases; ++i) {
        PathDifference difference;
        const std::uint64_t kind = i % 10;
        if (kind < 5) {
            const std::vector<double> operands = generator.SumOperands();
            difference = CompareSums(operands, generator.Target(operands));
            ++sums;
        } else if (kind < 8) {
            const char separator = generator.Below(2) == 0 ? '.' : ',';
            difference = CompareConversion(generator.Text(separator), separator);
            ++texts;
        } else {
            const std::uint16_t a = generator.SignExponent();
            const std::uint64_t aSignificand = generator.Significand(a);
            const std::uint16_t b = generator.SignExponent();
            difference = CompareBits(a, aSignificand, b, generator.Significand(b));
            ++images;
        }
        if (difference) {
            if (++differences <= 20)
                std::printf("DIFFERENCE in case %llu: %s\n", static_cast<unsigned long long>(i), difference->c_str());
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("seed %llu: %llu cases compared (%llu rows of sums, %llu texts, %llu extended images) in %.1f s, "
                "%llu differences\n",
        static_cast<unsigned long long>(seed), static_cast<unsigned long long>(cases),
        static_cast<unsigned long long>(sums), static_cast<unsigned long long>(texts),
        static_cast<unsigned long long>(images), seconds, static_cast<unsigned long long>(differences));
    return differences == 0 ? 0 : 1;
}
