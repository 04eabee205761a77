/*
 * Turns the registered canvases into one ordered draw list, answers what lies under a screen point
 * by reading that list backwards, and drives pointer events from the touches. DrawList lays out
 * parents before children while it walks, so each query works on the current layout. LateFrame
 * keeps one state per finger: Press picks the receivers by climbing from the hovered element to
 * the nearest object with a matching handler, and Move and Release then send to those. Typed text
 * goes to the one focused field, if there is one.
 */
#include "platform/ui/UiSystem.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectMask.h"

namespace engine {
namespace {

// Returns Refs instead of raw pointers so that SendTo can notice a handler that went away while an
// earlier one was being called.
template <class Handler>
std::vector<Ref<Handler>> HandlersOn(GameObject& object)
{
    std::vector<Ref<Handler>> found;
    for (const auto& component : object.Components())
        if (Handler* handler = dynamic_cast<Handler*>(component.get()); handler && component->IsActiveAndEnabled())
            found.push_back(Ref<Handler>(handler));
    return found;
}

// The first object from here up through the parents with a handler of this kind.
template <class Handler>
GameObject* FindHandlerObject(GameObject* from)
{
    for (Transform* at = from ? &from->GetTransform() : nullptr; at; at = at->Parent())
        if (!HandlersOn<Handler>(at->Owner()).empty())
            return &at->Owner();
    return nullptr;
}

// Handlers are collected first: one of them may remove or disable the others.
template <class Handler, class Call>
void SendTo(GameObject* object, Call call)
{
    if (!object)
        return;
    for (const Ref<Handler>& handler : HandlersOn<Handler>(*object))
        if (Handler* live = handler.Get())
            call(*live);
}

// The outer max keeps the result from turning inside out when the two do not meet: 0..10 and
// 20..30 give 20..20, an empty span, not 20..10.
Rect Intersect(const Rect& a, const Rect& b) { return {glm::max(a.Min, b.Min), glm::max(glm::max(a.Min, b.Min), glm::min(a.Max, b.Max))}; }

}

UiSystem* UiSystem::Current() { return Engine::HasCurrent() ? Engine::Current().GetSystem<UiSystem>() : nullptr; }

// ---- layout and hit testing ----

void UiSystem::AddCanvas(Canvas& canvas)
{
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end())
        canvases_.push_back(Ref<Canvas>(&canvas));
}

void UiSystem::RemoveCanvas(Canvas& canvas) { std::erase(canvases_, &canvas); }

std::vector<UiDrawItem> UiSystem::DrawList()
{
    // Refs that no longer hold a canvas have to go first, because the loop below dereferences each
    // one unchecked.
    std::erase(canvases_, nullptr);
    std::vector<Canvas*> roots;
    // Only roots start a walk. A canvas nested under one is reached as an ordinary child and its
    // graphics carry the root's SortOrder.
    for (const Ref<Canvas>& canvas : canvases_)
        if (canvas->IsRoot() && canvas->IsActiveAndEnabled())
            roots.push_back(canvas.Get());
    // Stable, so canvases with equal SortOrder stay in the order they were registered.
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) { return a->SortOrder < b->SortOrder; });
    std::vector<UiDrawItem> items;
    for (Canvas* canvas : roots) {
        Inherited top;
        // Walk applies the groups on the canvas object itself, so the starting values come from
        // its parent; starting at the canvas would count its own groups twice.
        if (const Transform* parent = canvas->GetTransform().Parent())
            top.Groups = {CanvasGroup::AlphaOf(parent->Owner()), CanvasGroup::BlocksRaycastsOf(parent->Owner())};
        Walk(canvas->Object(), nullptr, *canvas, top, items);
    }
    return items;
}

