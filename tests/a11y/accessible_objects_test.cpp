// The accessibility module's ATK objects in-process, without a bus: what each role answers through ATK (its
// interfaces, states, text in characters, editing, the action), the tree and the signals the bridge turns into the
// events a screen reader follows.

#include "platform/ui/atk/accessibility_bridge.h"
#include "platform/ui/atk/accessible_node.h"
#include "platform/ui/atk/text_segments.h"

#include <atk/atk.h>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

class FakeSource : public AccessibleSource {
public:
    AccessibleStates States() override { return states; }
    AccessibleBounds ScreenBounds() override { return bounds; }
    std::string Text() override { return text; }
    void SetTextByClient(const std::string& newText) override { written.push_back(newText); }
    void Press() override { ++presses; }
    bool GrabFocus() override { return states.Focusable; }
    AccessibleCaret Caret() override { return caret; }
    bool SetCaretByClient(int start, int end) override
    {
        caret = { end, std::min(start, end), std::max(start, end) };
        return true;
    }
    AccessibleBounds CharacterBounds(int offset) override
    {
        return offset >= 0 && offset < static_cast<int>(g_utf8_strlen(text.c_str(), -1))
            ? AccessibleBounds { bounds.X + 2 + 7 * offset, bounds.Y + 3, 7, 13 }
            : AccessibleBounds {};
    }
    AccessibleTextStyle TextStyle() override { return { "MS Sans Serif", 8, true, 0x0000FF, 0xFFFFFF }; }

    AccessibleStates states;
    AccessibleBounds bounds { 100, 50, 21, 19 };
    std::string text;
    std::vector<std::string> written;
    int presses = 0;
    AccessibleCaret caret;
};

std::vector<std::string>& Signals()
{
    static std::vector<std::string> signals;
    return signals;
}

void OnTextInsert(AtkText*, gint position, gint length, gchar* text, gpointer)
{
    Signals().push_back("insert " + std::to_string(position) + " " + std::to_string(length) + " " + text);
}

void OnTextRemove(AtkText*, gint position, gint length, gchar* text, gpointer)
{
    Signals().push_back("remove " + std::to_string(position) + " " + std::to_string(length) + " " + text);
}

void OnStateChange(AtkObject*, gchar* state, gboolean value, gpointer)
{
    Signals().push_back(std::string("state ") + state + (value ? " on" : " off"));
}

void OnCaretMoved(AtkText*, gint offset, gpointer)
{
    Signals().push_back("caret " + std::to_string(offset));
}

void OnSelectionChanged(AtkText*, gpointer)
{
    Signals().push_back("selection");
}

void OnChildrenChanged(AtkObject*, guint index, gpointer, gpointer)
{
    Signals().push_back("children " + std::to_string(index));
}

class AccessibleObjects : public ::testing::Test {
protected:
    void SetUp() override { Signals().clear(); }

    FakeSource applicationSource_;
    AccessibleNode application_ { AccessibleRole::Application, applicationSource_, nullptr };
};

TEST_F(AccessibleObjects, EachRoleHasItsAtkRoleAndTheInterfacesAScreenReaderUses)
{
    struct Case {
        AccessibleRole Role;
        AtkRole Atk;
        bool Text, Editable, Action, Image, Window;
    };
    const Case cases[] = {
        { AccessibleRole::Frame, ATK_ROLE_FRAME, false, false, false, false, true },
        { AccessibleRole::Dialog, ATK_ROLE_DIALOG, false, false, false, false, true },
        { AccessibleRole::Alert, ATK_ROLE_ALERT, false, false, false, false, true },
        { AccessibleRole::PushButton, ATK_ROLE_PUSH_BUTTON, false, false, true, false, false },
        { AccessibleRole::Entry, ATK_ROLE_ENTRY, true, true, false, false, false },
        { AccessibleRole::Text, ATK_ROLE_TEXT, true, true, false, false, false },
        { AccessibleRole::Label, ATK_ROLE_LABEL, true, false, false, false, false },
        { AccessibleRole::Image, ATK_ROLE_IMAGE, false, false, false, true, false },
    };
    for (const Case& c : cases) {
        FakeSource source;
        AccessibleNode node(c.Role, source, nullptr);
        AtkObject* object = node.Object();
        SCOPED_TRACE(atk_role_get_name(c.Atk));
        EXPECT_EQ(atk_object_get_role(object), c.Atk);
        EXPECT_TRUE(ATK_IS_COMPONENT(object));
        EXPECT_EQ(ATK_IS_TEXT(object) != 0, c.Text);
        EXPECT_EQ(ATK_IS_EDITABLE_TEXT(object) != 0, c.Editable);
        EXPECT_EQ(ATK_IS_ACTION(object) != 0, c.Action);
        EXPECT_EQ(ATK_IS_IMAGE(object) != 0, c.Image);
        EXPECT_EQ(ATK_IS_WINDOW(object) != 0, c.Window);
    }
    EXPECT_EQ(atk_object_get_role(application_.Object()), ATK_ROLE_APPLICATION);
}

