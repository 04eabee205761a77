#pragma once
#include "platform/core/Component.h"
#include "platform/reflect/DataAsset.h"

namespace engine {
class Registry;
}

namespace game {

// Opens the hidden QA menu: after enough releases of the finger in the top-right corner of the
// screen (beyond 75 % of the width and of the height) that are not on a button, or at once with the
// desktop's QA key (F2).
// It also keeps the frame-rate counter in the scene while the menu asks for it.
class TestingUIInstancer : public engine::Component {
public:
    static TestingUIInstancer* Instance();

    engine::TemplateKey UIPrefab;
    engine::TemplateKey FpsPrefab;
    // Releases in the corner that open the menu once exceeded.
    int PresedThreshold = 4;
    int CurentPresed = 0;
    bool WasPresed = false;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;

    void Presed();
    void InitUI();
    void CeckFps();

    static void Register(engine::Registry& registry);
};

}
