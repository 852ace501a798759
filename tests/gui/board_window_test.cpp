// The board window built from its description on a real X server, through FLTK (its geometry, stacking, focus and
// keys, which every backend shares, are in tests/window/): visibility of every control, the caret, pasting and
// clicking in a field, and the pixels on the screen.

#include "board/unit1.h"
#include "check/board_model.h"
#include "platform/ui/application.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/fltk/fltk_test_access.h"
#include "tests/gui/board_layout.h"
#include "tests/gui/gui_test_support.h"
#include "tests/support/board_environment.h"
#include "tests/support/window_probe.h"

#include <FL/Fl.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Window.H>
#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

const auto* const environment
    = ::testing::AddGlobalTestEnvironment(new BoardEnvironment([](TForm& board) { ShowAndPaint(board); }));

TImage& Marker(Layer layer, int ring)
{
    return *dynamic_cast<TImage*>(Form1->FindComponent(MarkerControlName(layer, ring)));
}
TEdit& Field(int field)
{
    return *dynamic_cast<TEdit*>(Form1->FindComponent(FieldAt(field).Control));
}
Fl_Window& Window()
{
    return WindowOf(*Form1);
}

// A single click of a mouse button (1 the primary) at a point of the board's client area, as FLTK dispatches one from
// the X server.
void ClickAt(int x, int y, int button = 1)
{
    Fl::e_x = x;
    Fl::e_y = y;
    Fl::e_x_root = x + Window().x();
    Fl::e_y_root = y + Window().y();
    Fl::e_keysym = FL_Button + button;
    Fl::e_state = FL_BUTTON(button);
    Fl::e_clicks = 0;
    Fl::handle(FL_PUSH, &Window());
    Fl::e_state = 0;
    Fl::handle(FL_RELEASE, &Window());
    Settle();
}

void ClearBoard()
{
    for (Layer layer : { Layer::Red, Layer::Green, Layer::Blue })
        for (int ring = 0; ring < RingSize; ++ring)
            Marker(layer, ring).SetVisible(false);
    for (int field = 1; field <= FieldCount; ++field)
        Field(field).SetText("");
    Settle();
}

class BoardWindow : public ::testing::Test {
protected:
    void SetUp() override { BoardEnvironment::Errors().clear(); }
};

// Must stay the first test: the state right after start-up.
TEST_F(BoardWindow, StartsWithEmptyFieldsTheCentrePlateAndNoMarker)
{
    EXPECT_EQ(Form1->Caption(), "KTR - ZELTA GAME");
    EXPECT_STREQ(Window().label(), "KTR - ZELTA GAME");
    EXPECT_STREQ(Window().iconlabel(), "KTR - GAME ZELTA");
    EXPECT_EQ(Form1->ControlCount(), 61);
    for (Layer layer : { Layer::Red, Layer::Green, Layer::Blue })
        for (int ring = 0; ring < RingSize; ++ring) {
            SCOPED_TRACE(MarkerControlName(layer, ring));
            EXPECT_FALSE(Marker(layer, ring).Visible());
            EXPECT_FALSE(WidgetOf(Marker(layer, ring)).visible());
        }
    EXPECT_TRUE(WidgetOf(*Form1->Image33).visible());
    for (int field = 1; field <= FieldCount; ++field) {
        EXPECT_EQ(Field(field).Text(), "");
        EXPECT_STREQ(static_cast<Fl_Input&>(WidgetOf(Field(field))).value(), "");
        EXPECT_TRUE(WidgetOf(Field(field)).visible());
    }
}

// The selection itself is tested on every backend (tests/window/); which end of it the caret is at only FLTK says.
TEST_F(BoardWindow, TabIntoAFieldPutsTheCaretAtTheEndOfTheSelectedText)
{
    ClearBoard();
    Field(1).SetText("12");
    Form1->Button1->SetFocus();
    Settle();
    PressKey(Window(), FL_Tab, "\t");
    auto& input = static_cast<Fl_Input&>(WidgetOf(Field(1)));
    ASSERT_EQ(Fl::focus(), &input);
    EXPECT_EQ(input.position(), 2);
    EXPECT_EQ(input.mark(), 0);
}

