#pragma once

namespace engine {

class Registry;

// Registers the tween enums so components can name an ease or a loop mode in templates.
void RegisterTween(Registry& registry);

}
