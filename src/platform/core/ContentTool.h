#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace engine {

// A content tool the game provides to the command line: turns a designer's file into a level
// template ("--build-route"). The game provides it as the component named "RouteBuilderTool".
class ContentTool : public Component {
public:
    static constexpr const char* kTypeName = "RouteBuilderTool";

    // Writes `out` from `input` in one piece. On a fault writes nothing and returns the problems as
    // "file: json-pointer: message" lines.
    virtual std::vector<std::string> Build(const std::filesystem::path& input, const std::filesystem::path& out) = 0;
};

}
