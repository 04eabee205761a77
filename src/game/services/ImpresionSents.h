#pragma once
#include <string>

#include "platform/core/Component.h"

namespace game {

// Logs an impression of an advert button or screen: once when it starts, or every time it is shown.
class ImpresionSents : public engine::Component {
public:
    std::string Place;
    int LevelDiferences = 0;
    bool SentOneTimePerLevel = false;

    void OnEnable() override;
    void Start() override;

private:
    void Send() const;
};

}
