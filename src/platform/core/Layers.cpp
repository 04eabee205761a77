/*
 * Looks layers up by name or number, with unnamed slots holding empty strings.
 */
#include "platform/core/Layers.h"

namespace engine {

LayerTable::LayerTable()
{
    names_[0] = "Default";
    names_[5] = "UI";
}

std::optional<int> LayerTable::Find(const std::string& name) const
{
    // Without the empty check, an empty name would match the first unnamed slot, 1 in a new table.
    for (int i = 0; i < kCount; ++i)
        if (!name.empty() && names_[static_cast<std::size_t>(i)] == name)
            return i;
    return std::nullopt;
}

const std::string& LayerTable::Name(int layer) const
{
    static const std::string none;
    return layer >= 0 && layer < kCount ? names_[static_cast<std::size_t>(layer)] : none;
}

void LayerTable::SetName(int layer, std::string name)
{
    if (layer >= 0 && layer < kCount)
        names_[static_cast<std::size_t>(layer)] = std::move(name);
}

}
