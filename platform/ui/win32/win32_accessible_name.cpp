#include "platform/ui/win32/win32_accessible_name.h"

#include <oleacc.h>

namespace {

const wchar_t* const OwnerProperty = L"ZeltaAccessibleName";

// The functions of the system's accessibility support, loaded at the first WM_GETOBJECT.
struct Oleacc {
    using CreateStd = HRESULT(WINAPI*)(HWND, LONG, REFIID, void**);
    using Lresult = LRESULT(WINAPI*)(REFIID, WPARAM, LPUNKNOWN);
    using CoInit = HRESULT(WINAPI*)(LPVOID, DWORD);
    using AllocString = BSTR(WINAPI*)(const OLECHAR*);
    CreateStd CreateStdAccessibleObject = nullptr;
    Lresult LresultFromObject = nullptr;
    AllocString SysAllocString = nullptr;
    bool Loaded = false;

    static Oleacc& Get()
    {
        static Oleacc oleacc = Load();
        return oleacc;
    }

private:
    template<typename Function> static Function Find(const wchar_t* module, const char* name)
    {
        HMODULE library = LoadLibraryW(module);
        return library ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name))) : nullptr;
    }
    static Oleacc Load()
    {
        Oleacc oleacc;
        // The object goes to the client through COM: the user-interface thread joins a single-threaded apartment.
        auto coInitializeEx = Find<CoInit>(L"ole32.dll", "CoInitializeEx");
        if (coInitializeEx)
            coInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        oleacc.CreateStdAccessibleObject = Find<CreateStd>(L"oleacc.dll", "CreateStdAccessibleObject");
        oleacc.LresultFromObject = Find<Lresult>(L"oleacc.dll", "LresultFromObject");
        oleacc.SysAllocString = Find<AllocString>(L"oleaut32.dll", "SysAllocString");
        oleacc.Loaded
            = coInitializeEx && oleacc.CreateStdAccessibleObject && oleacc.LresultFromObject && oleacc.SysAllocString;
        return oleacc;
    }
};

bool IsSelf(const VARIANT& child)
{
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// The standard object of the control, with the name (and, for a picture, the role) of ours; everything else is the
// standard object's answer.
class NamedAccessible : public IAccessible {
public:
    NamedAccessible(IAccessible* standard, std::wstring name, std::wstring description, bool graphic)
        : standard_(standard)
        , name_(std::move(name))
        , description_(std::move(description))
        , graphic_(graphic)
    {
    }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override
    {
        if (!object)
            return E_POINTER;
        if (IsEqualIID(iid, __uuidof(IUnknown)) || IsEqualIID(iid, __uuidof(IDispatch))
            || IsEqualIID(iid, __uuidof(IAccessible))) {
            *object = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        // IEnumVARIANT, IOleWindow and the like come from the standard object.
        return standard_->QueryInterface(iid, object);
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&references_)); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        LONG left = InterlockedDecrement(&references_);
        if (left == 0) {
            standard_->Release();
            delete this;
        }
        return static_cast<ULONG>(left);
    }

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override { return standard_->GetTypeInfoCount(count); }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override
    {
        return standard_->GetTypeInfo(index, locale, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override
    {
        return standard_->GetIDsOfNames(iid, names, count, locale, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* parameters,
        VARIANT* result, EXCEPINFO* exception, UINT* argument) override
    {
        return standard_->Invoke(id, iid, locale, flags, parameters, result, exception, argument);
    }

    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override
    {
        if (!IsSelf(child) || name_.empty())
            return standard_->get_accName(child, name);
        if (!name)
            return E_INVALIDARG;
        *name = Oleacc::Get().SysAllocString(name_.c_str());
        return *name ? S_OK : E_OUTOFMEMORY;
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override
    {
        if (!graphic_ || !IsSelf(child))
            return standard_->get_accRole(child, role);
        if (!role)
            return E_INVALIDARG;
        role->vt = VT_I4;
        role->lVal = ROLE_SYSTEM_GRAPHIC;
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override { return standard_->get_accParent(parent); }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override { return standard_->get_accChildCount(count); }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override
    {
        return standard_->get_accChild(child, object);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override
    {
        return standard_->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* text) override
    {
        if (!IsSelf(child) || description_.empty())
            return standard_->get_accDescription(child, text);
        if (!text)
            return E_INVALIDARG;
        *text = Oleacc::Get().SysAllocString(description_.c_str());
        return *text ? S_OK : E_OUTOFMEMORY;
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override
    {
        return standard_->get_accState(child, state);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override
    {
        return standard_->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override
    {
        return standard_->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override
    {
        return standard_->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override { return standard_->get_accFocus(child); }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override
    {
        return standard_->get_accSelection(children);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override
    {
        return standard_->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override
    {
        return standard_->accSelect(flags, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) override
    {
        return standard_->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override
    {
        return standard_->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(LONG left, LONG top, VARIANT* child) override
    {
        return standard_->accHitTest(left, top, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override
    {
        return standard_->accDoDefaultAction(child);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override
    {
        return standard_->put_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override
    {
        return standard_->put_accValue(child, value);
    }

private:
    virtual ~NamedAccessible() = default;

    IAccessible* standard_;
    std::wstring name_;
    std::wstring description_;
    bool graphic_;
    LONG references_ = 1;
};

} // namespace

Win32AccessibleName::Win32AccessibleName(HWND control, bool graphic)
    : control_(control)
    , graphic_(graphic)
{
    SetPropW(control_, OwnerProperty, this);
    previous_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(control_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Win32AccessibleName::WindowProc)));
}

Win32AccessibleName::~Win32AccessibleName()
{
    SetWindowLongPtrW(control_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous_));
    RemovePropW(control_, OwnerProperty);
}

void Win32AccessibleName::SetDescription(const std::wstring& description)
{
    if (description == description_)
        return;
    description_ = description;
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, control_, OBJID_CLIENT, CHILDID_SELF);
}

LRESULT CALLBACK Win32AccessibleName::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* self = static_cast<Win32AccessibleName*>(GetPropW(window, OwnerProperty));
    if (!self)
        return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_GETOBJECT && static_cast<LONG>(lParam) == OBJID_CLIENT
        && !(self->name_.empty() && self->description_.empty())) {
        LRESULT answer = self->AnswerGetObject(wParam, lParam);
        if (answer)
            return answer;
    }
    return CallWindowProcW(self->previous_, window, message, wParam, lParam);
}

LRESULT Win32AccessibleName::AnswerGetObject(WPARAM wParam, LPARAM)
{
    Oleacc& oleacc = Oleacc::Get();
    if (!oleacc.Loaded)
        return 0;
    IAccessible* standard = nullptr;
    if (FAILED(oleacc.CreateStdAccessibleObject(
            control_, OBJID_CLIENT, __uuidof(IAccessible), reinterpret_cast<void**>(&standard)))
        || !standard)
        return 0;
    auto* named = new NamedAccessible(standard, name_, description_, graphic_);
    // LresultFromObject holds its own reference until the client has taken the object.
    LRESULT answer = oleacc.LresultFromObject(__uuidof(IAccessible), wParam, static_cast<IAccessible*>(named));
    named->Release();
    return answer > 0 ? answer : 0;
}