void UiSystem::Walk(GameObject& object, RectTransform* parentRect, const Canvas& canvas, const Inherited& above, std::vector<UiDrawItem>& items)
{
    if (!object.ActiveSelf() || object.IsDestroyed())
        return;
    RectTransform* rect = object.GetComponent<RectTransform>();
    Inherited here = above;
    here.Groups = CanvasGroup::Below(object, above.Groups);
    if (rect) {
        // Must happen before the children are visited, since they are laid out against this
        // rectangle.
        rect->SyncWithParent(parentRect);
        object.ForEachComponent<Graphic>([&](Graphic& graphic) {
            if (graphic.Enabled())
                items.push_back({&graphic, rect, canvas.SortOrder, here.Clipped, here.Clip, here.Groups});
        });
    }
    // Comes after this object's graphics were added, so a mask clips its descendants but not its
    // own graphic. Nested masks narrow each other: 0..100 around 60..140 leaves 60..100.
    if (const RectMask* mask = object.GetComponent<RectMask>(); mask && rect && mask->Enabled()) {
        const Rect own = rect->ScreenRect();
        here.Clip = above.Clipped ? Intersect(above.Clip, own) : own;
        here.Clipped = true;
    }
    // An object without a RectTransform passes its parent's on, so its children are laid out
    // against the nearest rectangle above them.
    for (Transform* child : object.GetTransform().Children())
        Walk(child->Owner(), rect ? rect : parentRect, canvas, here, items);
}

std::vector<UiHit> UiSystem::RaycastAll(glm::vec2 screen)
{
    std::vector<UiDrawItem> items = DrawList();
    std::vector<UiHit> hits;
    // Walked from the back because later items draw on top; the stable sort below then keeps the
    // topmost first among equal sort orders.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        Graphic& graphic = *it->Element;
        GameObject& object = graphic.Object();
        const Canvas* canvas = object.GetComponentInParent<Canvas>();
        if (!graphic.RaycastTarget || (it->Clipped && !it->Clip.Contains(screen)))
            continue;
        // The mask holds one bit per layer: an object on layer 5 is tested against bit value 32.
        if (canvas && !(canvas->RaycastLayerMask & (1 << object.Layer())))
            continue;
        if (!it->Groups.BlocksRaycasts || !it->Rect->ContainsScreenPoint(screen))
            continue;
        hits.push_back({&object, &graphic, object.Layer(), it->SortOrder});
    }
    // Drawing order is already back to front within a canvas; sort orders decide across canvases.
    std::stable_sort(hits.begin(), hits.end(), [](const UiHit& a, const UiHit& b) { return a.SortOrder > b.SortOrder; });
    return hits;
}

GameObject* UiSystem::ElementAt(glm::vec2 screen)
{
    const std::vector<UiHit> hits = RaycastAll(screen);
    return hits.empty() ? nullptr : hits.front().Object;
}

bool UiSystem::IsPointerOverElement() { return ElementAt(engine_.GetInput().Pointer()) != nullptr; }

bool UiSystem::IsPointerOverElement(int fingerId)
{
    for (const Touch& touch : engine_.GetInput().Touches())
        if (touch.FingerId == fingerId)
            return ElementAt(touch.Position) != nullptr;
    return false;
}

// The result points into the map, so it holds only until the finger's entry is erased, on release
// or scene unload; do not store it.
const PointerEventData* UiSystem::Pointer(int fingerId) const
{
    auto found = pointers_.find(fingerId);
    return found == pointers_.end() ? nullptr : &found->second;
}

// ---- pointer events ----

void UiSystem::LateFrame()
{
    const std::vector<Touch> touches = engine_.GetInput().Touches();
    // Forgetting fingers that are no longer reported makes a later touch with the same id count as
    // a fresh press.
    std::erase_if(pointers_, [&](const auto& entry) {
        return std::none_of(touches.begin(), touches.end(), [&](const Touch& touch) { return touch.FingerId == entry.first; });
    });
    for (const Touch& touch : touches) {
        const bool fresh = !pointers_.count(touch.FingerId);
        PointerEventData& data = pointers_[touch.FingerId];
        data.PointerId = touch.FingerId;
        // A new entry has no earlier position to measure from, so its first delta is zero.
        data.Delta = fresh ? glm::vec2(0.0f) : touch.Position - data.Position;
        data.Position = touch.Position;
        data.Hovered = ElementAt(touch.Position);
        if (fresh)
            Press(data);
        else
            Move(data);
        // Checked after Press as well as Move, so a touch that is first seen already ended still
        // gets its press, release and click in one frame.
        if (touch.Phase == TouchPhase::Ended || touch.Phase == TouchPhase::Canceled) {
            Release(data, touch.Phase == TouchPhase::Canceled);
            pointers_.erase(touch.FingerId);
        }
    }
}

