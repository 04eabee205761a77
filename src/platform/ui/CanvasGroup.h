#pragma once
#include "platform/core/Component.h"

namespace engine {

// Fades and locks a whole branch of the interface: its alpha multiplies every element below it,
// and it can make the branch ignore pointers or stop its controls from reacting.
class CanvasGroup : public Component {
public:
    float Alpha = 1.0f;
    bool Interactable = true;
    bool BlocksRaycasts = true;
    // Stops the walk up: groups above this one do not apply to its branch.
    bool IgnoreParentGroups = false;

    // What the enabled groups on the object and its parents say about it.
    static float AlphaOf(const GameObject& object);
    static bool InteractableOf(const GameObject& object);
    static bool BlocksRaycastsOf(const GameObject& object);

    // What the groups say about a branch, carried down a walk of the tree from its root.
    struct Branch {
        float Alpha = 1.0f;
        bool BlocksRaycasts = true;
    };
    // The branch at this object, given the branch at its parent.
    static Branch Below(const GameObject& object, Branch parent);
};

}
