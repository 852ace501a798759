#pragma once

#include <string>
#include <windows.h>

// The name a screen reader gives a control that the system's own accessibility support cannot name (a field has no
// label before it, a picture has no text), and the description it tells after the name (the lines a check left).
// The control's window procedure answers WM_GETOBJECT for its client object with the system's standard accessible
// object (oleacc.dll) wrapped so that its name and description are the given ones (the standard ones where none is
// given), and a picture's role is a graphic. oleacc.dll, ole32.dll and oleaut32.dll are loaded only when a client first
// asks, so that a program nobody reads imports none of them.
class Win32AccessibleName {
public:
    // Takes over the control's window procedure (given back when this ends).
    Win32AccessibleName(HWND control, bool graphic);
    ~Win32AccessibleName();
    Win32AccessibleName(const Win32AccessibleName&) = delete;
    Win32AccessibleName& operator=(const Win32AccessibleName&) = delete;

    void SetName(const std::wstring& name) { name_ = name; }
    const std::wstring& Name() const { return name_; }
    // A screen reader is told of the change (EVENT_OBJECT_DESCRIPTIONCHANGE).
    void SetDescription(const std::wstring& description);
    const std::wstring& Description() const { return description_; }
    bool Graphic() const { return graphic_; }

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT AnswerGetObject(WPARAM wParam, LPARAM lParam);

    HWND control_;
    bool graphic_;
    WNDPROC previous_;
    std::wstring name_;
    std::wstring description_;
};
