// The window tests written once for every backend: the board window as the program makes it, read back through the
// backend's window probe (tests/support/window_probe.h). The same program runs on FLTK under Xvfb and on Win32 under
// Wine; what only one backend has stays in its own suite (tests/gui/, tests/win32/).

#include "board/unit1.h"
#include "check/board_model.h"
#include "platform/ui/application.h"
#include "tests/gui/board_layout.h"
#include "tests/support/window_probe.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

// One application and one board window for the whole test program, as the program has.
class BoardEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        application_ = new TApplication;
        Application->Initialize();
        Application->SetTitle("KTR - GAME ZELTA");
        Application->CreateForm(Form1);
        ShowAndSettle(*Form1);
    }
    void TearDown() override { delete application_; }

private:
    TApplication* application_ = nullptr;
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new BoardEnvironment);

unsigned Pixel(const RgbImage& image, int x, int y)
{
    const auto i
        = (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.Width) + static_cast<std::size_t>(x)) * 3;
    return (unsigned { image.Rgb.at(i) } << 16) | (unsigned { image.Rgb.at(i + 1) } << 8) | image.Rgb.at(i + 2);
}

TEST(BoardWindowOnEveryBackend, EveryControlIsWhereTheLayoutPutsIt)
{
    const RgbImage client = CaptureClientArea(*Form1);
    EXPECT_EQ(client.Width, 141);
    EXPECT_EQ(client.Height, 258);
    std::vector<Expected> layout = ExpectedLayout();
    ASSERT_EQ(layout.size(), 61u);
    for (const Expected& expected : layout) {
        SCOPED_TRACE(expected.Name);
        TControl* control = Form1->FindComponent(expected.Name);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->BoundsRect(), expected.Bounds);
        EXPECT_EQ(ControlBounds(*control), expected.Bounds);
    }
}

TEST(BoardWindowOnEveryBackend, PicturesStackRedGreenCentreBlueUnderFieldsAndButtons)
{
    auto depth = [](std::string_view name) { return StackingIndex(*Form1->FindComponent(name)); };
    int previous = -1;
    for (Layer layer : { Layer::Red, Layer::Green })
        for (int ring = 0; ring < RingSize; ++ring) {
            int d = depth(MarkerControlName(layer, ring));
            EXPECT_GT(d, previous) << MarkerControlName(layer, ring);
            previous = d;
        }
    EXPECT_GT(depth("Image33"), previous);
    previous = depth("Image33");
    for (int ring = 0; ring < RingSize; ++ring) {
        int d = depth(MarkerControlName(Layer::Blue, ring));
        EXPECT_GT(d, previous) << MarkerControlName(Layer::Blue, ring);
        previous = d;
    }
    for (const char* name : { "Button1", "Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8",
             "Button2", "Button3", "Button4" })
        EXPECT_GT(depth(name), previous) << name;
}

TEST(BoardWindowOnEveryBackend, TheClassicGreyBoardWithWhiteFieldsIsOnTheScreen)
{
    const RgbImage image = CaptureClientArea(*Form1);
    ASSERT_EQ(image.Width, 141);
    ASSERT_EQ(image.Height, 258);
    for (auto [x, y] : { std::pair { 2, 2 }, std::pair { 140, 257 }, std::pair { 55, 130 } })
        EXPECT_EQ(Pixel(image, x, y), 0xC0C0C0u) << "the button face of the classic scheme at " << x << "," << y;
    for (const TEdit* field : { Form1->Edit1, Form1->Edit8 })
        EXPECT_EQ(Pixel(image, field->Left() + field->Width() / 2, field->Top() + field->Height() / 2), 0xFFFFFFu)
            << field->Name();
}

} // namespace
