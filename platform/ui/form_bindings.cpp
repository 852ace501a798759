#include "platform/ui/form_bindings.h"

const FormBindings::Control* FormBindings::FindControl(std::string_view name) const
{
    for (const Control& control : Controls)
        if (control.Name == name)
            return &control;
    return nullptr;
}

const FormBindings::Handler* FormBindings::FindHandler(std::string_view name) const
{
    for (const Handler& handler : Handlers)
        if (handler.Name == name)
            return &handler;
    return nullptr;
}