TEST_F(AccessibleObjects, WindowsHangUnderTheApplicationAndAClientsObjectOutlivesItsNodeAsDefunct)
{
    g_signal_connect(application_.Object(), "children-changed::add", G_CALLBACK(OnChildrenChanged), nullptr);
    g_signal_connect(application_.Object(), "children-changed::remove", G_CALLBACK(OnChildrenChanged), nullptr);
    FakeSource frameSource, fieldSource;
    AtkObject* held = nullptr;
    {
        AccessibleNode frame(AccessibleRole::Frame, frameSource, nullptr);
        AccessibleNode field(AccessibleRole::Entry, fieldSource, &frame);
        EXPECT_EQ(atk_object_get_n_accessible_children(application_.Object()), 1);
        EXPECT_EQ(atk_object_get_parent(frame.Object()), application_.Object());
        EXPECT_EQ(atk_object_get_parent(field.Object()), frame.Object());
        EXPECT_EQ(atk_object_get_index_in_parent(field.Object()), 0);
        AtkObject* child = atk_object_ref_accessible_child(frame.Object(), 0);
        EXPECT_EQ(child, field.Object());
        g_object_unref(child);
        EXPECT_EQ(atk_object_ref_accessible_child(frame.Object(), 1), nullptr);
        held = ATK_OBJECT(g_object_ref(field.Object()));
    }
    EXPECT_EQ(atk_object_get_n_accessible_children(application_.Object()), 0);
    EXPECT_EQ(Signals(), (std::vector<std::string> { "children 0", "children 0" }));
    AtkStateSet* states = atk_object_ref_state_set(held);
    EXPECT_TRUE(atk_state_set_contains_state(states, ATK_STATE_DEFUNCT));
    EXPECT_EQ(atk_text_get_character_count(ATK_TEXT(held)), 0);
    g_object_unref(states);
    g_object_unref(held);
}

TEST_F(AccessibleObjects, StatesComeFromTheSourceAndAFieldIsSingleLine)
{
    FakeSource source;
    source.states = { false, false, true, true, false, true, false, false };
    AccessibleNode field(AccessibleRole::Entry, source, nullptr);
    AtkStateSet* states = atk_object_ref_state_set(field.Object());
    const std::pair<AtkStateType, bool> expected[] = {
        { ATK_STATE_VISIBLE, false },
        { ATK_STATE_SHOWING, false },
        { ATK_STATE_ENABLED, true },
        { ATK_STATE_SENSITIVE, true },
        { ATK_STATE_FOCUSABLE, true },
        { ATK_STATE_FOCUSED, false },
        { ATK_STATE_EDITABLE, true },
        { ATK_STATE_SINGLE_LINE, true },
        { ATK_STATE_MULTI_LINE, false },
        { ATK_STATE_DEFUNCT, false },
    };
    for (const auto& [state, on] : expected)
        EXPECT_EQ(atk_state_set_contains_state(states, state) != 0, on) << atk_state_type_get_name(state);
    g_object_unref(states);
}

TEST_F(AccessibleObjects, TextIsCountedInCharactersNotBytes)
{
    FakeSource source;
    source.text = "AÇÃO 1º\nSEGUNDA";
    AccessibleNode label(AccessibleRole::Label, source, nullptr);
    AtkText* text = ATK_TEXT(label.Object());
    EXPECT_EQ(atk_text_get_character_count(text), 15);
    gchar* piece = atk_text_get_text(text, 1, 3);
    EXPECT_STREQ(piece, "ÇÃ");
    g_free(piece);
    gchar* whole = atk_text_get_text(text, 0, -1);
    EXPECT_EQ(std::string(whole), source.text);
    g_free(whole);
    EXPECT_EQ(atk_text_get_character_at_offset(text, 6), gunichar(0xBA)); // º
    gint start = -1, end = -1;
    gchar* line = atk_text_get_string_at_offset(text, 10, ATK_TEXT_GRANULARITY_LINE, &start, &end);
    EXPECT_STREQ(line, "SEGUNDA");
    EXPECT_EQ(start, 8);
    EXPECT_EQ(end, 15);
    g_free(line);
    line = atk_text_get_string_at_offset(text, 2, ATK_TEXT_GRANULARITY_LINE, &start, &end);
    EXPECT_STREQ(line, "AÇÃO 1º\n");
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 8);
    g_free(line);
}

