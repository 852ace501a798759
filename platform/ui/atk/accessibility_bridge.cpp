#include "platform/ui/atk/accessibility_bridge.h"

#include "platform/ui/atk/accessible_node.h"
#include "platform/ui/atk/accessible_object.h"
#include "platform/ui/atk/atk_node_type.h"

#include <atk-bridge.h>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// What AtkUtil's functions without user data answer.
std::string toolkitNameValue;
std::string toolkitVersionValue;

AtkObject* GetRoot()
{
    AccessibleNode* application = AccessibleNode::ApplicationNode();
    return application ? application->Object() : nullptr;
}

const gchar* GetToolkitName()
{
    return toolkitNameValue.c_str();
}

const gchar* GetToolkitVersion()
{
    return toolkitVersionValue.c_str();
}

// The bridge listens to the signals of the accessible objects through "Toolkit:Type:signal" names; each becomes an
// emission hook on that type's signal (the type an interface such as AtkText or a class such as AtkObject).
//
// The bridge takes its listeners away when it believes that no client listens, and adds them again when a client
// first calls the program. A screen reader listens without calling first (Orca at the game's start): what the
// program said meanwhile, its window's activation and the focus in it, was lost. So a hook, once made, stays for
// the program's life (the bridge lives as long), and a listener the bridge adds again finds its hook there; the
// bridge still sends only what clients registered for.
using HookKey = std::pair<GSignalEmissionHook, std::string>;

std::map<HookKey, std::pair<guint, gulong>>& Hooks()
{
    static std::map<HookKey, std::pair<guint, gulong>> hooks;
    return hooks;
}

// The ids the bridge holds, and the hook of each.
std::map<guint, HookKey>& ListenerIds()
{
    static std::map<guint, HookKey> ids;
    return ids;
}

guint AddGlobalEventListener(GSignalEmissionHook listener, const gchar* eventType)
{
    if (!eventType || !listener)
        return 0;
    HookKey key { listener, eventType };
    static guint next = 0;
    if (Hooks().count(key)) {
        ListenerIds()[++next] = key;
        return next;
    }
    gchar** parts = g_strsplit(eventType, ":", 3);
    guint id = 0;
    if (g_strv_length(parts) == 3) {
        GType type = g_type_from_name(parts[1]);
        // An interface's type exists once a type implementing it was made; ATK's own types are registered here.
        if (!type && std::strcmp(parts[1], "AtkWindow") == 0)
            type = ATK_TYPE_WINDOW;
        if (type) {
            gpointer typeClass
                = G_TYPE_IS_INTERFACE(type) ? g_type_default_interface_ref(type) : g_type_class_ref(type);
            guint signal = g_signal_lookup(parts[2], type);
            if (signal) {
                gulong hook = g_signal_add_emission_hook(signal, 0, listener, g_strdup(eventType), g_free);
                Hooks()[key] = { signal, hook };
                id = ++next;
                ListenerIds()[id] = key;
            }
            if (G_TYPE_IS_INTERFACE(type))
                g_type_default_interface_unref(typeClass);
            else
                g_type_class_unref(typeClass);
        }
    }
    g_strfreev(parts);
    return id;
}

void RemoveGlobalEventListener(guint id)
{
    // The hook stays (see above).
    ListenerIds().erase(id);
}

// The key listeners: the bridge registers one that hands each key to the screen reader and says whether it was
// consumed. Kept in the order they came.
struct KeyListener {
    AtkKeySnoopFunc Function;
    gpointer Data;
};

std::map<guint, KeyListener>& KeyListeners()
{
    static std::map<guint, KeyListener> listeners;
    return listeners;
}

// As the event listeners: the bridge's key listener stays once added, so that a screen reader hears the keys
// before it has called the program; added again, it is the same one.
guint AddKeyEventListener(AtkKeySnoopFunc listener, gpointer data)
{
    if (!listener)
        return 0;
    for (const auto& [id, known] : KeyListeners())
        if (known.Function == listener && known.Data == data)
            return id;
    static guint next = 0;
    KeyListeners()[++next] = { listener, data };
    return next;
}

void RemoveKeyEventListener(guint) { }

} // namespace

void InstallAtkToolkit(const std::string& toolkitName, const std::string& toolkitVersion)
{
    toolkitNameValue = toolkitName;
    toolkitVersionValue = toolkitVersion;
    auto* util = ATK_UTIL_CLASS(g_type_class_ref(ATK_TYPE_UTIL));
    util->get_root = GetRoot;
    util->get_toolkit_name = GetToolkitName;
    util->get_toolkit_version = GetToolkitVersion;
    util->add_global_event_listener = AddGlobalEventListener;
    util->remove_global_event_listener = RemoveGlobalEventListener;
    util->add_key_event_listener = AddKeyEventListener;
    util->remove_key_event_listener = RemoveKeyEventListener;
    // The class stays referenced: ATK reads these for the program's whole life.
}

bool StartAccessibilityBridge(const std::string& toolkitName, const std::string& toolkitVersion, std::string& why)
{
    if (!AccessibleNode::ApplicationNode()) {
        why = "the program has no accessible application object";
        return false;
    }
    InstallAtkToolkit(toolkitName, toolkitVersion);
    if (atk_bridge_adaptor_init(nullptr, nullptr) != 0) {
        why = "the accessibility bridge could not join the accessibility bus";
        return false;
    }
    return true;
}

bool NotifyKeyListeners(const AccessibleKey& key)
{
    AtkKeyEventStruct event {};
    event.type = key.Pressed ? ATK_KEY_EVENT_PRESS : ATK_KEY_EVENT_RELEASE;
    event.state = key.Modifiers;
    event.keyval = key.Keysym;
    event.length = static_cast<gint>(key.Text.size());
    std::string text = key.Text;
    event.string = text.data();
    event.keycode = static_cast<guint16>(key.Keycode);
    event.timestamp = key.Time;
    // A listener may remove itself (or another) while it runs: each is looked up again by its id.
    std::vector<guint> ids;
    for (const auto& [id, listener] : KeyListeners())
        ids.push_back(id);
    bool consumed = false;
    for (guint id : ids) {
        auto found = KeyListeners().find(id);
        if (found != KeyListeners().end() && found->second.Function(&event, found->second.Data))
            consumed = true;
    }
    return consumed;
}