TEST_F(BoardWindow, AClickInAFieldPlacesTheCaretWithoutSelecting)
{
    ClearBoard();
    Field(2).SetText("123");
    Form1->Button1->SetFocus();
    Settle();
    Fl_Widget& input = WidgetOf(Field(2));
    ClickAt(input.x() + input.w() - 3, input.y() + input.h() / 2);
    ASSERT_EQ(Fl::focus(), &input);
    auto& edit = static_cast<Fl_Input&>(input);
    EXPECT_EQ(edit.position(), edit.mark());
    EXPECT_EQ(edit.position(), 3);
}

// Typed capitals are tested on every backend (tests/window/); this is FLTK's paste path into the field.
TEST_F(BoardWindow, PastedLettersBecomeCapitals)
{
    ClearBoard();
    Field(3).SetText("");
    Field(3).SetFocus();
    Settle();
    PasteText(Window(), "xé9");
    EXPECT_EQ(Field(3).Text(), "XÉ9");
}

TEST_F(BoardWindow, ResetHidesEveryMarkerAndEmptiesEveryFieldButKeepsTheCentre)
{
    for (Layer layer : { Layer::Red, Layer::Green, Layer::Blue })
        for (int ring = 0; ring < RingSize; ++ring)
            Marker(layer, ring).SetVisible(true);
    for (int field = 1; field <= FieldCount; ++field)
        Field(field).SetText("0");
    Form1->Button2->Click();
    Settle();
    for (Layer layer : { Layer::Red, Layer::Green, Layer::Blue })
        for (int ring = 0; ring < RingSize; ++ring)
            EXPECT_FALSE(WidgetOf(Marker(layer, ring)).visible()) << MarkerControlName(layer, ring);
    for (int field = 1; field <= FieldCount; ++field)
        EXPECT_STREQ(static_cast<Fl_Input&>(WidgetOf(Field(field))).value(), "") << field;
    EXPECT_TRUE(Form1->Image33->Visible());
}

// Whether a pixel of the client area lies under a field (fields lie above the pictures; a ring box overlaps the
// field next to it by one pixel).
bool UnderAField(int x, int y)
{
    for (const BoardField& field : Fields()) {
        int left = GridEdge[field.Column];
        int top = GridEdge[field.Row];
        if (x >= left && x < left + 21 && y >= top && y < top + 19)
            return true;
    }
    return false;
}

// The pixels of one marker box: the ball unscaled in its middle (offset 5, 5), the window's silver around it.
void ExpectMarkerPixels(const RgbImage& screen, const RingPosition& position, const TBitmap& ball)
{
    int left = GridEdge[position.GridColumn];
    int top = GridEdge[position.GridRow];
    int wrong = 0;
    for (int dy = 0; dy < 21; ++dy)
        for (int dx = 0; dx < 21; ++dx) {
            if (UnderAField(left + dx, top + dy))
                continue;
            bool inBall = dx >= 5 && dx < 5 + ball.Width() && dy >= 5 && dy < 5 + ball.Height();
            unsigned expected = inBall ? PixelAt(ball.Image(), dx - 5, dy - 5) : 0xC0C0C0u;
            if (PixelAt(screen, left + dx, top + dy) != expected && wrong++ < 3)
                ADD_FAILURE() << "ring " << position.Index << " pixel (" << dx << "," << dy << ") is " << std::hex
                              << PixelAt(screen, left + dx, top + dy) << ", expected " << expected;
        }
    EXPECT_EQ(wrong, 0) << "ring " << position.Index;
}

TBitmap Ball(const char* name)
{
    TBitmap bitmap;
    bitmap.LoadFromResourceName(name);
    return bitmap;
}

