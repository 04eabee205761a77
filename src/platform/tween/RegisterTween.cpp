/*
 * Gives the registry the names of the Ease and LoopMode values.
 */
#include "platform/tween/RegisterTween.h"

#include "platform/reflect/Registry.h"
#include "platform/tween/Tween.h"

namespace engine {

void RegisterTween(Registry& registry)
{
    // Names are passed without values, in the order Ease declares them; keep both lists in step
    // when adding an ease.
    registry.Enum<Ease>({"Linear", "InQuad", "OutQuad", "InOutQuad", "InCubic", "OutCubic", "InOutCubic", "InQuart", "OutQuart",
                         "InOutQuart", "InQuint", "OutQuint", "InOutQuint", "InSine", "OutSine", "InOutSine", "InExpo", "OutExpo",
                         "InOutExpo", "InCirc", "OutCirc", "InOutCirc", "InBounce", "OutBounce", "InOutBounce", "InElastic",
                         "OutElastic", "InOutElastic", "InBack", "OutBack", "InOutBack"});
    registry.Enum<LoopMode>({"Restart", "Yoyo"});
}

}
