#pragma once
#include <string>
#include <variant>
#include <vector>

#include "platform/core/Notification.h"
#include "platform/core/Ref.h"

namespace engine {

// Argument a wired listener passes to its method (none, or one plain value).
using MethodArg = std::variant<std::monostate, bool, int, float, std::string>;

// A listener wired in a template: call Method on the component of type ComponentType on Target
// (ComponentType "GameObject" addresses the object itself, for SetActive).
struct WiredListener {
    Ref<Object> Target;
    std::string ComponentType;
    std::string Method;
    MethodArg Arg;
};

// A designer-wired event without arguments; code may add and remove its own listeners too.
class SceneEvent {
public:
    std::vector<WiredListener> Wired;

    ListenerId AddListener(std::function<void()> callback) { return code_.Add(std::move(callback)); }
    ListenerId AddListener(const Object& owner, std::function<void()> callback) { return code_.Add(owner, std::move(callback)); }
    void RemoveListener(ListenerId id) { code_.Remove(id); }
    void RemoveAllListeners() { code_.RemoveAll(); }
    std::size_t CodeListenerCount() const { return code_.Count(); }

    // Wired listeners first, in order, then code listeners.
    void Invoke();

private:
    Notification<> code_;
};

}