TEST_F(BoardWindow, EachLayerShowsItsBallAtEveryRingPositionInThePicturesExactColours)
{
    struct Case {
        Layer Shown;
        const char* Picture;
    };
    for (const Case& c : { Case { Layer::Red, "ball_red.bmp" }, Case { Layer::Green, "ball_green.bmp" },
             Case { Layer::Blue, "ball_blue.bmp" } }) {
        SCOPED_TRACE(c.Picture);
        ClearBoard();
        for (int ring = 0; ring < RingSize; ++ring)
            Marker(c.Shown, ring).SetVisible(true);
        Settle();
        RgbImage screen = CaptureClientArea(*Form1);
        ASSERT_EQ(screen.Width, 141);
        TBitmap ball = Ball(c.Picture);
        for (const RingPosition& position : Ring())
            ExpectMarkerPixels(screen, position, ball);
    }
}

TEST_F(BoardWindow, BlueIsSeenOverGreenAndRed)
{
    for (Layer under : { Layer::Green, Layer::Red }) {
        ClearBoard();
        // Blue first, the lower layer afterwards: a later change must not paint over the blue.
        for (int ring = 0; ring < RingSize; ++ring)
            Marker(Layer::Blue, ring).SetVisible(true);
        Settle();
        for (int ring = 0; ring < RingSize; ++ring)
            Marker(under, ring).SetVisible(true);
        Settle();
        RgbImage screen = CaptureClientArea(*Form1);
        TBitmap blue = Ball("ball_blue.bmp");
        for (const RingPosition& position : Ring())
            ExpectMarkerPixels(screen, position, blue);
    }
}

TEST_F(BoardWindow, TheCentrePlateShowsItsPictureAndTheBackgroundIsSilver)
{
    ClearBoard();
    RgbImage screen = CaptureClientArea(*Form1);
    TBitmap centre = Ball("centre.bmp");
    ASSERT_EQ(centre.Width(), 21);
    ASSERT_EQ(centre.Height(), 19);
    for (int y = 0; y < 19; ++y)
        for (int x = 0; x < 21; ++x)
            ASSERT_EQ(PixelAt(screen, 60 + x, 60 + y), PixelAt(centre.Image(), x, y)) << x << "," << y;
    for (auto [x, y] : { std::pair { 0, 0 }, std::pair { 140, 257 }, std::pair { 55, 130 }, std::pair { 70, 185 } })
        EXPECT_EQ(PixelAt(screen, x, y), 0xC0C0C0u) << x << "," << y;
}

TEST_F(BoardWindow, FieldsAreFlatWhiteBoxesWithAOnePixelBlackBorder)
{
    ClearBoard();
    Form1->Button1->SetFocus();
    Settle();
    RgbImage screen = CaptureClientArea(*Form1);
    for (const BoardField& field : Fields()) {
        int left = GridEdge[field.Column];
        int top = GridEdge[field.Row];
        SCOPED_TRACE(field.Control);
        for (int x = left; x < left + 21; ++x) {
            EXPECT_EQ(PixelAt(screen, x, top), 0u);
            EXPECT_EQ(PixelAt(screen, x, top + 18), 0u);
        }
        for (int y = top; y < top + 19; ++y) {
            EXPECT_EQ(PixelAt(screen, left, y), 0u);
            EXPECT_EQ(PixelAt(screen, left + 20, y), 0u);
        }
        for (int y = top + 1; y < top + 18; ++y)
            for (int x = left + 1; x < left + 20; ++x)
                ASSERT_EQ(PixelAt(screen, x, y), 0xFFFFFFu) << x << "," << y;
    }
}