TEST_F(AccessibleObjects, AClientsEditsReachTheSourceAsWholeTexts)
{
    FakeSource source;
    source.text = "AÇO";
    AccessibleNode field(AccessibleRole::Entry, source, nullptr);
    AtkEditableText* editable = ATK_EDITABLE_TEXT(field.Object());
    atk_editable_text_set_text_contents(editable, "7");
    gint position = 1;
    atk_editable_text_insert_text(editable, "ÃÃ", -1, &position);
    EXPECT_EQ(position, 3);
    atk_editable_text_delete_text(editable, 0, 2);
    EXPECT_EQ(source.written, (std::vector<std::string> { "7", "AÃÃÇO", "O" }));
}

TEST_F(AccessibleObjects, AButtonHasTheOneActionClickWhichAsksTheSourceToPress)
{
    FakeSource source;
    AccessibleNode button(AccessibleRole::PushButton, source, nullptr);
    button.SetName("SOMAR");
    AtkAction* action = ATK_ACTION(button.Object());
    EXPECT_STREQ(atk_object_get_name(button.Object()), "SOMAR");
    EXPECT_EQ(atk_action_get_n_actions(action), 1);
    EXPECT_STREQ(atk_action_get_name(action, 0), "click");
    EXPECT_TRUE(atk_action_do_action(action, 0));
    EXPECT_FALSE(atk_action_do_action(action, 1));
    EXPECT_EQ(source.presses, 1);
}

TEST_F(AccessibleObjects, APictureIsDescribedByItsNameAndLiesWhereTheSourceSays)
{
    FakeSource frameSource, source;
    frameSource.bounds = { 90, 40, 141, 258 };
    AccessibleNode frame(AccessibleRole::Frame, frameSource, nullptr);
    AccessibleNode marker(AccessibleRole::Image, source, &frame);
    marker.SetName("BOLINHA VERDE NA PONTA DA LINHA DE CIMA");
    EXPECT_STREQ(
        atk_image_get_image_description(ATK_IMAGE(marker.Object())), "BOLINHA VERDE NA PONTA DA LINHA DE CIMA");
    gint x = 0, y = 0, width = 0, height = 0;
    atk_component_get_extents(ATK_COMPONENT(marker.Object()), &x, &y, &width, &height, ATK_XY_WINDOW);
    EXPECT_EQ(std::vector<int>({ x, y, width, height }), std::vector<int>({ 10, 10, 21, 19 }));
    atk_component_get_extents(ATK_COMPONENT(marker.Object()), &x, &y, &width, &height, ATK_XY_SCREEN);
    EXPECT_EQ(std::vector<int>({ x, y }), std::vector<int>({ 100, 50 }));
}

TEST_F(AccessibleObjects, ChangesAreSignalledOnceWithTheOldAndNewTexts)
{
    FakeSource source;
    source.states.Focusable = true;
    AccessibleNode field(AccessibleRole::Entry, source, nullptr);
    g_signal_connect(field.Object(), "text-insert", G_CALLBACK(OnTextInsert), nullptr);
    g_signal_connect(field.Object(), "text-remove", G_CALLBACK(OnTextRemove), nullptr);
    g_signal_connect(field.Object(), "state-change", G_CALLBACK(OnStateChange), nullptr);
    source.text = "Ç7";
    field.NotifyTextChanged();
    field.NotifyTextChanged();
    source.text = "8";
    field.NotifyTextChanged();
    field.NotifyFocusChanged(true);
    source.states.Focused = true;
    field.NotifyStatesChanged();
    source.states.Visible = source.states.Showing = false;
    field.NotifyShowingChanged();
    EXPECT_EQ(Signals(),
        (std::vector<std::string> { "insert 0 2 Ç7", "remove 0 2 Ç7", "insert 0 1 8", "state focused on",
            "state visible off", "state showing off" }));
}

