/*
 * Runs one privacy probe straight from Start and again from the level-load listener, so both paths
 * share the same dialog and the same two log lines. The click handlers are separate from it and
 * are reached by the names given to the registry.
 */
#include "game/qa/TestRateUs.h"

#include "game/flow/LevelManager.h"
#include "game/services/RateUsSettings.h"
#include "game/services/SdkFront.h"
#include "platform/core/Log.h"
#include "platform/reflect/Registry.h"

namespace game {

void TestRateUs::Start()
{
    if (LevelManager* loader = LevelManager::Instance())
        loader->OnLoaded.AddListener(*this, [this] { Probe(); });
    Probe();
}

void TestRateUs::Probe()
{
    SdkFront::ShowPrivacySettings([] {});
    engine::Log::Error(std::string("IsJuridiction") + (SdkFront::IsCcpaJurisdiction() ? "True" : "False"));
    engine::Log::Error("Tipe" + SdkFront::ConsentTypeName());
}

void TestRateUs::ClickRateUs() { SdkFront::ShowRateUs(); }

void TestRateUs::ClickRateUsPopUp()
{
    // The pop-up belongs to a settings instance that may be absent, in which case the click does
    // nothing.
    if (RateUsSettings* rating = RateUsSettings::Instance())
        rating->ShowRateUsOwn([] {});
}

void TestRateUs::Register(engine::Registry& registry)
{
    registry.Component<TestRateUs>("TestRateUs")
        .Method("Probe", &TestRateUs::Probe)
        .Method("ClickRateUs", &TestRateUs::ClickRateUs)
        .Method("ClickRateUsPopUp", &TestRateUs::ClickRateUsPopUp);
}

}