TEST_F(BoardWindow, ButtonsAreRaisedAndTheFocusedOneHasTheHeavierFrame)
{
    ClearBoard();
    Form1->Button1->SetFocus();
    Settle();
    RgbImage screen = CaptureClientArea(*Form1);
    // Button4 (10,230 121×21), not focused: white top-left, black bottom-right, grey inside it.
    EXPECT_EQ(PixelAt(screen, 10, 230), 0xFFFFFFu);
    EXPECT_EQ(PixelAt(screen, 60, 230), 0xFFFFFFu);
    EXPECT_EQ(PixelAt(screen, 10, 240), 0xFFFFFFu);
    EXPECT_EQ(PixelAt(screen, 130, 250), 0x000000u);
    EXPECT_EQ(PixelAt(screen, 60, 250), 0x000000u);
    EXPECT_EQ(PixelAt(screen, 129, 249), 0x808080u);
    EXPECT_EQ(PixelAt(screen, 60, 249), 0x808080u);
    // Button1 (10,140 121×41), focused: a black frame around the bevel and a dotted rectangle inside.
    EXPECT_EQ(PixelAt(screen, 10, 140), 0x000000u);
    EXPECT_EQ(PixelAt(screen, 60, 140), 0x000000u);
    EXPECT_EQ(PixelAt(screen, 11, 141), 0xFFFFFFu);
    EXPECT_EQ(PixelAt(screen, 129, 179), 0x000000u);
    EXPECT_EQ(PixelAt(screen, 128, 178), 0x808080u);
    int dots = 0;
    for (int x = 14; x < 127; ++x)
        dots += PixelAt(screen, x, 144) == 0 ? 1 : 0;
    EXPECT_GT(dots, 40);
    EXPECT_LT(dots, 70);
}

// The inside of a field (within its one-pixel border) as it is on the screen now.
std::vector<unsigned> FieldInside(int field)
{
    RgbImage screen = CaptureClientArea(*Form1);
    int left = GridEdge[FieldAt(field).Column];
    int top = GridEdge[FieldAt(field).Row];
    std::vector<unsigned> pixels;
    for (int y = top + 1; y < top + 18; ++y)
        for (int x = left + 1; x < left + 20; ++x)
            pixels.push_back(PixelAt(screen, x, y));
    return pixels;
}

// Whether the inside of a field shows the caret: a black column the height of a text line.
bool ShowsCaret(const std::vector<unsigned>& inside)
{
    for (int x = 0; x < 19; ++x) {
        int run = 0;
        for (int y = 0; y < 17; ++y) {
            run = inside[static_cast<std::size_t>(y * 19 + x)] == 0 ? run + 1 : 0;
            if (run >= 13)
                return true;
        }
    }
    return false;
}

// The inside of a field drawn in characters, for a failure's message: # black, . white, + anything else.
std::string Drawing(const std::vector<unsigned>& inside)
{
    std::string drawing;
    for (std::size_t i = 0; i < inside.size(); ++i) {
        if (i % 19 == 0)
            drawing += '\n';
        drawing += inside[i] == 0 ? '#' : inside[i] == 0xFFFFFF ? '.' : '+';
    }
    return drawing;
}

TEST_F(BoardWindow, AFieldTakesAPasteOfAMillionDigitsWhole)
{
    ClearBoard();
    Field(5).SetFocus();
    Settle();
    PasteText(Window(), std::string(1'000'000, '7'));
    EXPECT_EQ(Field(5).Text().size(), 1'000'000u);
    TypeText(Window(), "1");
    ASSERT_EQ(Field(5).Text().size(), 1'000'001u);
    EXPECT_EQ(Field(5).Text().back(), '1');
    Field(5).SetText("");
    Settle();
}

TEST_F(BoardWindow, APasteIntoAFieldEndsAtItsFirstLineBreak)
{
    struct Case {
        const char* Pasted;
        const char* Kept;
    };
    for (const Case& c : { Case { "12\n34", "12" }, Case { "5\r\n6", "5" }, Case { "7\r8", "7" }, Case { "\n9", "" },
             Case { "ab\tc\n", "AB\tC" } }) {
        ClearBoard();
        Field(6).SetFocus();
        Settle();
        PasteText(Window(), c.Pasted);
        EXPECT_EQ(Field(6).Text(), c.Kept) << "pasted " << c.Pasted;
    }
}

