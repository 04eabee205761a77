/*
 * Combines the settings of canvas groups along a branch in two ways. The static queries climb from
 * one object through its parents, while Below takes the parent's result and adds a single object's
 * groups, which spares a walk down the tree from climbing again for each element. Both multiply
 * alpha, require agreement on raycasts and skip disabled groups.
 */
#include "platform/ui/CanvasGroup.h"

#include <algorithm>

namespace engine {
namespace {

// Visits the enabled groups from the object upwards, until one ignores its parents.
template <class Fn>
void ForEachGroup(const GameObject& object, Fn&& fn)
{
    for (const Transform* at = &object.GetTransform(); at; at = at->Parent()) {
        bool stop = false;
        at->Owner().ForEachComponent<CanvasGroup>([&](CanvasGroup& group) {
            if (!group.Enabled())
                return;
            fn(group);
            // The walk stops only after this object's groups have been visited, so its other
            // enabled groups still count.
            stop = stop || group.IgnoreParentGroups;
        });
        if (stop)
            return;
    }
}

}

float CanvasGroup::AlphaOf(const GameObject& object)
{
    float alpha = 1.0f;
    ForEachGroup(object, [&](const CanvasGroup& group) { alpha *= std::clamp(group.Alpha, 0.0f, 1.0f); });
    return alpha;
}

bool CanvasGroup::InteractableOf(const GameObject& object)
{
    bool interactable = true;
    ForEachGroup(object, [&](const CanvasGroup& group) { interactable = interactable && group.Interactable; });
    return interactable;
}

CanvasGroup::Branch CanvasGroup::Below(const GameObject& object, Branch parent)
{
    Branch branch = parent;
    bool ignoresParents = false;
    // A separate first pass, so the reset cannot wipe out what a group listed earlier on the same
    // object has contributed.
    object.ForEachComponent<CanvasGroup>([&](const CanvasGroup& group) { ignoresParents = ignoresParents || (group.Enabled() && group.IgnoreParentGroups); });
    if (ignoresParents)
        branch = {};
    object.ForEachComponent<CanvasGroup>([&](const CanvasGroup& group) {
        if (!group.Enabled())
            return;
        // Nested alphas multiply: 0.5 under 0.5 draws at 0.25.
        branch.Alpha *= std::clamp(group.Alpha, 0.0f, 1.0f);
        branch.BlocksRaycasts = branch.BlocksRaycasts && group.BlocksRaycasts;
    });
    return branch;
}

bool CanvasGroup::BlocksRaycastsOf(const GameObject& object)
{
    bool blocks = true;
    ForEachGroup(object, [&](const CanvasGroup& group) { blocks = blocks && group.BlocksRaycasts; });
    return blocks;
}

}
