#pragma once
#include <vector>

#include "game/shooting/SyringaSkinData.h"
#include "platform/core/Ref.h"

namespace game {

// The skin catalogue: the default record, the three shop pages and the power-ups.
class SyringeSkinData : public engine::DataAsset {
public:
    engine::Ref<SyringaSkinData> DefoultSkin;
    std::vector<engine::Ref<SyringaSkinData>> CamonSkins;
    std::vector<engine::Ref<SyringaSkinData>> RareSkins;
    std::vector<engine::Ref<SyringaSkinData>> EpicSkins;
    std::vector<engine::Ref<SyringaSkinData>> PowerUp;

    // The record of the saved skin id; the default when the id points at nothing.
    SyringaSkinData* GetCurentSelectedSkin() const;
    // Decoding of a skin id: negative → default, 0..99 common, 100..999 rare, 1000+ epic.
    SyringaSkinData* SkinById(int id) const;
    // The power-up record at an index, or null when the index is out of the list or the entry is empty.
    SyringaSkinData* PowerUpAt(int index) const;

    static void Register(engine::Registry& registry);
};

}