TEST_F(BoardWindow, AFieldShowsTheCaretAndTheTextsEndAtAnyLength)
{
    // The end of a text typed after a paste looks the same whatever came before it: the last digits and the caret;
    // so does the caret a few characters back from the end, and at the start.
    std::vector<unsigned> shortText, shortTextBack, shortTextStart;
    for (std::size_t zeros : { std::size_t { 30 }, std::size_t { 900 }, std::size_t { 1'500 }, std::size_t { 5'000 },
             std::size_t { 1'000'000 } }) {
        SCOPED_TRACE(zeros);
        ClearBoard();
        Field(1).SetFocus();
        Settle();
        PasteText(Window(), std::string(zeros, '0'));
        TypeText(Window(), "4");
        ASSERT_EQ(Field(1).Text().size(), zeros + 1);
        EXPECT_EQ(Field(1).Text().back(), '4');
        std::vector<unsigned> inside = FieldInside(1);
        EXPECT_TRUE(ShowsCaret(inside)) << Drawing(inside);
        for (int i = 0; i < 5; ++i)
            PressKey(Window(), FL_Left);
        std::vector<unsigned> back = FieldInside(1);
        EXPECT_TRUE(ShowsCaret(back)) << Drawing(back);
        PressKey(Window(), FL_Home);
        std::vector<unsigned> start = FieldInside(1);
        EXPECT_TRUE(ShowsCaret(start)) << Drawing(start);
        if (shortText.empty()) {
            shortText = inside;
            shortTextBack = back;
            shortTextStart = start;
            continue;
        }
        EXPECT_EQ(Drawing(inside), Drawing(shortText));
        EXPECT_EQ(Drawing(back), Drawing(shortTextBack));
        EXPECT_EQ(Drawing(start), Drawing(shortTextStart));
        // End brings the end back into view.
        PressKey(Window(), FL_End);
        EXPECT_EQ(Drawing(FieldInside(1)), Drawing(shortText));
    }
    Field(1).SetText("");
    Settle();
}

TEST_F(BoardWindow, AClickInALongTextPlacesTheCaretAmongTheCharactersShown)
{
    ClearBoard();
    Field(2).SetFocus();
    Settle();
    PasteText(Window(), std::string(1'500, '0') + "123");
    auto& input = static_cast<Fl_Input&>(WidgetOf(Field(2)));
    ASSERT_EQ(input.position(), 1'503);
    // The field shows the end of the text; a click at its left edge lands among the last few characters.
    ClickAt(input.x() + 2, input.y() + input.h() / 2);
    EXPECT_EQ(input.position(), input.mark());
    EXPECT_GE(input.position(), 1'497);
    EXPECT_LT(input.position(), 1'503);
    Field(2).SetText("");
    Settle();
}

// Enter presses the focused check button; on an empty board the check raises, and the error goes to the error box.
// The key was the window's all the same: it goes no further into the toolkit once the box is closed.
TEST_F(BoardWindow, AnEnterWhoseCheckRaisesIsTheWindowsKeyAndGoesNoFurther)
{
    ClearBoard();
    Form1->Button1->SetFocus();
    Settle();
    for (int keysym : { FL_Enter, FL_KP_Enter }) {
        BoardEnvironment::Errors().clear();
        EXPECT_TRUE(PressKey(Window(), keysym, "\r")) << "the key went on to the toolkit after the error";
        EXPECT_EQ(BoardEnvironment::Errors().size(), 1u) << "the check ran once and raised";
        EXPECT_EQ(Fl::focus(), &WidgetOf(*Form1->Button1));
    }
    BoardEnvironment::Errors().clear();
}

TEST_F(BoardWindow, ButtonsReactToThePrimaryMouseButtonOnly)
{
    Fl_Widget& reset = WidgetOf(*Form1->Button2);
    auto click = [&](int button) { ClickAt(reset.x() + reset.w() / 2, reset.y() + reset.h() / 2, button); };
    ClearBoard();
    Form1->Button1->SetFocus();
    Settle();
    Field(1).SetText("4");
    for (int button : { 2, 3 }) {
        click(button);
        EXPECT_EQ(Field(1).Text(), "4") << "mouse button " << button;
        EXPECT_EQ(Fl::focus(), &WidgetOf(*Form1->Button1)) << "mouse button " << button;
    }
    click(1);
    EXPECT_EQ(Field(1).Text(), "");
    EXPECT_EQ(Fl::focus(), &reset);
}

// Must stay the last test: it ends the application's loop.
TEST_F(BoardWindow, TheCloseBoxEndsTheProgram)
{
    Fl::e_number = FL_CLOSE;
    Window().do_callback();
    EXPECT_TRUE(Application->Terminated());
}

} // namespace
