#include "platform/ui/atk/atk_node_type.h"

#include "platform/ui/atk/accessible_node.h"
#include "platform/ui/atk/text_segments.h"

#include <algorithm>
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
    AccessibleNode* node = NodeOf(text);
    if (!node)
        return -1;
    // A text without a caret (a label) is read from its start.
    return std::max(0, node->Source().Caret().Offset);
}

gboolean SetCaretOffset(AtkText* text, gint offset)
{
    AccessibleNode* node = NodeOf(text);
    return node && node->Source().SetCaretByClient(offset, offset);
}

std::u32string Characters(const std::string& text)
{
    std::u32string characters;
    for (const gchar* p = text.c_str(); *p; p = g_utf8_next_char(p))
        characters.push_back(static_cast<char32_t>(g_utf8_get_char(p)));
    return characters;
}

gchar* Piece(AtkText* text, gint offset, TextUnit unit, int where, gint* start, gint* end)
{
    std::string whole = TextOf(text);
    TextSegment segment = SegmentAt(Characters(whole), offset, unit, where);
    if (start)
        *start = segment.Start;
    if (end)
        *end = segment.End;
    return g_strdup(Substring(whole, segment.Start, segment.End).c_str());
}

TextUnit UnitOfBoundary(AtkTextBoundary boundary)
{
    switch (boundary) {
    case ATK_TEXT_BOUNDARY_CHAR:
        return TextUnit::Character;
    case ATK_TEXT_BOUNDARY_WORD_START:
        return TextUnit::WordStart;
    case ATK_TEXT_BOUNDARY_WORD_END:
        return TextUnit::WordEnd;
    case ATK_TEXT_BOUNDARY_SENTENCE_START:
        return TextUnit::SentenceStart;
    case ATK_TEXT_BOUNDARY_SENTENCE_END:
        return TextUnit::SentenceEnd;
    case ATK_TEXT_BOUNDARY_LINE_START:
        return TextUnit::LineStart;
    case ATK_TEXT_BOUNDARY_LINE_END:
        return TextUnit::LineEnd;
    }
    return TextUnit::Character;
}

TextUnit UnitOfGranularity(AtkTextGranularity granularity)
{
    switch (granularity) {
    case ATK_TEXT_GRANULARITY_CHAR:
        return TextUnit::Character;
    case ATK_TEXT_GRANULARITY_WORD:
        return TextUnit::WordStart;
    case ATK_TEXT_GRANULARITY_SENTENCE:
        return TextUnit::SentenceStart;
    case ATK_TEXT_GRANULARITY_LINE:
    case ATK_TEXT_GRANULARITY_PARAGRAPH: // a paragraph is a line: no text here wraps
        return TextUnit::LineStart;
    }
    return TextUnit::Character;
}

gchar* GetTextAtOffset(AtkText* text, gint offset, AtkTextBoundary boundary, gint* start, gint* end)
{
    return Piece(text, offset, UnitOfBoundary(boundary), 0, start, end);
}

gchar* GetTextBeforeOffset(AtkText* text, gint offset, AtkTextBoundary boundary, gint* start, gint* end)
{
    return Piece(text, offset, UnitOfBoundary(boundary), -1, start, end);
}

gchar* GetTextAfterOffset(AtkText* text, gint offset, AtkTextBoundary boundary, gint* start, gint* end)
{
    return Piece(text, offset, UnitOfBoundary(boundary), 1, start, end);
}

gchar* GetStringAtOffset(AtkText* text, gint offset, AtkTextGranularity granularity, gint* start, gint* end)
{
    return Piece(text, offset, UnitOfGranularity(granularity), 0, start, end);
}

gint GetNSelections(AtkText* text)
{
    AccessibleNode* node = NodeOf(text);
    if (!node)
        return 0;
    AccessibleCaret caret = node->Source().Caret();
    return caret.SelectionStart != caret.SelectionEnd ? 1 : 0;
}

gchar* GetSelection(AtkText* text, gint index, gint* start, gint* end)
{
    AccessibleNode* node = NodeOf(text);
    AccessibleCaret caret = node ? node->Source().Caret() : AccessibleCaret {};
    if (index != 0 || caret.SelectionStart == caret.SelectionEnd) {
        *start = *end = 0;
        return nullptr;
    }
    *start = caret.SelectionStart;
    *end = caret.SelectionEnd;
    return g_strdup(Substring(TextOf(text), *start, *end).c_str());
}

gboolean SetSelection(AtkText* text, gint index, gint start, gint end)
{
    AccessibleNode* node = NodeOf(text);
    return index == 0 && node && node->Source().SetCaretByClient(start, end);
}

gboolean AddSelection(AtkText* text, gint start, gint end)
{
    return SetSelection(text, 0, start, end);
}

gboolean RemoveSelection(AtkText* text, gint index)
{
    AccessibleNode* node = NodeOf(text);
    if (index != 0 || !node)
        return FALSE;
    gint caret = std::max(0, node->Source().Caret().Offset);
    return node->Source().SetCaretByClient(caret, caret);
}

AtkAttributeSet* AddAttribute(AtkAttributeSet* set, AtkTextAttribute attribute, const std::string& value)
{
    auto* entry = static_cast<AtkAttribute*>(g_malloc(sizeof(AtkAttribute)));
    entry->name = g_strdup(atk_text_attribute_get_name(attribute));
    entry->value = g_strdup(value.c_str());
    return g_slist_prepend(set, entry);
}

