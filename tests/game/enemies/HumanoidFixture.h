/*
 * Builds a nine-part enemy without any asset, so tests can burst or hit a chosen part by its type.
 * The constructor wires each part to its zone and to its slot in the set, and the set's events
 * feed the two counters.
 */
#pragma once
#include <map>
#include <utility>

#include "game/enemies/CharacterPartController.h"
#include "game/enemies/DamagiablePart.h"
#include "game/enemies/EnemyPartController.h"
#include "platform/core/Engine.h"

namespace testing_support {

// A humanoid part set built from code: one object per part under the enemy, each with one hit zone.
struct Humanoid {
    using Part = game::BodyPartType;
    using Set = game::EnemyPartController;

    engine::GameObject* root = nullptr;
    Set* set = nullptr;
    std::map<Part, game::CharacterPartController*> parts;
    std::map<Part, game::DamagiablePart*> zones;
    int kills = 0;
    int refreshes = 0;

    explicit Humanoid(engine::Engine& engine, engine::GameObject* on = nullptr)
    {
        root = on ? on : &engine.CreateObject("Enemy");
        set = &root->AddComponent<Set>();
        // Pairs each type with a pointer to the matching member of the set, so one loop fills the
        // slot and both maps and they cannot disagree.
        const std::pair<Part, engine::Ref<game::CharacterPartController> Set::*> slots[] = {
            {Part::LHand, &Set::LHand}, {Part::LForeArm, &Set::LForeArm}, {Part::RHand, &Set::RHand},
            {Part::RForeArm, &Set::RForeArm}, {Part::RLeg, &Set::RLeg}, {Part::LLeg, &Set::LLeg},
            {Part::Body, &Set::Body}, {Part::Taze, &Set::Taze}, {Part::Head, &Set::Head},
        };
        for (const auto& [type, slot] : slots) {
            engine::GameObject& object = engine.CreateObject("Part", &root->GetTransform());
            engine::GameObject& zoneObject = engine.CreateObject("Zone", &object.GetTransform());
            auto& zone = zoneObject.AddComponent<game::DamagiablePart>();
            auto& part = object.AddComponent<game::CharacterPartController>();
            part.PartType = type;
            part.Parts = {&zone};
            parts[type] = &part;
            zones[type] = &zone;
            set->*slot = &part;
        }
        // Both listeners capture this, so the fixture must not be moved or copied while the set
        // can still raise events.
        set->WasKilled.AddListener([this] { ++kills; });
        set->WasRefreshed.AddListener([this] { ++refreshes; });
    }

    // Passes false, the ordinary burst that earns no bonus.
    void Burst(Part type) { parts.at(type)->DeadPart(false); }
    bool Lives(Part type) const { return parts.at(type)->IsAlive; }
};

}