void UiSystem::Press(PointerEventData& data)
{
    data.PressPosition = data.Position;
    data.Dragging = false;
    data.EligibleForClick = true;
    GameObject* hovered = data.Hovered.Get();
    // Press handlers take precedence; an object that handles only clicks is looked for when none
    // is found, so that Release has something to click.
    GameObject* pressed = FindHandlerObject<IPointerDownHandler>(hovered);
    if (!pressed)
        pressed = FindHandlerObject<IPointerClickHandler>(hovered);
    data.Pressed = pressed;
    // Looked up separately from the pressed object: a button inside a ScrollRect gets the press
    // while the ScrollRect stands ready to take the drag.
    data.Dragged = FindHandlerObject<IDragHandler>(hovered);
    // A press that lands anywhere but on the focused field ends its text entry.
    if (InputField* field = focused_.Get(); field && (!pressed || &field->Object() != pressed))
        field->Unfocus();
    SendTo<IPointerDownHandler>(pressed, [&](IPointerDownHandler& handler) { handler.OnPointerDown(data); });
}

void UiSystem::Move(PointerEventData& data)
{
    GameObject* dragged = data.Dragged.Get();
    // Measured from the press position, not from the last frame, so slow movement adds up. With a
    // threshold of 10, a press at (100, 100) becomes a drag at (106, 108).
    if (dragged && !data.Dragging && glm::distance(data.Position, data.PressPosition) >= DragThreshold) {
        data.Dragging = true;
        SendTo<IBeginDragHandler>(dragged, [&](IBeginDragHandler& handler) { handler.OnBeginDrag(data); });
        // The drag takes the pointer over: whatever was pressed lets go and will not be clicked.
        if (GameObject* pressed = data.Pressed.Get(); pressed && pressed != dragged) {
            SendTo<IPointerUpHandler>(pressed, [&](IPointerUpHandler& handler) { handler.OnPointerUp(data); });
            data.EligibleForClick = false;
            data.Pressed = nullptr;
        }
    }
    // Also runs in the frame the drag begins, so OnBeginDrag is followed at once by the first
    // OnDrag.
    if (data.Dragging && data.Delta != glm::vec2(0.0f))
        SendTo<IDragHandler>(data.Dragged.Get(), [&](IDragHandler& handler) { handler.OnDrag(data); });
}

void UiSystem::Release(PointerEventData& data, bool canceled)
{
    GameObject* pressed = data.Pressed.Get();
    SendTo<IPointerUpHandler>(pressed, [&](IPointerUpHandler& handler) { handler.OnPointerUp(data); });
    // A click needs the finger to lift over the object it pressed, or over a child whose nearest
    // click handler is that object.
    if (!canceled && data.EligibleForClick && pressed && FindHandlerObject<IPointerClickHandler>(data.Hovered.Get()) == pressed)
        SendTo<IPointerClickHandler>(pressed, [&](IPointerClickHandler& handler) { handler.OnPointerClick(data); });
    if (data.Dragging)
        SendTo<IEndDragHandler>(data.Dragged.Get(), [&](IEndDragHandler& handler) { handler.OnEndDrag(data); });
    data.Dragging = false;
}

void UiSystem::BeforeSceneUnload()
{
    // Both hold on to objects of the scene that is going away. A finger still down afterwards is
    // treated as a new press.
    pointers_.clear();
    focused_ = nullptr;
}

// ---- text entry ----

InputField* UiSystem::FocusedField() const { return focused_.Get(); }

void UiSystem::SetFocus(InputField* field)
{
    InputField* previous = focused_.Get();
    // Stored before the old field is told, so FocusedField already answers with the new one while
    // Unfocus runs.
    focused_ = field;
    if (previous && previous != field)
        previous->Unfocus();
    if (field)
        field->Focus();
}

void UiSystem::TypeText(const std::string& text)
{
    if (InputField* field = focused_.Get())
        field->Append(text);
}

void UiSystem::DeleteBackward()
{
    if (InputField* field = focused_.Get())
        field->DeleteBackward();
}

void UiSystem::SubmitFocused()
{
    if (InputField* field = focused_.Get())
        field->Submit();
}

}
