#include "tests/support/board_environment.h"

#include "board/unit1.h"
#include "platform/ui/application.h"

#include <utility>

BoardEnvironment::BoardEnvironment(std::function<void(TForm&)> show, std::function<void()> more)
    : show_(std::move(show))
    , more_(std::move(more))
{
}

void BoardEnvironment::SetUp()
{
    application_ = new TApplication;
    Application->OnException = [](const std::string& message) { Errors().push_back(message); };
    Application->Initialize();
    Application->SetTitle("KTR - GAME ZELTA");
    Application->CreateForm(Form1);
    if (more_)
        more_();
    show_(*Form1);
}

void BoardEnvironment::TearDown()
{
    delete application_;
    application_ = nullptr;
}

std::vector<std::string>& BoardEnvironment::Errors()
{
    static std::vector<std::string> errors;
    return errors;
}
