#pragma once
#include <string>

#include "platform/core/Component.h"

namespace game {

// Logs a press on the no-advert look of an advert button.
class AdNotReadyClicked : public engine::Component {
public:
    std::string Place;
    int LevelDiferences = 0;

    void Start() override;
    void Clicked();
};

}
