/*
 * Drives a scrollbar whose value runs from 0 at the first page to 1 at the last. Start prepares
 * the page positions, drag events record the pointer and the bar, and a release becomes either a
 * flick to a neighbour or a snap to the nearest page. Both run as sequences that move the bar a
 * little each frame. The id in moving_ lets a new drag or click stop the running one, so two never
 * pull the bar at once.
 */
#include "game/shop/ScroolHelper.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/reflect/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Scrollbar.h"

namespace game {
namespace {

// Pointer travel above which a release counts as a flick.
constexpr float kFlickPixels = 10.0f;
// Share of the remaining way a snap covers each frame.
constexpr float kSnapShare = 0.1f;

}

void ScroolHelper::Start() { StartSequence(Prepare()); }

engine::Sequence ScroolHelper::Prepare()
{
    // Until this wait is over pos is empty, so page moves are refused and a snap finds no page.
    co_await engine::WaitSeconds(0.02f);
    const int count = Content ? Content->ChildCount() : 0;
    pagesNum = count;
    pos.clear();
    // A single page has no spacing: it sits at 0 and every move is refused.
    distance = count > 1 ? 1.0f / static_cast<float>(count - 1) : 1.0f;
    // Three pages give a distance of 0.5 and the positions 0, 0.5 and 1.
    for (int i = 0; i < count; ++i)
        pos.push_back(distance * static_cast<float>(i));
    UpdatePageButtons(curentPage);
}

void ScroolHelper::OnBeginDrag(const engine::PointerEventData& data)
{
    if (engine::Scrollbar* bar = Bar())
        scrol_pos = bar->Value;
    StartPosition = data.Position;
    CurentPosMouse = data.Position;
    // A finger on the view takes over from any move still running.
    StopMoving();
}

void ScroolHelper::OnDrag(const engine::PointerEventData& data)
{
    // Where the finger was before this event: a release still moving fast shows as a flick.
    CurentPosMouse = data.Position - data.Delta;
}

void ScroolHelper::OnEndDrag(const engine::PointerEventData& data)
{
    if (engine::Scrollbar* bar = Bar())
        scrol_pos = bar->Value;
    StopMoving();
    ControllSwipe(data.Position);
}

void ScroolHelper::ControllSwipe(glm::vec2 pointer)
{
    if (glm::distance(pointer, CurentPosMouse) > kFlickPixels) {
        // Dragging to the right uncovers the page on the left, hence the previous page.
        if (pointer.x > CurentPosMouse.x)
            ClickBackword();
        else
            ClickNext();
        return;
    }
    moving_ = StartSequence(Snap());
}

// While a move runs, curentPage still holds the page it left, so a second click heads for the same
// neighbour and does not skip one.
void ScroolHelper::ClickNext()
{
    UpdatePageButtons(curentPage + 1);
    StopMoving();
    if (curentPage + 1 < static_cast<int>(pos.size()))
        moving_ = StartSequence(MoveTo(curentPage + 1));
}

void ScroolHelper::ClickBackword()
{
    UpdatePageButtons(curentPage - 1);
    StopMoving();
    if (curentPage - 1 >= 0 && !pos.empty())
        moving_ = StartSequence(MoveTo(curentPage - 1));
}

void ScroolHelper::MoveToPage(int page)
{
    if (page < 0 || page >= static_cast<int>(pos.size()))
        return;
    UpdatePageButtons(page);
    StopMoving();
    moving_ = StartSequence(MoveTo(page));
}

void ScroolHelper::UpdatePageButtons(int goPages)
{
    if (nextButton)
        nextButton->SetInteractable(goPages < pagesNum - 1);
    if (backButton)
        backButton->SetInteractable(goPages > 0);
}

engine::Sequence ScroolHelper::MoveTo(int page)
{
    const float target = pos[static_cast<std::size_t>(page)];
    const float share = std::clamp(SpeedMoveNext, 0.0f, 1.0f);
    // Eases towards the target: with a share of 0.2, going from 0 to 0.5 sets 0.1, then 0.18, then
    // 0.244. The steps shrink and would not land exactly, so the last 0.001 is jumped. The page
    // changes only on arrival.
    while (engine::Scrollbar* bar = Bar()) {
        const float value = bar->Value + share * (target - bar->Value);
        if (std::abs(value - target) < 0.001f) {
            bar->SetValue(target);
            ChangePage(page);
            co_return;
        }
        bar->SetValue(value);
        co_await engine::EndOfFrame();
    }
}

engine::Sequence ScroolHelper::Snap()
{
    // Each page owns half a distance on either side of its position. With three pages, a release
    // at 0.6 lies between 0.25 and 0.75 and so belongs to page 1. The value saved at release is
    // used, not the moving one, so the target is fixed.
    const auto window = std::find_if(pos.begin(), pos.end(), [this](float at) {
        return at - distance / 2.0f < scrol_pos && scrol_pos < at + distance / 2.0f;
    });
    if (window == pos.end())
        co_return;
    const int page = static_cast<int>(window - pos.begin());
    const float target = *window;
    while (engine::Scrollbar* bar = Bar()) {
        bar->SetValue(bar->Value + kSnapShare * (target - bar->Value));
        // Unlike MoveTo, a snap announces the page on its first step, before the bar has arrived.
        if (page != curentPage) {
            ChangePage(page);
            UpdatePageButtons(page);
        }
        if (std::abs(bar->Value - target) < 0.0005f) {
            bar->SetValue(target);
            co_return;
        }
        co_await engine::EndOfFrame();
    }
}

// moving_ keeps its id after a sequence ends by itself, so a non-zero id alone does not prove
// movement.
bool ScroolHelper::IsMoving() const { return moving_ != 0 && IsSequenceRunning(moving_); }

engine::Scrollbar* ScroolHelper::Bar() const { return _Scroolbar ? _Scroolbar->GetComponent<engine::Scrollbar>() : nullptr; }

void ScroolHelper::StopMoving()
{
    if (moving_ != 0)
        StopSequence(moving_);
    moving_ = 0;
}

void ScroolHelper::ChangePage(int page)
{
    if (page == curentPage)
        return;
    // Stored before raising, so listeners that read curentPage see the new page.
    curentPage = page;
    PageChanged.Raise(page);
}

void ScroolHelper::Register(engine::Registry& registry)
{
    registry.Component<ScroolHelper>("ScroolHelper")
        .Field("_Scroolbar", &ScroolHelper::_Scroolbar)
        .Field("Content", &ScroolHelper::Content)
        .Field("SpeedMoveNext", &ScroolHelper::SpeedMoveNext)
        .Field("curentPage", &ScroolHelper::curentPage)
        .Field("nextButton", &ScroolHelper::nextButton)
        .Field("backButton", &ScroolHelper::backButton)
        .Method("ClickNext", &ScroolHelper::ClickNext)
        .Method("ClickBackword", &ScroolHelper::ClickBackword)
        .Method("MoveToPage", &ScroolHelper::MoveToPage)
        .Method("UpdatePageButtons", &ScroolHelper::UpdatePageButtons);
}

}
