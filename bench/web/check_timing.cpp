// zelta-check-timing: the cost of one check (RunCheck on a board view that records nothing), timed with the
// steady clock, for the three boards of the check benchmark. Built natively and for WebAssembly (run by node), so
// that the check of the web build is measured beside the Linux build's. Prints one line per board; asserts nothing.
#include "check/board_view.h"
#include "check/sum_check.h"
#include "platform/rtl/sysutils.h"

#include <array>
#include <chrono>
#include <cstdio>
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
    void ShowMarker(Layer, int ring) override { shown_ += ring; }
    void HideMarker(Layer, int ring) override { shown_ -= ring; }
    void ShowMessage(const std::string& text) override { shown_ += static_cast<int>(text.size()); }
    int Shown() const { return shown_; }

private:
    std::array<std::string, 8> texts_;
    int shown_ = 0;
};

struct Board {
    const char* Name;
    std::array<std::string, 8> Texts;
    char Separator;
};

}

int main()
{
    const Board boards[] = {
        { "winning board", { "2", "7", "6", "9", "1", "4", "3", "8" }, '.' },
        { "losing board with a 5", { "2", "7", "5", "9", "1", "4", "3", "8" }, '.' },
        { "comma square", { "4,1", "6,7", "4,2", "5,1", "4,9", "5,8", "3,3", "5,9" }, ',' },
    };
    constexpr int Rounds = 20000;
    long long sink = 0;
    for (const Board& board : boards) {
        FormatSettings.DecimalSeparator = board.Separator;
        const auto start = std::chrono::steady_clock::now();
        for (int round = 0; round < Rounds; ++round) {
            SilentView view(board.Texts);
            RunCheck(view);
            sink += view.Shown();
        }
        const std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - start;
        std::printf("check_us %-22s %.3f\n", board.Name, elapsed.count() / Rounds);
    }
    return sink == 42 ? 1 : 0;
}
