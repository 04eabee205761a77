#pragma once

namespace game {

// The shooting mode a skin record needs.
enum class ShootingType { Simple = 0, Headshoot = 1, MachineGun = 2 };

}
