/*
 * Ties the life of an object placed in the level to the start of play: Start subscribes to the
 * game manager, and its notice destroys the object.
 */
#include "game/settings/SetTutorialSpecialObject.h"

#include "game/flow/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/reflect/Registry.h"

namespace game {

void SetTutorialSpecialObject::Start()
{
    // Without a game manager nothing is subscribed, and the object stays until Unset is called
    // some other way.
    if (GameManager* manager = GameManager::Instance())
        manager->OnGameStarted.AddListener(*this, [this] { Unset(); });
}

void SetTutorialSpecialObject::Unset()
{
    if (Object)
        GetEngine().Destroy(*Object);
}

void SetTutorialSpecialObject::Register(engine::Registry& registry)
{
    registry.Component<SetTutorialSpecialObject>("SetTutorialSpecialObject")
        .Field("Object", &SetTutorialSpecialObject::Object)
        .Method("Unset", &SetTutorialSpecialObject::Unset);
}

}
