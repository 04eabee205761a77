#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/ContentTool.h"

namespace engine {
class Registry;
}

namespace game {

// popshot --build-route: reads a platforms file (rooftops or arena pads, in riding order, with the
// enemy roster to pick from by difficulty), builds the route with the route builders and writes a
// level template: the route, an arena on every platform (the first is the start, the last holds the
// win), the picked enemies, the platforms' blocks and the rider. Positions are written to the
// centimetre, enemies' to the decimetre, halves to the even neighbour.
class RouteBuilderTool : public engine::ContentTool {
public:
    std::vector<std::string> Build(const std::filesystem::path& input, const std::filesystem::path& out) override;

    static void Register(engine::Registry& registry);
};

}
