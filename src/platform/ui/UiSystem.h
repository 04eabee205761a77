#pragma once
#include <map>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/RectTransform.h"

namespace engine {

class Canvas;
class Graphic;
class InputField;

// One element a pointer position falls on.
struct UiHit {
    GameObject* Object = nullptr;
    Graphic* Element = nullptr;
    int Layer = 0;
    int SortOrder = 0;
};

// One graphic to draw, in order: canvases by SortOrder, then the tree depth-first (later on top).
struct UiDrawItem {
    Graphic* Element = nullptr;
    RectTransform* Rect = nullptr;
    int SortOrder = 0;
    // Screen rectangle the masks above it clip it to.
    bool Clipped = false;
    engine::Rect Clip;
    // What the canvas groups above it say: the alpha to draw with, whether pointers stop at it.
    CanvasGroup::Branch Groups;
};

// The interface's service: lays out every canvas, finds the elements under a pointer and sends
// press, release, click and drag events from the touches to their handlers (PointerEvent.h).
// Queries answer for the layout as it is at the moment of asking.
class UiSystem : public EngineSystem {
public:
    explicit UiSystem(Engine& engine) : engine_(engine) {}

    // The current engine's interface system, or null when none is installed.
    static UiSystem* Current();

    // Screen pixels a pointer has to travel before a press becomes a drag.
    float DragThreshold = 10.0f;

    void LateFrame() override;
    void BeforeSceneUnload() override;

    // Every drawable graphic in drawing order, with the layout brought up to date.
    std::vector<UiDrawItem> DrawList();
    // Every element that stops pointers at this screen point, topmost first.
    std::vector<UiHit> RaycastAll(glm::vec2 screen);
    // The topmost element at the point, or null.
    GameObject* ElementAt(glm::vec2 screen);
    // Is the mouse pointer (which the first finger also drives) over an interface element?
    bool IsPointerOverElement();
    // Is the touch of this finger over an interface element? False for a finger that is not down.
    bool IsPointerOverElement(int fingerId);
    // The state of a finger's pointer while it is down, or null.
    const PointerEventData* Pointer(int fingerId) const;

    // Text entry: the focused field takes typed text (the window feeds it).
    InputField* FocusedField() const;
    void SetFocus(InputField* field);
    void TypeText(const std::string& text);
    void DeleteBackward();
    void SubmitFocused();

    // Canvases register themselves while enabled.
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);

private:
    // What a branch of the walk inherits from above.
    struct Inherited {
        bool Clipped = false;
        engine::Rect Clip;
        CanvasGroup::Branch Groups;
    };
    void Walk(GameObject& object, RectTransform* parentRect, const Canvas& canvas, const Inherited& above, std::vector<UiDrawItem>& items);
    void Press(PointerEventData& data);
    void Move(PointerEventData& data);
    void Release(PointerEventData& data, bool canceled);

    Engine& engine_;
    std::vector<Ref<Canvas>> canvases_;
    std::map<int, PointerEventData> pointers_;
    Ref<InputField> focused_;
};

}
