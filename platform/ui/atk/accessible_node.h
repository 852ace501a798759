#pragma once

// One accessible object of the module: an ATK object that answers from its source, in the tree of the application
// object, windows and controls. Only the module's files include this header.

#include "platform/ui/atk/accessible_object.h"

#include <string>
#include <vector>

struct _AtkObject;

class AccessibleNode : public AccessibleObject {
public:
    // A node of the given role, child of parent (the application node when parent is nullptr and the role is not
    // Application). The source must outlive the node.
    AccessibleNode(AccessibleRole role, AccessibleSource& source, AccessibleNode* parent);
    ~AccessibleNode() override;
    AccessibleNode(const AccessibleNode&) = delete;
    AccessibleNode& operator=(const AccessibleNode&) = delete;

    AccessibleRole Role() const { return role_; }
    AccessibleSource& Source() const { return source_; }
    AccessibleNode* Parent() const { return parent_; }
    const std::vector<AccessibleNode*>& Children() const { return children_; }
    int IndexInParent() const;
    const std::string& Name() const { return name_; }

    void SetName(const std::string& name) override;
    void SetDescription(const std::string& description) override;
    void NotifyTextChanged() override;
    void NotifyCaretChanged() override;
    void NotifyFocusChanged(bool focused) override;
    void NotifyShowingChanged() override;
    void NotifyStatesChanged() override;
    void NotifyWindowActivated() override;
    void NotifyWindowDeactivated() override;

    _AtkObject* Object() const { return object_; }

    // The node a client sees as the program itself, parent of every window; nullptr while there is none.
    static AccessibleNode* ApplicationNode();
    // The language of the program's texts (set on the application node, read by all); empty while none was set.
    const std::string& Language() const;
    // The same as a locale name ("pt_BR").
    const std::string& Locale() const;
    void SetLanguage(const std::string& language);

private:
    void AddChild(AccessibleNode& child);
    void RemoveChild(AccessibleNode& child);
    void NotifyState(int state, bool value);
    // The object under this one that holds the keyboard focus; nullptr for none.
    AccessibleNode* FocusedDescendant();
    // Tells that no object under this one holds the focus any more.
    void ForgetFocus();

    AccessibleRole role_;
    AccessibleSource& source_;
    AccessibleNode* parent_;
    std::vector<AccessibleNode*> children_;
    std::string name_;
    std::string description_;
    std::string language_;
    std::string locale_;
    std::string text_; // the text clients were last told of
    AccessibleCaret caret_; // the caret clients were last told of
    AccessibleStates lastStates_;
    _AtkObject* object_;
};