std::u32string Wide(const char* utf8)
{
    std::u32string wide;
    for (const gchar* p = utf8; *p; p = g_utf8_next_char(p))
        wide.push_back(static_cast<char32_t>(g_utf8_get_char(p)));
    return wide;
}

TEST(TextSegments, CharactersWordsSentencesAndLinesAtBeforeAndAfterAnOffset)
{
    // Two lines of the help text: one sentence over a line break, then an empty line and a last sentence.
    const std::u32string help = Wide("Coloque os números \"SOMAR\", para verificar\nse está correto.\n\nAs bolinhas.");
    const std::u32string two = Wide("AB\nCD\n");
    struct Case {
        const std::u32string* Text;
        int Offset;
        TextUnit Unit;
        int Where;
        TextSegment Expected;
    };
    const Case cases[] = {
        { &help, 0, TextUnit::Character, 0, { 0, 1 } },
        { &help, 2, TextUnit::Character, -1, { 1, 2 } },
        { &help, 0, TextUnit::WordStart, 0, { 0, 8 } }, // "Coloque "
        { &help, 8, TextUnit::WordStart, 0, { 8, 11 } }, // "os "
        { &help, 8, TextUnit::WordStart, 1, { 11, 19 } }, // "números "
        { &help, 8, TextUnit::WordStart, -1, { 0, 8 } },
        { &help, 8, TextUnit::WordEnd, 0, { 7, 10 } }, // " os"
        { &help, 3, TextUnit::LineStart, 0, { 0, 43 } }, // the first line with its line break
        { &help, 50, TextUnit::LineStart, 0, { 43, 60 } }, // "se está correto.\n"
        { &help, 60, TextUnit::LineStart, 0, { 60, 61 } }, // the empty line
        { &help, 3, TextUnit::LineStart, 1, { 43, 60 } },
        { &help, 50, TextUnit::LineStart, -1, { 0, 43 } },
        { &help, 50, TextUnit::LineEnd, 0, { 42, 59 } }, // "\nse está correto."
        { &help, 10, TextUnit::SentenceStart, 0, { 0, 61 } }, // over the line break, up to "As"
        { &help, 70, TextUnit::SentenceStart, 0, { 61, 73 } },
        { &help, 10, TextUnit::SentenceEnd, 0, { 0, 59 } },
        { &help, 73, TextUnit::SentenceStart, 0, { 61, 73 } }, // the end belongs to the last piece
        { &help, 73, TextUnit::SentenceStart, 1, { 73, 73 } },
        { &two, 6, TextUnit::LineStart, 0, { 6, 6 } }, // the empty line after a final line break
        { &two, 4, TextUnit::LineStart, 0, { 3, 6 } },
        { &two, 0, TextUnit::LineStart, -1, { 0, 0 } },
    };
    for (const Case& c : cases) {
        TextSegment got = SegmentAt(*c.Text, c.Offset, c.Unit, c.Where);
        EXPECT_EQ(std::make_pair(got.Start, got.End), std::make_pair(c.Expected.Start, c.Expected.End))
            << "offset " << c.Offset << " unit " << static_cast<int>(c.Unit) << " where " << c.Where;
    }
    EXPECT_EQ(SegmentAt(U"", 0, TextUnit::LineStart).End, 0);
}