std::string Rgb(unsigned colour)
{
    // Each channel in 16 bits, as the desktop's toolkits give them.
    auto channel = [colour](int shift) { return std::to_string(((colour >> shift) & 0xFF) * 257); };
    return channel(16) + "," + channel(8) + "," + channel(0);
}

// The text is drawn in one style throughout: every run is the whole text, with every attribute.
AtkAttributeSet* TextAttributes(AtkText* text)
{
    AccessibleNode* node = NodeOf(text);
    if (!node)
        return nullptr;
    AccessibleTextStyle style = node->Source().TextStyle();
    AtkAttributeSet* set = nullptr;
    if (!style.Family.empty())
        set = AddAttribute(set, ATK_TEXT_ATTR_FAMILY_NAME, style.Family);
    if (style.Points > 0)
        set = AddAttribute(set, ATK_TEXT_ATTR_SIZE, std::to_string(style.Points));
    set = AddAttribute(set, ATK_TEXT_ATTR_WEIGHT, style.Bold ? "700" : "400");
    set = AddAttribute(set, ATK_TEXT_ATTR_FG_COLOR, Rgb(style.Foreground));
    set = AddAttribute(set, ATK_TEXT_ATTR_BG_COLOR, Rgb(style.Background));
    set = AddAttribute(set, ATK_TEXT_ATTR_EDITABLE, node->Role() == AccessibleRole::Label ? "false" : "true");
    set = AddAttribute(set, ATK_TEXT_ATTR_INVISIBLE, "false");
    if (!node->Language().empty())
        set = AddAttribute(set, ATK_TEXT_ATTR_LANGUAGE, node->Language());
    return g_slist_reverse(set);
}

AtkAttributeSet* GetRunAttributes(AtkText* text, gint offset, gint* start, gint* end)
{
    gint count = GetCharacterCount(text);
    if (offset < 0 || offset > count) {
        *start = *end = -1;
        return nullptr;
    }
    *start = 0;
    *end = count;
    return TextAttributes(text);
}

AtkAttributeSet* GetDefaultAttributes(AtkText* text)
{
    return TextAttributes(text);
}

void GetCharacterExtents(AtkText* text, gint offset, gint* x, gint* y, gint* width, gint* height, AtkCoordType coords)
{
    AccessibleNode* node = NodeOf(text);
    AccessibleBounds bounds = node ? node->Source().CharacterBounds(offset) : AccessibleBounds {};
    if (node && coords != ATK_XY_SCREEN && bounds.Width > 0) {
        int originX = 0, originY = 0;
        if (coords == ATK_XY_WINDOW) {
            WindowOrigin(*node, originX, originY);
        } else if (node->Parent()) {
            AccessibleBounds parent = node->Parent()->Source().ScreenBounds();
            originX = parent.X;
            originY = parent.Y;
        }
        bounds.X -= originX;
        bounds.Y -= originY;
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

void GetRangeExtents(AtkText* text, gint start, gint end, AtkCoordType coords, AtkTextRectangle* rect)
{
    int left = 0, top = 0, right = 0, bottom = 0;
    bool any = false;
    for (gint i = std::max(0, start); i < std::min(end, GetCharacterCount(text)); ++i) {
        gint x = 0, y = 0, width = 0, height = 0;
        GetCharacterExtents(text, i, &x, &y, &width, &height, coords);
        if (width <= 0)
            continue;
        left = any ? std::min(left, x) : x;
        top = any ? std::min(top, y) : y;
        right = any ? std::max(right, x + width) : x + width;
        bottom = any ? std::max(bottom, y + height) : y + height;
        any = true;
    }
    rect->x = left;
    rect->y = top;
    rect->width = right - left;
    rect->height = bottom - top;
}

gint GetOffsetAtPoint(AtkText* text, gint x, gint y, AtkCoordType coords)
{
    gint count = GetCharacterCount(text);
    for (gint i = 0; i < count; ++i) {
        gint cx = 0, cy = 0, width = 0, height = 0;
        GetCharacterExtents(text, i, &cx, &cy, &width, &height, coords);
        if (width > 0 && x >= cx && x < cx + width && y >= cy && y < cy + height)
            return i;
    }
    return -1;
}

void InitText(gpointer iface, gpointer)
{
    auto* text = static_cast<AtkTextIface*>(iface);
    text->get_text = GetText;
    text->get_character_count = GetCharacterCount;
    text->get_character_at_offset = GetCharacterAtOffset;
    text->get_caret_offset = GetCaretOffset;
    text->set_caret_offset = SetCaretOffset;
    text->get_text_at_offset = GetTextAtOffset;
    text->get_text_before_offset = GetTextBeforeOffset;
    text->get_text_after_offset = GetTextAfterOffset;
    text->get_string_at_offset = GetStringAtOffset;
    text->get_n_selections = GetNSelections;
    text->get_selection = GetSelection;
    text->add_selection = AddSelection;
    text->remove_selection = RemoveSelection;
    text->set_selection = SetSelection;
    text->get_run_attributes = GetRunAttributes;
    text->get_default_attributes = GetDefaultAttributes;
    text->get_character_extents = GetCharacterExtents;
    text->get_range_extents = GetRangeExtents;
    text->get_offset_at_point = GetOffsetAtPoint;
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

// The program's language as a locale ("pt_BR").
const gchar* GetObjectLocale(AtkObject* object)
{
    AccessibleNode* node = NodeOf(object);
    return node && !node->Locale().empty() ? node->Locale().c_str() : nullptr;
}

void ClassInit(gpointer klass, gpointer)
{
    auto* object = static_cast<AtkObjectClass*>(klass);
    object->get_object_locale = GetObjectLocale;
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
