// The accessibility module (ktr-zelta-atk.so): the application's accessible object, the objects the backend asks
// for, ATK's bridge, and GLib's default main context served one step at a time from the backend's loop.

#include "platform/ui/atk/accessibility_bridge.h"
#include "platform/ui/atk/accessible_node.h"
#include "platform/ui/atk/accessible_object.h"

#include <glib.h>
#include <poll.h>
#include <vector>

namespace {

// Ready sources dispatched in one step before the backend's loop gets its turn again; what is still ready then is
// taken up at once by a zero timeout, so an always-ready source cannot starve the toolkit's events.
constexpr int MaxDispatchRounds = 8;

// The application itself: on no screen, with no state of its own.
class ApplicationSource : public AccessibleSource {
public:
    AccessibleStates States() override { return {}; }
    AccessibleBounds ScreenBounds() override { return {}; }
};

class Module : public AccessibilityModule {
public:
    explicit Module(const std::string& applicationName)
        : context_(g_main_context_default())
        , application_(AccessibleRole::Application, applicationSource_, nullptr)
    {
        // The user-interface thread owns the default context from now on.
        g_main_context_acquire(context_);
        application_.SetName(applicationName);
    }
    ~Module() override { g_main_context_release(context_); }

    AccessibleObject& Application() override { return application_; }

    std::unique_ptr<AccessibleObject> CreateObject(
        AccessibleRole role, AccessibleSource& source, AccessibleObject* parent) override
    {
        // Every object the backend holds was made here.
        return std::make_unique<AccessibleNode>(role, source, static_cast<AccessibleNode*>(parent));
    }

    AccessibleLoopWait Iterate() override
    {
        AccessibleLoopWait wait;
        // A source that ran a loop of its own would come back here: the context is not prepared from inside.
        if (iterating_) {
            wait.Unchanged = true;
            return wait;
        }
        iterating_ = true;
        gint timeout = -1;
        int count = 0;
        for (int round = 0;; ++round) {
            gint maxPriority = 0;
            g_main_context_prepare(context_, &maxPriority);
            while ((count = g_main_context_query(
                        context_, maxPriority, &timeout, fds_.data(), static_cast<gint>(fds_.size())))
                > static_cast<int>(fds_.size()))
                fds_.resize(static_cast<std::size_t>(count));
            // Which descriptors are ready now, without waiting: the backend's loop did the waiting.
            for (int i = 0; i < count; ++i)
                fds_[static_cast<std::size_t>(i)].revents = 0;
            if (count > 0)
                poll(reinterpret_cast<pollfd*>(fds_.data()), static_cast<nfds_t>(count), 0);
            if (!g_main_context_check(context_, maxPriority, fds_.data(), count))
                break;
            g_main_context_dispatch(context_);
            if (round + 1 == MaxDispatchRounds) {
                timeout = 0;
                break;
            }
        }
        for (int i = 0; i < count; ++i) {
            const GPollFD& fd = fds_[static_cast<std::size_t>(i)];
            int events = 0;
            if (fd.events & (G_IO_IN | G_IO_PRI | G_IO_HUP))
                events |= AccessibleReadable;
            if (fd.events & G_IO_OUT)
                events |= AccessibleWritable;
            if (fd.events & G_IO_ERR)
                events |= AccessibleError;
            if (events)
                wait.Descriptors.emplace_back(fd.fd, events);
        }
        wait.TimeoutMs = timeout;
        iterating_ = false;
        return wait;
    }

    bool KeyEvent(const AccessibleKey& key) override { return NotifyKeyListeners(key); }
    void SetLanguage(const std::string& language) override { application_.SetLanguage(language); }

private:
    GMainContext* context_;
    ApplicationSource applicationSource_;
    AccessibleNode application_;
    std::vector<GPollFD> fds_ = std::vector<GPollFD>(8);
    bool iterating_ = false;
};

} // namespace

extern "C" __attribute__((visibility("default"))) AccessibilityModule* ZeltaAccessibilityModuleStart(
    const std::string& applicationName, const std::string& toolkitName, const std::string& toolkitVersion,
    std::string& why)
{
    auto module = std::make_unique<Module>(applicationName);
    if (!StartAccessibilityBridge(toolkitName, toolkitVersion, why))
        return nullptr;
    return module.release();
}

// The entry point has the type the backend looks it up as.
static_assert(sizeof(AccessibilityModuleStart) == sizeof(&ZeltaAccessibilityModuleStart));
