#include "platform/ui/atk/atk_node_type.h"

#include "platform/ui/atk/accessible_node.h"

#include <map>
#include <string>

namespace {

struct ZeltaAccessible {
    AtkObject Parent;
    AccessibleNode* Node;
};

struct ZeltaAccessibleClass {
    AtkObjectClass Parent;
};

AccessibleNode* NodeOf(gpointer object)
{
    return reinterpret_cast<ZeltaAccessible*>(object)->Node;
}

// Character offsets of ATK are UTF-8 characters; end -1 means the end of the text.
std::string Substring(const std::string& text, gint start, gint end)
{
    glong count = g_utf8_strlen(text.c_str(), static_cast<gssize>(text.size()));
    if (end < 0 || end > count)
        end = static_cast<gint>(count);
    if (start < 0)
        start = 0;
    if (start >= end)
        return {};
    const char* first = g_utf8_offset_to_pointer(text.c_str(), start);
    const char* last = g_utf8_offset_to_pointer(text.c_str(), end);
    return std::string(first, static_cast<std::size_t>(last - first));
}

gint CharacterCount(const std::string& text)
{
    return static_cast<gint>(g_utf8_strlen(text.c_str(), static_cast<gssize>(text.size())));
}

std::string TextOf(gpointer object)
{
    AccessibleNode* node = NodeOf(object);
    return node ? node->Source().Text() : std::string();
}

// --- AtkObject

gint GetNChildren(AtkObject* object)
{
    AccessibleNode* node = NodeOf(object);
    return node ? static_cast<gint>(node->Children().size()) : 0;
}

AtkObject* RefChild(AtkObject* object, gint index)
{
    AccessibleNode* node = NodeOf(object);
    if (!node || index < 0 || index >= static_cast<gint>(node->Children().size()))
        return nullptr;
    return ATK_OBJECT(g_object_ref(node->Children()[static_cast<std::size_t>(index)]->Object()));
}

gint GetIndexInParent(AtkObject* object)
{
    AccessibleNode* node = NodeOf(object);
    return node ? node->IndexInParent() : -1;
}

AtkStateSet* RefStateSet(AtkObject* object)
{
    AtkStateSet* set = atk_state_set_new();
    AccessibleNode* node = NodeOf(object);
    if (!node) {
        atk_state_set_add_state(set, ATK_STATE_DEFUNCT);
        return set;
    }
    AccessibleStates states = node->Source().States();
    const std::pair<bool, AtkStateType> table[] = {
        { states.Visible, ATK_STATE_VISIBLE },
        { states.Showing, ATK_STATE_SHOWING },
        { states.Enabled, ATK_STATE_ENABLED },
        { states.Enabled, ATK_STATE_SENSITIVE },
        { states.Focusable, ATK_STATE_FOCUSABLE },
        { states.Focused, ATK_STATE_FOCUSED },
        { states.Editable, ATK_STATE_EDITABLE },
        { states.Active, ATK_STATE_ACTIVE },
        { states.Modal, ATK_STATE_MODAL },
        { node->Role() == AccessibleRole::Entry, ATK_STATE_SINGLE_LINE },
        { node->Role() == AccessibleRole::Text, ATK_STATE_MULTI_LINE },
    };
    for (const auto& [on, state] : table)
        if (on)
            atk_state_set_add_state(set, state);
    return set;
}

// --- AtkComponent

// The screen position of the window an object lies in (its frame, dialog or alert ancestor).
void WindowOrigin(AccessibleNode& node, int& x, int& y)
{
    x = y = 0;
    for (AccessibleNode* n = &node; n; n = n->Parent()) {
        AccessibleRole role = n->Role();
        if (role == AccessibleRole::Frame || role == AccessibleRole::Dialog || role == AccessibleRole::Alert) {
            AccessibleBounds bounds = n->Source().ScreenBounds();
            x = bounds.X;
            y = bounds.Y;
            return;
        }
    }
}

void GetExtents(AtkComponent* component, gint* x, gint* y, gint* width, gint* height, AtkCoordType coordType)
{
    AccessibleNode* node = NodeOf(component);
    AccessibleBounds bounds = node ? node->Source().ScreenBounds() : AccessibleBounds { -1, -1, -1, -1 };
    if (node && coordType == ATK_XY_WINDOW) {
        int originX = 0, originY = 0;
        WindowOrigin(*node, originX, originY);
        bounds.X -= originX;
        bounds.Y -= originY;
    } else if (node && coordType == ATK_XY_PARENT && node->Parent()) {
        AccessibleBounds parent = node->Parent()->Source().ScreenBounds();
        bounds.X -= parent.X;
        bounds.Y -= parent.Y;
    }
    if (x)
        *x = bounds.X;
    if (y)
        *y = bounds.Y;
    if (width)
        *width = bounds.Width;
    if (height)
        *height = bounds.Height;
}

gboolean GrabFocus(AtkComponent* component)
{
    AccessibleNode* node = NodeOf(component);
    return node && node->Source().GrabFocus();
}

void InitComponent(gpointer iface, gpointer)
{
    auto* component = static_cast<AtkComponentIface*>(iface);
    component->get_extents = GetExtents;
    component->grab_focus = GrabFocus;
}

// --- AtkText

gchar* GetText(AtkText* text, gint start, gint end)
{
    return g_strdup(Substring(TextOf(text), start, end).c_str());
}

gint GetCharacterCount(AtkText* text)
{
    return CharacterCount(TextOf(text));
}

gunichar GetCharacterAtOffset(AtkText* text, gint offset)
{
    std::string character = Substring(TextOf(text), offset, offset + 1);
    return character.empty() ? 0 : g_utf8_get_char(character.c_str());
}

gint GetCaretOffset(AtkText* text)
{
    // The fields keep no caret a client could follow; the end of the text is where typing goes on.
    return GetCharacterCount(text);
}

// The character, or the line (the text between line breaks) for every larger unit: the fields hold one word,
// the labels whole lines.
gchar* GetStringAtOffset(AtkText* text, gint offset, AtkTextGranularity granularity, gint* start, gint* end)
{
    std::string whole = TextOf(text);
    gint count = CharacterCount(whole);
    gint first = 0, last = count;
    if (granularity == ATK_TEXT_GRANULARITY_CHAR) {
        first = offset < 0 ? 0 : (offset > count ? count : offset);
        last = first < count ? first + 1 : first;
    } else {
        gint lineStart = 0;
        for (gint i = 0; i < count; ++i) {
            bool lineEnd = Substring(whole, i, i + 1) == "\n";
            if (lineEnd && i >= offset) {
                first = lineStart;
                last = i + 1;
                break;
            }
            if (lineEnd)
                lineStart = i + 1;
            if (i == count - 1) {
                first = lineStart;
                last = count;
            }
        }
    }
    if (start)
        *start = first;
    if (end)
        *end = last;
    return g_strdup(Substring(whole, first, last).c_str());
}

gint GetNSelections(AtkText*)
{
    return 0;
}

void InitText(gpointer iface, gpointer)
{
    auto* text = static_cast<AtkTextIface*>(iface);
    text->get_text = GetText;
    text->get_character_count = GetCharacterCount;
    text->get_character_at_offset = GetCharacterAtOffset;
    text->get_caret_offset = GetCaretOffset;
    text->get_string_at_offset = GetStringAtOffset;
    text->get_n_selections = GetNSelections;
}

// --- AtkEditableText

void ReplaceText(gpointer object, const std::string& text)
{
    if (AccessibleNode* node = NodeOf(object))
        node->Source().SetTextByClient(text);
}

void SetTextContents(AtkEditableText* text, const gchar* contents)
{
    ReplaceText(text, contents ? contents : "");
}

void InsertText(AtkEditableText* text, const gchar* inserted, gint length, gint* position)
{
    if (!inserted || !position)
        return;
    std::string piece = length < 0 ? std::string(inserted) : std::string(inserted, static_cast<std::size_t>(length));
    std::string whole = TextOf(text);
    ReplaceText(text, Substring(whole, 0, *position) + piece + Substring(whole, *position, -1));
    *position += CharacterCount(piece);
}

void DeleteText(AtkEditableText* text, gint start, gint end)
{
    std::string whole = TextOf(text);
    ReplaceText(text, Substring(whole, 0, start) + Substring(whole, end, -1));
}

void InitEditableText(gpointer iface, gpointer)
{
    auto* editable = static_cast<AtkEditableTextIface*>(iface);
    editable->set_text_contents = SetTextContents;
    editable->insert_text = InsertText;
    editable->delete_text = DeleteText;
}

// --- AtkAction: the one action of a button, "click".

gboolean DoAction(AtkAction* action, gint index)
{
    AccessibleNode* node = NodeOf(action);
    if (!node || index != 0)
        return FALSE;
    node->Source().Press();
    return TRUE;
}

gint GetNActions(AtkAction*)
{
    return 1;
}

const gchar* GetActionName(AtkAction*, gint index)
{
    return index == 0 ? "click" : nullptr;
}

const gchar* GetActionDescription(AtkAction*, gint)
{
    return nullptr;
}

void InitAction(gpointer iface, gpointer)
{
    auto* action = static_cast<AtkActionIface*>(iface);
    action->do_action = DoAction;
    action->get_n_actions = GetNActions;
    action->get_name = GetActionName;
    action->get_localized_name = GetActionName;
    action->get_description = GetActionDescription;
}

// --- AtkImage

void GetImagePosition(AtkImage* image, gint* x, gint* y, AtkCoordType coordType)
{
    GetExtents(ATK_COMPONENT(image), x, y, nullptr, nullptr, coordType);
}

void GetImageSize(AtkImage* image, gint* width, gint* height)
{
    GetExtents(ATK_COMPONENT(image), nullptr, nullptr, width, height, ATK_XY_SCREEN);
}

const gchar* GetImageDescription(AtkImage* image)
{
    AccessibleNode* node = NodeOf(image);
    return node ? node->Name().c_str() : nullptr;
}

void InitImage(gpointer iface, gpointer)
{
    auto* image = static_cast<AtkImageIface*>(iface);
    image->get_image_position = GetImagePosition;
    image->get_image_size = GetImageSize;
    image->get_image_description = GetImageDescription;
}

// AtkWindow has signals only (activate, deactivate, create, ...).
void InitWindow(gpointer, gpointer) { }

void ClassInit(gpointer klass, gpointer)
{
    auto* object = static_cast<AtkObjectClass*>(klass);
    object->get_n_children = GetNChildren;
    object->ref_child = RefChild;
    object->get_index_in_parent = GetIndexInParent;
    object->ref_state_set = RefStateSet;
}

GType BaseType()
{
    static const GType type = [] {
        GTypeInfo info {};
        info.class_size = sizeof(ZeltaAccessibleClass);
        info.class_init = ClassInit;
        info.instance_size = sizeof(ZeltaAccessible);
        return g_type_register_static(ATK_TYPE_OBJECT, "ZeltaAccessible", &info, GTypeFlags(0));
    }();
    return type;
}

// One type per combination of interfaces, made when first needed (GTypes live as long as the process).
GType TypeFor(unsigned interfaces)
{
    static std::map<unsigned, GType> types;
    auto found = types.find(interfaces);
    if (found != types.end())
        return found->second;
    GTypeInfo info {};
    info.class_size = sizeof(ZeltaAccessibleClass);
    info.instance_size = sizeof(ZeltaAccessible);
    std::string name = "ZeltaAccessible" + std::to_string(interfaces);
    GType type = g_type_register_static(BaseType(), name.c_str(), &info, GTypeFlags(0));
    const std::pair<AtkNodeInterface, std::pair<GType, GInterfaceInitFunc>> table[] = {
        { NodeComponent, { ATK_TYPE_COMPONENT, InitComponent } },
        { NodeText, { ATK_TYPE_TEXT, InitText } },
        { NodeEditableText, { ATK_TYPE_EDITABLE_TEXT, InitEditableText } },
        { NodeAction, { ATK_TYPE_ACTION, InitAction } },
        { NodeImage, { ATK_TYPE_IMAGE, InitImage } },
        { NodeWindow, { ATK_TYPE_WINDOW, InitWindow } },
    };
    for (const auto& [flag, entry] : table) {
        if (!(interfaces & flag))
            continue;
        GInterfaceInfo interfaceInfo {};
        interfaceInfo.interface_init = entry.second;
        g_type_add_interface_static(type, entry.first, &interfaceInfo);
    }
    types.emplace(interfaces, type);
    return type;
}

} // namespace

AtkObject* CreateAtkNodeObject(AccessibleNode& node, unsigned interfaces)
{
    auto* object = static_cast<ZeltaAccessible*>(g_object_new(TypeFor(interfaces), nullptr));
    object->Node = &node;
    return ATK_OBJECT(object);
}

AccessibleNode* NodeOfAtkObject(AtkObject* object)
{
    return NodeOf(object);
}

void DetachAtkNodeObject(AtkObject* object)
{
    reinterpret_cast<ZeltaAccessible*>(object)->Node = nullptr;
}
