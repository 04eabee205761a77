#pragma once
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Component.h"
#include "platform/core/Notification.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerEvent.h"

namespace engine {
class Button;
class GameObject;
class Registry;
class Scrollbar;
class Transform;
}

namespace game {

// Pages a horizontal scroll view: after a drag it snaps to the page under the bar's value, after
// a flick it moves to the next or previous page, easing in a share of the way every frame.
class ScroolHelper : public engine::Component,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
public:
    engine::Ref<engine::GameObject> _Scroolbar;
    engine::Ref<engine::Transform> Content;
    float SpeedMoveNext = 0.2f;
    int curentPage = 0;
    // Raised with the new page index.
    engine::Notification<int> PageChanged;
    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::Button> backButton;
    int pagesNum = 0;

    void Start() override;
    void OnBeginDrag(const engine::PointerEventData& data) override;
    void OnDrag(const engine::PointerEventData& data) override;
    void OnEndDrag(const engine::PointerEventData& data) override;

    void ClickNext();
    void ClickBackword();
    // Moves to a page (a tab pressed); out-of-range pages do nothing.
    void MoveToPage(int page);
    void UpdatePageButtons(int goPages);
    void ControllSwipe(glm::vec2 pointer);

    // Page positions on the bar, once prepared (0.02 s after start).
    const std::vector<float>& Positions() const { return pos; }
    bool IsMoving() const;

    static void Register(engine::Registry& registry);

private:
    engine::Sequence Prepare();
    engine::Sequence MoveTo(int page);
    engine::Sequence Snap();
    engine::Scrollbar* Bar() const;
    void StopMoving();
    void ChangePage(int page);

    std::vector<float> pos;
    float distance = 1.0f;
    float scrol_pos = 0.0f;
    glm::vec2 StartPosition{0.0f};
    glm::vec2 CurentPosMouse{0.0f};
    engine::SequenceId moving_ = 0;
};

}
