#include "platform/ui/atk/accessible_node.h"

#include "platform/ui/atk/atk_node_type.h"

#include <algorithm>

namespace {

// The application node: ATK asks for the root through a function without user data, so the one application node
// is kept here while it exists.
AccessibleNode* applicationNode = nullptr;

AtkRole ToAtkRole(AccessibleRole role)
{
    switch (role) {
    case AccessibleRole::Application:
        return ATK_ROLE_APPLICATION;
    case AccessibleRole::Frame:
        return ATK_ROLE_FRAME;
    case AccessibleRole::Dialog:
        return ATK_ROLE_DIALOG;
    case AccessibleRole::Alert:
        return ATK_ROLE_ALERT;
    case AccessibleRole::PushButton:
        return ATK_ROLE_PUSH_BUTTON;
    case AccessibleRole::Entry:
        return ATK_ROLE_ENTRY;
    case AccessibleRole::Text:
        return ATK_ROLE_TEXT;
    case AccessibleRole::Label:
        return ATK_ROLE_LABEL;
    case AccessibleRole::Image:
        return ATK_ROLE_IMAGE;
    }
    return ATK_ROLE_UNKNOWN;
}

unsigned InterfacesOf(AccessibleRole role)
{
    switch (role) {
    case AccessibleRole::Application:
        return 0;
    case AccessibleRole::Frame:
    case AccessibleRole::Dialog:
    case AccessibleRole::Alert:
        return NodeComponent | NodeWindow;
    case AccessibleRole::PushButton:
        return NodeComponent | NodeAction;
    case AccessibleRole::Entry:
    case AccessibleRole::Text:
        return NodeComponent | NodeText | NodeEditableText;
    case AccessibleRole::Label:
        return NodeComponent | NodeText;
    case AccessibleRole::Image:
        return NodeComponent | NodeImage;
    }
    return NodeComponent;
}

gint CharacterCount(const std::string& text)
{
    return static_cast<gint>(g_utf8_strlen(text.c_str(), static_cast<gssize>(text.size())));
}

} // namespace

AccessibleNode::AccessibleNode(AccessibleRole role, AccessibleSource& source, AccessibleNode* parent)
    : role_(role)
    , source_(source)
    , parent_(parent ? parent : (role == AccessibleRole::Application ? nullptr : applicationNode))
    , object_(CreateAtkNodeObject(*this, InterfacesOf(role)))
{
    atk_object_set_role(object_, ToAtkRole(role));
    if (role == AccessibleRole::Application && !applicationNode)
        applicationNode = this;
    if (InterfacesOf(role) & NodeText) {
        text_ = source_.Text();
        caret_ = source_.Caret();
    }
    lastStates_ = source_.States();
    if (parent_) {
        atk_object_set_parent(object_, parent_->Object());
        parent_->AddChild(*this);
    }
}

AccessibleNode::~AccessibleNode()
{
    // Children go first in the program (controls before their window); any left are cut loose here.
    for (AccessibleNode* child : children_)
        child->parent_ = nullptr;
    if (parent_)
        parent_->RemoveChild(*this);
    if (applicationNode == this)
        applicationNode = nullptr;
    DetachAtkNodeObject(object_);
    atk_object_notify_state_change(object_, ATK_STATE_DEFUNCT, TRUE);
    g_object_unref(object_);
}

AccessibleNode* AccessibleNode::ApplicationNode()
{
    return applicationNode;
}

int AccessibleNode::IndexInParent() const
{
    if (!parent_)
        return role_ == AccessibleRole::Application ? -1 : 0;
    const auto& siblings = parent_->children_;
    auto found = std::find(siblings.begin(), siblings.end(), this);
    return found == siblings.end() ? -1 : static_cast<int>(found - siblings.begin());
}

void AccessibleNode::AddChild(AccessibleNode& child)
{
    children_.push_back(&child);
    g_signal_emit_by_name(object_, "children-changed::add", static_cast<guint>(children_.size() - 1), child.Object());
}

void AccessibleNode::RemoveChild(AccessibleNode& child)
{
    auto found = std::find(children_.begin(), children_.end(), &child);
    if (found == children_.end())
        return;
    auto index = static_cast<guint>(found - children_.begin());
    children_.erase(found);
    g_signal_emit_by_name(object_, "children-changed::remove", index, child.Object());
}

void AccessibleNode::SetName(const std::string& name)
{
    if (name == name_ && atk_object_get_name(object_))
        return;
    name_ = name;
    // AtkObject keeps its own copy and tells clients of the change.
    atk_object_set_name(object_, name_.c_str());
}

const std::string& AccessibleNode::Language() const
{
    return applicationNode ? applicationNode->language_ : language_;
}

const std::string& AccessibleNode::Locale() const
{
    return applicationNode ? applicationNode->locale_ : locale_;
}

void AccessibleNode::SetLanguage(const std::string& language)
{
    language_ = language;
    locale_ = language;
    std::replace(locale_.begin(), locale_.end(), '-', '_');
}

void AccessibleNode::SetDescription(const std::string& description)
{
    if (description == description_ && atk_object_get_description(object_))
        return;
    description_ = description;
    atk_object_set_description(object_, description_.c_str());
}

void AccessibleNode::NotifyCaretChanged()
{
    if (!(InterfacesOf(role_) & NodeText))
        return;
    AccessibleCaret now = source_.Caret();
    if (now == caret_)
        return;
    AccessibleCaret before = caret_;
    caret_ = now;
    if (now.SelectionStart != now.SelectionEnd || before.SelectionStart != before.SelectionEnd)
        if (now.SelectionStart != before.SelectionStart || now.SelectionEnd != before.SelectionEnd)
            g_signal_emit_by_name(object_, "text-selection-changed");
    if (now.Offset != before.Offset && now.Offset >= 0)
        g_signal_emit_by_name(object_, "text-caret-moved", now.Offset);
}

