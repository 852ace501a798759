// Feeds the same inputs to the x87 unit and to the software extended arithmetic and stops at the first difference
// in bits or errors. The first byte chooses what the rest is: a number text (converted with '.' and with ','), a
// row of up to eight doubles (loaded, summed, compared and stored as the check does), or two memory images of
// extended values (stored, compared and added).

#include "tests/differential/extended_paths.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

void Require(const PathDifference& difference)
{
    if (difference) {
        std::fprintf(stderr, "the two paths differ: %s\n", difference->c_str());
        std::abort();
    }
}

template<typename T> T Read(const std::uint8_t* data)
{
    T value;
    std::memcpy(&value, data, sizeof value);
    return value;
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::uint8_t mode = data[0] % 3;
    ++data;
    --size;
    if (mode == 0) {
        const std::string text(reinterpret_cast<const char*>(data), size);
        Require(CompareConversion(text, '.'));
        Require(CompareConversion(text, ','));
    } else if (mode == 1) {
        std::vector<double> row;
        for (; size >= sizeof(double) && row.size() < 9; data += sizeof(double), size -= sizeof(double))
            row.push_back(Read<double>(data));
        // The last double, when there are nine, is the target; 15 otherwise.
        const double target = row.size() == 9 ? row.back() : 15;
        if (row.size() == 9)
            row.pop_back();
        Require(CompareSums(row, target));
    } else if (size >= 20) {
        Require(CompareBits(Read<std::uint16_t>(data), Read<std::uint64_t>(data + 2), Read<std::uint16_t>(data + 10),
            Read<std::uint64_t>(data + 12)));
    }
    return 0;
}
