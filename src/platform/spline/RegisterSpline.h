#pragma once

namespace engine {

class Registry;

// Registers the route spline, its control-point shape and the path follower.
void RegisterSpline(Registry& registry);

}
