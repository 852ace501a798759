#include "platform/ui/form_bindings.h"

#include "platform/ui/same_name.h"

const FormBindings::Handler* FormBindings::FindHandler(std::string_view name) const
{
    for (const Handler& handler : Handlers)
        if (SameName(handler.Name, name))
            return &handler;
    return nullptr;
}

const FormBindings::Control* FormBindings::FindControl(std::string_view name) const
{
    for (const Control& control : Controls)
        if (SameName(control.Name, name))
            return &control;
    return nullptr;
}
