/*
 * Passes interstitial requests to the SDK front with an empty continue, and schedules the test one
 * at start.
 */
#include "game/services/AdsController.h"

#include "game/services/AdPlacements.h"
#include "game/services/SdkFront.h"
#include "platform/reflect/Registry.h"

namespace game {

// The method is given by name, so this string has to match the one in Register.
void AdsController::Start() { Invoke("ShowInterstitialTest", 10.0f); }

void AdsController::ShowInterstitial(const std::string& place)
{
    SdkFront::ShowInterstitial(place, [] {});
}

void AdsController::ShowInterstitialTest() { ShowInterstitial(kPlacementTest); }

void AdsController::Register(engine::Registry& registry)
{
    registry.Component<AdsController>("AdsController").Method("ShowInterstitialTest", &AdsController::ShowInterstitialTest);
}

}
