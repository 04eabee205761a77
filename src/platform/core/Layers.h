/*
 * Keeps layer names in a fixed array indexed by layer number, so finding a number by name means a
 * scan.
 */
#pragma once
#include <array>
#include <optional>
#include <string>

namespace engine {

// The project's layer names (0..31), loaded from content/layers.json.
class LayerTable {
public:
    static constexpr int kCount = 32;
    LayerTable();
    std::optional<int> Find(const std::string& name) const;
    const std::string& Name(int layer) const;
    void SetName(int layer, std::string name);

private:
    std::array<std::string, kCount> names_;
};

}
