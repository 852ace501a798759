/*
 * Both boxes go through the global Application, which must exist before either is called.
 */
#include "platform/ui/dialogs.h"

#include "platform/ui/application.h"

void ShowMessage(const std::string& text)
{
    Application->ShowBox(MessageBoxKind::Message, text);
}

void ShowErrorBox(const std::string& text)
{
    Application->ShowBox(MessageBoxKind::Error, text);
}
