#pragma once

#include "platform/ui/control_cast.h"

#include <functional>
#include <string_view>
#include <vector>

class TForm;

// The explicit table through which a form's unit binds the controls of its description to its members and the
// handler names of its description to its methods, by name: the C++ form of the component library's FindMethod.
struct FormBindings {
    struct Control {
        std::string_view Name;
        // Stores the control in the member; false when the control is not of the member's class.
        std::function<bool(TForm&, TControl&)> Assign;
        const char* ClassName;
        // The control the member holds (nullptr before the description has been read).
        std::function<TControl*(const TForm&)> Member;
    };
    struct Handler {
        std::string_view Name;
        std::function<void(TForm&)> Call;
    };
    std::vector<Control> Controls;
    std::vector<Handler> Handlers;

    const Handler* FindHandler(std::string_view name) const;
    const Control* FindControl(std::string_view name) const;
};

// One entry of FormBindings::Controls: the member `member` of form class F, a pointer to control class C.
template<class F, class C> FormBindings::Control BindControl(std::string_view name, C* F::*member)
{
    return { name,
        [member](TForm& form, TControl& control) {
            auto* typed = ControlAs<C>(&control);
            if (!typed)
                return false;
            static_cast<F&>(form).*member = typed;
            return true;
        },
        C::StaticClassName, [member](const TForm& form) -> TControl* { return static_cast<const F&>(form).*member; } };
}

// One entry of FormBindings::Handlers: the method `method` of form class F.
template<class F> FormBindings::Handler BindHandler(std::string_view name, void (F::*method)())
{
    return { name, [method](TForm& form) { (static_cast<F&>(form).*method)(); } };
}

// Within a form's unit: BIND_CONTROL(TForm1, Button1), BIND_HANDLER(TForm1, Button1Click).
#define BIND_CONTROL(Form, Member) BindControl(#Member, &Form::Member)
#define BIND_HANDLER(Form, Method) BindHandler(#Method, &Form::Method)
