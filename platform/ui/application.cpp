#include "platform/ui/application.h"

#include "platform/rtl/error_line.h"
#include "platform/rtl/resources.h"
#include "platform/rtl/string_table.h"
#include "platform/rtl/sysutils.h"
#include "platform/ui/description_reader.h"
#include "platform/ui/formats/ico_decoder.h"


TApplication* Application = nullptr;

TApplication::TApplication()
    : TApplication(CreateWidgetSet)
{
}

TApplication::TApplication(const WidgetSetMaker& makeWidgets)
    : widgets_(makeWidgets(*this))
{
    if (Application)
        throw Exception("There is already an application object");
    Application = this;
}

TApplication::~TApplication()
{
    for (auto& form : forms_)
        form->Hide();
    while (!forms_.empty())
        forms_.pop_back();
    widgets_.reset();
    Application = nullptr;
}

void TApplication::Initialize()
{
    widgets_->Initialize("ktr-zelta");
    initialized_ = true;
    // The program icon MAINICON, on every window.
    widgets_->SetApplicationIcon(DecodeIco(FindEmbeddedResource("mainicon.ico"), "mainicon.ico"));
    // The language the string table's texts are written in.
    widgets_->SetApplicationLanguage(LoadResString(StringId::SLanguage));
}

void TApplication::SetTitle(const std::string& title)
{
    title_ = title;
    widgets_->SetApplicationTitle(title_);
}

void TApplication::Build(TForm& form)
{
    if (&form == MainForm())
        form.OnEndProgram = [this] { Terminate(); };
    ReadFormDescription(form, FindEmbeddedResource(form.DescriptionName()), form.DescriptionName());
    if (&form != MainForm() && widgets_->BuildsHiddenWindowsLate())
        form.CreatePeerLater();
    else
        form.CreatePeer();
}

void TApplication::Run()
{
    TForm* main = MainForm();
    if (!main)
        throw Exception("The application has no window to show");
    Dispatch([main] { main->Show(); });
    if (!terminated_)
        widgets_->Run();
}

void TApplication::Terminate()
{
    terminated_ = true;
    widgets_->Quit();
}

void TApplication::ProcessMessages()
{
    widgets_->ProcessMessages();
}

void TApplication::ShowBox(MessageBoxKind kind, const std::string& text)
{
    // The stay-on-top windows go down while the box is open, so that it is never hidden behind them.
    struct Lowered {
        const std::vector<std::unique_ptr<TForm>>& Forms;
        explicit Lowered(const std::vector<std::unique_ptr<TForm>>& forms)
            : Forms(forms)
        {
            for (auto& form : Forms)
                form->SetStayOnTopSuspended(true);
        }
        ~Lowered()
        {
            for (auto& form : Forms)
                form->SetStayOnTopSuspended(false);
        }
    } lowered(forms_);
    widgets_->ShowMessageBox(kind, text);
}

void TApplication::ShowException(const std::string& message)
{
    if (OnException)
        OnException(message);
    else
        ShowBox(MessageBoxKind::Error, message);
}

void TApplication::Dispatch(const std::function<void()>& handler) noexcept
{
    // The one guard: whatever escapes a handler is shown in the error box and the loop goes on.
    auto show = [this](const std::string& message) noexcept {
        try {
            ShowException(message);
        } catch (const std::exception& error) {
            WriteErrorLine({ "ktr-zelta: ", error.what(), " (while showing: ", message.c_str(), ")" });
        } catch (...) {
            WriteErrorLine({ "ktr-zelta: ", message.c_str() });
        }
    };
    try {
        handler();
    } catch (const Exception& error) {
        show(error.Message());
    } catch (const std::exception& error) {
        show(error.what());
    } catch (...) {
        show("Unknown error");
    }
}

void TApplication::Idle() noexcept
{
    Dispatch([this] {
        for (auto& form : forms_)
            form->BuildPutOff();
    });
}

void TApplication::SettingsChanged() noexcept
{
    Dispatch([] { GetFormatSettings(); });
}

WidgetSet& TApplication::Widgets() const
{
    return *widgets_;
}