void AccessibleNode::NotifyTextChanged()
{
    if (!(InterfacesOf(role_) & NodeText))
        return;
    std::string text = source_.Text();
    if (text == text_) {
        NotifyCaretChanged();
        return;
    }
    // Only what changed goes out: the characters between the common start and the common end of the old and the
    // new text are removed, and the new ones inserted there (a typed digit is one inserted character).
    gint oldCount = CharacterCount(text_), newCount = CharacterCount(text);
    const gchar* oldStart = text_.c_str();
    const gchar* newStart = text.c_str();
    gint prefix = 0;
    while (prefix < oldCount && prefix < newCount
        && g_utf8_get_char(g_utf8_offset_to_pointer(oldStart, prefix))
            == g_utf8_get_char(g_utf8_offset_to_pointer(newStart, prefix)))
        ++prefix;
    gint suffix = 0;
    while (suffix < oldCount - prefix && suffix < newCount - prefix
        && g_utf8_get_char(g_utf8_offset_to_pointer(oldStart, oldCount - 1 - suffix))
            == g_utf8_get_char(g_utf8_offset_to_pointer(newStart, newCount - 1 - suffix)))
        ++suffix;
    auto piece = [](const std::string& whole, gint start, gint end) {
        const gchar* first = g_utf8_offset_to_pointer(whole.c_str(), start);
        const gchar* last = g_utf8_offset_to_pointer(whole.c_str(), end);
        return std::string(first, static_cast<std::size_t>(last - first));
    };
    std::string removed = piece(text_, prefix, oldCount - suffix);
    std::string inserted = piece(text, prefix, newCount - suffix);
    text_ = std::move(text);
    if (!removed.empty())
        g_signal_emit_by_name(object_, "text-remove", prefix, oldCount - suffix - prefix, removed.c_str());
    if (!inserted.empty())
        g_signal_emit_by_name(object_, "text-insert", prefix, newCount - suffix - prefix, inserted.c_str());
    NotifyCaretChanged();
}

void AccessibleNode::NotifyState(int state, bool value)
{
    atk_object_notify_state_change(object_, static_cast<AtkState>(state), value ? TRUE : FALSE);
}

void AccessibleNode::NotifyStatesChanged()
{
    AccessibleStates now = source_.States();
    // The focus is told only as it moves (NotifyFocusChanged, a window's activation): a screen reader must hear a
    // window become active before it hears of the focus in it, whatever else changed on the way.
    now.Focused = lastStates_.Focused;
    const std::tuple<bool, bool, AtkStateType> table[] = {
        { lastStates_.Visible, now.Visible, ATK_STATE_VISIBLE },
        { lastStates_.Showing, now.Showing, ATK_STATE_SHOWING },
        { lastStates_.Enabled, now.Enabled, ATK_STATE_ENABLED },
        { lastStates_.Enabled, now.Enabled, ATK_STATE_SENSITIVE },
        { lastStates_.Editable, now.Editable, ATK_STATE_EDITABLE },
        { lastStates_.Active, now.Active, ATK_STATE_ACTIVE },
        { lastStates_.Modal, now.Modal, ATK_STATE_MODAL },
    };
    lastStates_ = now;
    for (const auto& [before, after, state] : table)
        if (before != after)
            NotifyState(state, after);
}

void AccessibleNode::NotifyFocusChanged(bool focused)
{
    // Told as it happens: the toolkit may record the new focus only after the widget heard of it.
    NotifyStatesChanged();
    if (lastStates_.Focused != focused) {
        lastStates_.Focused = focused;
        NotifyState(ATK_STATE_FOCUSED, focused);
    }
}

void AccessibleNode::NotifyShowingChanged()
{
    NotifyStatesChanged();
    for (AccessibleNode* child : children_)
        child->NotifyShowingChanged();
}

void AccessibleNode::NotifyWindowActivated()
{
    NotifyStatesChanged();
    g_signal_emit_by_name(object_, "activate");
    // A screen reader takes the window as the new place of the focus: the control that holds the focus in it is
    // told once more, so that the reader follows the focus back into the window (after a box, another program).
    if (AccessibleNode* focused = FocusedDescendant()) {
        focused->lastStates_ = focused->source_.States();
        focused->NotifyState(ATK_STATE_FOCUSED, true);
    }
}

AccessibleNode* AccessibleNode::FocusedDescendant()
{
    for (AccessibleNode* child : children_) {
        // The one its clients were told has the focus (told before the window's activation), else the one the
        // toolkit has given it.
        if (child->lastStates_.Focused || child->source_.States().Focused)
            return child;
        if (AccessibleNode* found = child->FocusedDescendant())
            return found;
    }
    return nullptr;
}

void AccessibleNode::NotifyWindowDeactivated()
{
    NotifyStatesChanged();
    g_signal_emit_by_name(object_, "deactivate");
    // The focus left with the window: when the window is active again, its control is told of the focus anew.
    ForgetFocus();
}

void AccessibleNode::ForgetFocus()
{
    for (AccessibleNode* child : children_) {
        if (child->lastStates_.Focused) {
            child->lastStates_.Focused = false;
            child->NotifyState(ATK_STATE_FOCUSED, false);
        }
        child->ForgetFocus();
    }
}
