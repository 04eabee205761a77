/*
 * Turns a skin id or a power-up index into a record of the catalogue. Both go through one
 * bounds-checked lookup, but only the skin path falls back to the default record.
 */
#include "game/shooting/SyringeSkinData.h"

#include "game/persistence/GamePrefs.h"
#include "platform/reflect/Registry.h"

namespace game {

namespace {

SyringaSkinData* EntryOf(const std::vector<engine::Ref<SyringaSkinData>>& list, int index)
{
    if (index < 0 || index >= static_cast<int>(list.size()))
        return nullptr;
    return list[static_cast<std::size_t>(index)].Get();
}

}

SyringaSkinData* SyringeSkinData::GetCurentSelectedSkin() const { return SkinById(GamePrefs::GetCurentSkin()); }

SyringaSkinData* SyringeSkinData::SkinById(int id) const
{
    SyringaSkinData* found = nullptr;
    // The largest range is tested first: 1002 gives EpicSkins[2], 105 gives RareSkins[5] and 7
    // gives CamonSkins[7].
    if (id >= 1000)
        found = EntryOf(EpicSkins, id % 1000);
    else if (id >= 100)
        found = EntryOf(RareSkins, id % 100);
    else if (id >= 0)
        found = EntryOf(CamonSkins, id);
    // Negative ids, positions past the end of a page and empty entries all end here.
    return found ? found : DefoultSkin.Get();
}

SyringaSkinData* SyringeSkinData::PowerUpAt(int index) const { return EntryOf(PowerUp, index); }

void SyringeSkinData::Register(engine::Registry& registry)
{
    registry.Asset<SyringeSkinData>("SyringeSkinData")
        .Field("DefoultSkin", &SyringeSkinData::DefoultSkin)
        .Field("CamonSkins", &SyringeSkinData::CamonSkins)
        .Field("RareSkins", &SyringeSkinData::RareSkins)
        .Field("EpicSkins", &SyringeSkinData::EpicSkins)
        .Field("PowerUp", &SyringeSkinData::PowerUp);
}

}
