#pragma once
#include <glm/vec2.hpp>

#include "platform/core/Component.h"

namespace engine {

// The root of an interface tree drawn over the screen. Its children are laid out on a reference
// resolution (portrait 1080×1920) scaled to the screen; canvases draw in SortOrder, later on top.
class Canvas : public Component {
public:
    glm::vec2 ReferenceResolution{1080.0f, 1920.0f};
    // 0 scales by width, 1 by height, between them a blend of the two (geometric).
    float MatchWidthOrHeight = 0.5f;
    int SortOrder = 0;
    // Layers whose elements pointers can hit (all by default).
    int RaycastLayerMask = -1;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // A canvas inside another canvas is laid out as a plain element of it.
    bool IsRoot() const;
    // Screen pixels per canvas unit.
    float ScaleFactor() const;
    // Screen pixels to canvas units (origin bottom-left of the screen) and back.
    glm::vec2 ScreenToCanvas(glm::vec2 screen) const { return screen / ScaleFactor(); }
    glm::vec2 CanvasToScreen(glm::vec2 canvas) const { return canvas * ScaleFactor(); }
};

}
