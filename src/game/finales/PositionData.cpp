/*
 * Describes the spawn layout to the registry: first the record for one place, then the asset whose
 * Positions list is made of such records.
 */
#include "game/finales/PositionData.h"

#include "platform/reflect/Registry.h"

namespace game {

void PositionData::Register(engine::Registry& registry)
{
    registry.Record<Data>("PositionData.Data")
        .Field("Position", &Data::Position)
        .Field("Rotation", &Data::Rotation)
        .Field("Type", &Data::Type)
        .Field("SecondData", &Data::SecondData);
    registry.Asset<PositionData>("PositionData").Field("Positions", &PositionData::Positions);
}

}
