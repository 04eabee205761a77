#pragma once
#include <glm/vec2.hpp>

#include "platform/core/Ref.h"

namespace engine {

class GameObject;

// One pointer's state as the interface handlers see it; positions in screen pixels, origin bottom-left.
struct PointerEventData {
    // The finger id of the touch.
    int PointerId = 0;
    glm::vec2 Position{0.0f};
    // Movement since the previous event of this pointer.
    glm::vec2 Delta{0.0f};
    glm::vec2 PressPosition{0.0f};
    // The topmost element under the pointer now (null over nothing).
    Ref<GameObject> Hovered;
    // The object that received the press, and the one that receives the drag.
    Ref<GameObject> Pressed;
    Ref<GameObject> Dragged;
    bool Dragging = false;
    // Cleared once a drag takes the pointer over, so a scroll never clicks what it started on.
    bool EligibleForClick = false;
};

// Handler interfaces a component implements to hear pointer events. The interface system sends an
// event to every handler on the first object, from the element under the pointer up through its
// parents, that has a handler of that kind.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};

// A press and release on the same object.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& data) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& data) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& data) = 0;
};

}