TEST_F(AccessibleObjects, AFieldsTextIsReadByLineAndWordWithItsCaretSelectionStyleAndPlaceOnTheScreen)
{
    FakeSource frameSource, source;
    frameSource.bounds = { 90, 40, 141, 258 };
    source.text = "79";
    source.caret = { 2, 0, 2 }; // entered by Tab: the whole text selected, the caret at its end
    application_.SetLanguage("pt-BR");
    AccessibleNode frame(AccessibleRole::Frame, frameSource, nullptr);
    AccessibleNode field(AccessibleRole::Entry, source, &frame);
    AtkText* text = ATK_TEXT(field.Object());
    gint start = -1, end = -1;
    gchar* line = atk_text_get_text_at_offset(text, 1, ATK_TEXT_BOUNDARY_LINE_START, &start, &end);
    EXPECT_STREQ(line, "79");
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(0, 2));
    g_free(line);
    gchar* word = atk_text_get_string_at_offset(text, 0, ATK_TEXT_GRANULARITY_WORD, &start, &end);
    EXPECT_STREQ(word, "79");
    g_free(word);
    EXPECT_EQ(atk_text_get_caret_offset(text), 2);
    ASSERT_EQ(atk_text_get_n_selections(text), 1);
    gchar* selected = atk_text_get_selection(text, 0, &start, &end);
    EXPECT_STREQ(selected, "79");
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(0, 2));
    g_free(selected);

    // One run over the whole text with every attribute, the same as the defaults; the language of the program.
    AtkAttributeSet* run = atk_text_get_run_attributes(text, 1, &start, &end);
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(0, 2));
    std::map<std::string, std::string> attributes;
    for (GSList* item = run; item; item = item->next) {
        auto* attribute = static_cast<AtkAttribute*>(item->data);
        attributes[attribute->name] = attribute->value;
    }
    atk_attribute_set_free(run);
    EXPECT_EQ(attributes["language"], "pt-BR");
    EXPECT_EQ(attributes["family-name"], "MS Sans Serif");
    EXPECT_EQ(attributes["weight"], "700");
    EXPECT_EQ(attributes["fg-color"], "0,0,65535");
    AtkAttributeSet* defaults = atk_text_get_default_attributes(text);
    EXPECT_EQ(g_slist_length(defaults), attributes.size());
    atk_attribute_set_free(defaults);
    EXPECT_STREQ(atk_object_get_object_locale(field.Object()), "pt_BR");

    gint x = 0, y = 0, width = 0, height = 0;
    atk_text_get_character_extents(text, 1, &x, &y, &width, &height, ATK_XY_SCREEN);
    EXPECT_EQ(std::vector<int>({ x, y, width, height }), std::vector<int>({ 109, 53, 7, 13 }));
    atk_text_get_character_extents(text, 1, &x, &y, &width, &height, ATK_XY_WINDOW);
    EXPECT_EQ(std::vector<int>({ x, y }), std::vector<int>({ 19, 13 }));
    EXPECT_EQ(atk_text_get_offset_at_point(text, 110, 60, ATK_XY_SCREEN), 1);

    // A client's caret and selection reach the source; a move is told once, with the new place.
    g_signal_connect(field.Object(), "text-caret-moved", G_CALLBACK(OnCaretMoved), nullptr);
    g_signal_connect(field.Object(), "text-selection-changed", G_CALLBACK(OnSelectionChanged), nullptr);
    EXPECT_TRUE(atk_text_set_caret_offset(text, 1));
    field.NotifyCaretChanged();
    field.NotifyCaretChanged();
    EXPECT_EQ(atk_text_get_n_selections(text), 0);
    // A typed digit at the caret: one inserted character, the caret after it.
    g_signal_connect(field.Object(), "text-insert", G_CALLBACK(OnTextInsert), nullptr);
    g_signal_connect(field.Object(), "text-remove", G_CALLBACK(OnTextRemove), nullptr);
    source.text = "739";
    source.caret = { 2, 2, 2 };
    field.NotifyTextChanged();
    EXPECT_EQ(Signals(), (std::vector<std::string> { "selection", "caret 1", "insert 1 1 3", "caret 2" }));
}

TEST_F(AccessibleObjects, ADescriptionIsToldToClientsWhenItChanges)
{
    FakeSource source;
    AccessibleNode button(AccessibleRole::PushButton, source, nullptr);
    EXPECT_STREQ(atk_object_get_description(button.Object()), nullptr);
    button.SetDescription("3 LINHAS ERRADAS");
    EXPECT_STREQ(atk_object_get_description(button.Object()), "3 LINHAS ERRADAS");
}

TEST_F(AccessibleObjects, AWindowThatBecomesActiveTellsItsFocusedControlAgain)
{
    FakeSource frameSource, buttonSource, fieldSource;
    AccessibleNode frame(AccessibleRole::Frame, frameSource, nullptr);
    AccessibleNode button(AccessibleRole::PushButton, buttonSource, &frame);
    AccessibleNode field(AccessibleRole::Entry, fieldSource, &frame);
    buttonSource.states.Focused = true;
    button.NotifyFocusChanged(true);
    g_signal_connect(button.Object(), "state-change", G_CALLBACK(OnStateChange), nullptr);
    g_signal_connect(field.Object(), "state-change", G_CALLBACK(OnStateChange), nullptr);
    // A box closed: the window is active again with the focus where it was, and a screen reader hears of it.
    frameSource.states.Active = true;
    frame.NotifyWindowActivated();
    button.NotifyFocusChanged(true);
    // Another program's window: the focus leaves with the window, and comes back with it, told once each way; a
    // change of other states on the way does not tell of the focus before the window's activation.
    frameSource.states.Active = false;
    frame.NotifyWindowDeactivated();
    buttonSource.states.Enabled = false;
    button.NotifyStatesChanged();
    frameSource.states.Active = true;
    frame.NotifyWindowActivated();
    button.NotifyFocusChanged(true);
    EXPECT_EQ(Signals(),
        (std::vector<std::string> {
            "state focused on", "state focused off", "state enabled off", "state sensitive off", "state focused on" }));
}

