#include "tests/gui/info_windows.h"

#include "platform/ui/application.h"
#include "tests/gui/gui_test_support.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <chrono>
#include <memory>

namespace {

// The program's start-up, in the order of Project1; torn down when the test process ends.
class StartUp : public ::testing::Environment {
public:
    void SetUp() override
    {
        application_ = std::make_unique<TApplication>();
        Application->OnException = [](const std::string& message) { InfoWindowsErrors().push_back(message); };
        Application->Initialize();
        Application->SetTitle("KTR - GAME ZELTA");
        Application->CreateForm(Form1);
        Application->CreateForm(Form2);
        Application->CreateForm(Form3);
        Form1->SetInfoWindows(*Form2, *Form3);
        ShowAndPaint(*Form1);
    }
    void TearDown() override { application_.reset(); }

    static std::vector<std::string>& InfoWindowsErrors()
    {
        static std::vector<std::string> errors;
        return errors;
    }

private:
    std::unique_ptr<TApplication> application_;
};

[[maybe_unused]] const ::testing::Environment* const startUp = ::testing::AddGlobalTestEnvironment(new StartUp);

} // namespace

std::vector<std::string>& InfoWindowsTest::Errors()
{
    return StartUp::InfoWindowsErrors();
}

void InfoWindowsTest::SetUp()
{
    ASSERT_NE(Application, nullptr);
    Errors().clear();
}

void InfoWindowsTest::TearDown()
{
    Form2->Hide();
    Form3->Hide();
    Settle();
    EXPECT_TRUE(Errors().empty()) << "an error reached the error box: " << Errors().front();
    EXPECT_FALSE(Application->Terminated()) << "the program was told to end";
}

bool SettleUntil(const std::function<bool()>& condition)
{
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return condition();
        Application->ProcessMessages();
        Fl::wait(0.02);
    }
    return true;
}

bool FocusIsIn(Fl_Window& window)
{
    Fl_Widget* focus = Fl::focus();
    return focus && (focus == &window || window.contains(focus));
}
