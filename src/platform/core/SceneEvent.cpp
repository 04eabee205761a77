/*
 * Calls the wired listeners by method name on their live targets, then raises the code listeners.
 */
#include "platform/core/SceneEvent.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/reflect/Registry.h"

namespace engine {

void SceneEvent::Invoke()
{
    // A copy, so a listener that rewires this event does not disturb the call in progress.
    const std::vector<WiredListener> wired = Wired;
    for (const WiredListener& listener : wired) {
        Object* target = listener.Target.Get();
        // Also skips a target destroyed by an earlier listener of this same call, as the copied
        // list holds weak handles.
        if (!target)
            continue;
        // Handled here without the registry; an argument other than bool true, such as int 1,
        // deactivates the object.
        if (listener.ComponentType == "GameObject") {
            auto* object = dynamic_cast<GameObject*>(target);
            if (object && listener.Method == "SetActive")
                object->SetActive(std::holds_alternative<bool>(listener.Arg) && std::get<bool>(listener.Arg));
            continue;
        }
        if (!Engine::Current().GetRegistry().Call(*target, listener.Method, listener.Arg))
            Log::Error("event: " + listener.ComponentType + " has no method '" + listener.Method + "'");
    }
    code_.Raise();
}

}
