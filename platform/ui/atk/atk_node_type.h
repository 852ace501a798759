#pragma once

// The GObject class behind every AccessibleNode: an AtkObject that answers from its node, with the ATK interfaces
// its role needs. Only the files of platform/ui/atk/ include this header.

#include <atk/atk.h>

class AccessibleNode;

// The interfaces an object implements besides AtkObject.
enum AtkNodeInterface : unsigned {
    NodeComponent = 1u << 0,
    NodeText = 1u << 1,
    NodeEditableText = 1u << 2,
    NodeAction = 1u << 3,
    NodeImage = 1u << 4,
    NodeWindow = 1u << 5,
};

// A new object (one reference, owned by the caller) that answers from node, of a type implementing interfaces.
AtkObject* CreateAtkNodeObject(AccessibleNode& node, unsigned interfaces);
// The node an object answers from; nullptr once the node is gone (the object is defunct then).
AccessibleNode* NodeOfAtkObject(AtkObject* object);
// Cuts the object from its node: it stays valid for clients that still hold it and reports itself defunct.
void DetachAtkNodeObject(AtkObject* object);
