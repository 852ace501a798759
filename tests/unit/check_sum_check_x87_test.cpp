// The check on the x87 unit, whatever control word the caller left: it runs at 64 bits and gives the word back.
#include "check/sum_check.h"
#include "platform/rtl/extended.h"
#include "platform/rtl/sysutils.h"
#include "tests/unit/check_expected_trace.h"
#include "tests/unit/check_recording_view.h"

#include <array>
#include <gtest/gtest.h>
#include <string>

namespace {

using namespace expected;

const std::string Loss = "NÃO FOI DESTA VEZ. TENTE NOVAMENTE.";
using Texts = std::array<std::string, 8>;

class SumCheckOnX87 : public ::testing::Test {
protected:
    void SetUp() override { savedSeparator_ = FormatSettings.DecimalSeparator; }
    void TearDown() override { FormatSettings.DecimalSeparator = savedSeparator_; }

private:
    char savedSeparator_ = '.';
};

// Sets the x87 precision control to 53 bits for its lifetime, as some runtimes start.
class DoublePrecisionControl {
public:
    DoublePrecisionControl()
        : saved_(X87ControlWord())
    {
        SetX87ControlWord(static_cast<unsigned short>((saved_ & ~0x0300) | 0x0200));
    }
    ~DoublePrecisionControl() { SetX87ControlWord(saved_); }

private:
    unsigned short saved_;
};

TEST_F(SumCheckOnX87, RunsInFullExtendedPrecisionWhateverTheCallerSet)
{
    FormatSettings.DecimalSeparator = ',';
    DoublePrecisionControl doublePrecision;
    const unsigned short before = X87ControlWord();
    RecordingView view(Texts { "4,1", "6,7", "4,2", "5,1", "4,9", "5,8", "3,3", "5,9" });
    RunCheck(view);
    EXPECT_EQ(view.Trace(), Reads() + Reads() + LineMarkers("GGGRGRGG") + Message(Loss));
    EXPECT_EQ(X87ControlWord(), before) << "the check gives the caller its control word back";
}

}