int& Emissions()
{
    static int emissions = 0;
    return emissions;
}

gboolean CountEmission(GSignalInvocationHint*, guint, const GValue*, gpointer)
{
    ++Emissions();
    return TRUE;
}

TEST_F(AccessibleObjects, AListenerTheBridgeTakesAwayStillHearsAndAddedAgainHearsOnce)
{
    // The bridge takes its listeners away before it knows of a screen reader that has not called the program yet,
    // and adds them again later: what the program says meanwhile must still go out, and once only.
    InstallAtkToolkit("FLTK", "1.3.8");
    FakeSource source;
    AccessibleNode button(AccessibleRole::PushButton, source, nullptr);
    guint first = atk_add_global_event_listener(CountEmission, "Atk:AtkObject:state-change");
    ASSERT_NE(first, 0u);
    atk_remove_global_event_listener(first);
    Emissions() = 0;
    source.states.Enabled = false;
    button.NotifyStatesChanged();
    EXPECT_EQ(Emissions(), 2) << "enabled and sensitive, heard while the listener was away";
    guint again = atk_add_global_event_listener(CountEmission, "Atk:AtkObject:state-change");
    EXPECT_NE(again, first);
    source.states.Enabled = true;
    button.NotifyStatesChanged();
    EXPECT_EQ(Emissions(), 4) << "each change heard once";
}

// What a key listener saw, and whether it consumes the keys.
struct KeySpy {
    std::vector<std::string> Seen;
    bool Consume = false;
};

gint SpyOnKey(AtkKeyEventStruct* event, gpointer data)
{
    auto* spy = static_cast<KeySpy*>(data);
    spy->Seen.push_back(std::string(event->type == ATK_KEY_EVENT_PRESS ? "press " : "release ")
        + std::to_string(event->keyval) + " " + std::to_string(event->keycode) + " " + std::to_string(event->state)
        + " " + std::to_string(event->timestamp) + " '" + event->string + "' " + std::to_string(event->length));
    return spy->Consume;
}

TEST_F(AccessibleObjects, EveryKeyGoesToEachKeyListenerAndIsConsumedWhenOneConsumesIt)
{
    InstallAtkToolkit("FLTK", "1.3.8");
    // The listeners stay registered for the process's life, as the bridge's do.
    static KeySpy reader, other;
    reader = {};
    other = {};
    guint readerId = atk_add_key_event_listener(SpyOnKey, &reader);
    guint otherId = atk_add_key_event_listener(SpyOnKey, &other);
    ASSERT_NE(readerId, 0u);
    ASSERT_NE(otherId, readerId);
    EXPECT_EQ(atk_add_key_event_listener(SpyOnKey, &reader), readerId) << "the same listener added again";
    AccessibleKey seven { true, 0, '7', 16, "7", 1000 };
    EXPECT_FALSE(NotifyKeyListeners(seven));
    // Insert+H, Orca's help: the release with the Shift modifier's bit, a key with a Latin-1 letter.
    other.Consume = true;
    AccessibleKey h { false, 1, 'h', 43, "Ç", 1010 };
    EXPECT_TRUE(NotifyKeyListeners(h));
    // The bridge takes its listener away before it knows of a screen reader that has not called the program yet:
    // the screen reader goes on hearing the keys.
    atk_remove_key_event_listener(otherId);
    EXPECT_TRUE(NotifyKeyListeners(seven));
    other.Consume = false;
    const std::vector<std::string> heard { "press 55 16 0 1000 '7' 1", "release 104 43 1 1010 'Ç' 2",
        "press 55 16 0 1000 '7' 1" };
    EXPECT_EQ(reader.Seen, heard);
    EXPECT_EQ(other.Seen, heard);
}

} // namespace
