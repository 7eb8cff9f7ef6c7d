/*
 * Turns queued press, move and release events into handler calls on nodes. ProcessEvents feeds
 * them in order to Press, Move and Release, which find the topmost widget, update the hover and
 * search upwards for the nearest receiver. data_ carries one gesture from press to release.
 * Enabled systems share a static list, and only its last entry processes input.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace eng {
namespace {

std::vector<EventSystem*>& EnabledSystems() {
    static std::vector<EventSystem*> systems;
    return systems;
}

// Inactive or disabled receivers are passed over, so an upward search goes on to the parent.
template <typename I>
I* ReceiverOn(const Node* node) {
    for (const auto& c : node->Components())
        if (auto* r = dynamic_cast<I*>(c.get()); r && c->IsActiveAndEnabled()) return r;
    return nullptr;
}

// The first object, from `from` up to the root, with an enabled receiver of kind I.
template <typename I>
Node* ReceiverNode(Node* from) {
    for (Node* n = from; n; n = n->Parent())
        if (ReceiverOn<I>(n)) return n;
    return nullptr;
}

// Hands the event to the first receiver of kind I on `node` itself; false when it has none.
template <typename I, typename Call>
bool Send(Node* node, Call&& call) {
    if (!node) return false;
    I* receiver = ReceiverOn<I>(node);
    if (receiver) call(*receiver);
    return receiver != nullptr;
}

// Every receiver of kind I on the node (enter and exit reach all of them).
template <typename I, typename Call>
void SendAll(Node* node, Call&& call) {
    // References are gathered before any call, because a handler may add or remove components and
    // so disturb the node's list; each is checked again just before its turn.
    std::vector<CompRef<Component>> receivers;
    for (const auto& c : node->Components())
        if (dynamic_cast<I*>(c.get())) receivers.emplace_back(c.get());
    for (const auto& ref : receivers)
        if (Component* c = ref.Get(); c && c->IsActiveAndEnabled()) call(*dynamic_cast<I*>(c));
}

bool IsOnPath(const Node* node, const Node* leaf) {
    for (const Node* n = leaf; n; n = n->Parent())
        if (n == node) return true;
    return false;
}

}  // namespace

EventSystem* EventSystem::Current() { return EnabledSystems().empty() ? nullptr : EnabledSystems().back(); }

void EventSystem::OnEnable() {
    // The system enabled last becomes current; when it is disabled, the one before it in the list
    // takes over.
    EnabledSystems().push_back(this);
    hook_ = Engine::Get().AddHook(FramePhase::Input, [this] { ProcessEvents(); });
}

void EventSystem::OnDisable() {
    std::erase(EnabledSystems(), this);
    if (Engine::Exists()) Engine::Get().RemoveHook(hook_);
    pressed_ = false;
    data_ = {};
    hovered_ = {};
}

std::vector<Graphic*> EventSystem::RaycastAll(Vec2 screen) {
    std::vector<Graphic*> graphics = Graphic::InDrawOrder();
    // Draw order runs back to front, so reversing it puts the topmost widget first.
    std::reverse(graphics.begin(), graphics.end());
    std::erase_if(graphics, [screen](const Graphic* g) { return !g->CatchesPointer() || !g->ContainsScreenPoint(screen); });
    return graphics;
}

Node* EventSystem::ObjectAt(Vec2 screen) {
    const std::vector<Graphic*> hits = RaycastAll(screen);
    return hits.empty() ? nullptr : hits.front()->GetNode();
}

Node* EventSystem::ObjectUnderPointer() const { return ObjectAt(Engine::Get().GetInput().PointerPosition()); }

void EventSystem::ProcessEvents() {
    if (Current() != this) return;  // only one system turns the pointer into widget events
    const std::vector<Input::PointerEvent> events = Engine::Get().GetInput().Events();
    for (const Input::PointerEvent& e : events) {
        switch (e.kind) {
            case Input::PointerEventKind::Down: Press(e.position); break;
            case Input::PointerEventKind::Move: Move(e.position); break;
            case Input::PointerEventKind::Up: Release(e.position); break;
        }
    }
}

// Handlers may destroy objects at once, so every object is looked up again through its
// handle after a handler ran.
void EventSystem::Press(Vec2 position) {
    if (pressed_) Release(data_.position);  // a lost release ends the earlier press first
    data_ = {};
    data_.position = data_.pressPosition = position;
    data_.pointerCurrentRaycast = NodeRef(ObjectAt(position));
    Hover(data_.pointerCurrentRaycast.Get());
    const NodeRef press(ReceiverNode<IPointerDownHandler>(data_.ObjectUnderPointer()));
    Send<IPointerDownHandler>(press.Get(), [this](IPointerDownHandler& r) { r.OnPointerDown(data_); });
    Node* target = data_.ObjectUnderPointer();
    // Without a down receiver the nearest click receiver becomes the pressed object, so it can
    // still get the click, and an up call if it handles one.
    data_.pointerPress = press ? press : NodeRef(ReceiverNode<IPointerClickHandler>(target));
    data_.pointerDrag = NodeRef(ReceiverNode<IDragHandler>(target));
    pressed_ = true;
    clickable_ = true;
}

void EventSystem::Move(Vec2 position) {
    data_.delta = position - data_.position;
    data_.position = position;
    data_.pointerCurrentRaycast = NodeRef(ObjectAt(position));
    Hover(data_.pointerCurrentRaycast.Get());
    if (!pressed_ || !data_.pointerDrag) return;
    const Vec2 moved = position - data_.pressPosition;
    // Measured from the press point, not from the last move: with a threshold of 10, an offset of
    // (6, 8) has length 10 and starts the drag.
    if (!data_.dragging && std::hypot(moved.x, moved.y) >= dragThreshold) {
        data_.dragging = true;
        clickable_ = false;
        // When the drag belongs to another object, the pressed one gets its up call now; clearing
        // pointerPress keeps Release from sending a second one.
        if (data_.pointerPress && data_.pointerPress != data_.pointerDrag) {
            Send<IPointerUpHandler>(data_.pointerPress.Get(), [this](IPointerUpHandler& r) { r.OnPointerUp(data_); });
            data_.pointerPress = {};
        }
        Send<IBeginDragHandler>(data_.pointerDrag.Get(), [this](IBeginDragHandler& r) { r.OnBeginDrag(data_); });
    }
    if (data_.dragging) Send<IDragHandler>(data_.pointerDrag.Get(), [this](IDragHandler& r) { r.OnDrag(data_); });
}

void EventSystem::Release(Vec2 position) {
    if (!pressed_) return Move(position);
    // A release away from the last known position first counts as a move, so it can still start a
    // drag and cancel the click.
    if (position != data_.position) Move(position);
    data_.pointerCurrentRaycast = NodeRef(ObjectAt(position));
    pressed_ = false;
    Send<IPointerUpHandler>(data_.pointerPress.Get(), [this](IPointerUpHandler& r) { r.OnPointerUp(data_); });
    Node* press = data_.pointerPress.Get();
    // The nearest click receiver under the release point must be the pressed object itself;
    // releasing over a child without a click receiver still counts, as the search climbs to the
    // parent.
    if (clickable_ && press && press == ReceiverNode<IPointerClickHandler>(data_.ObjectUnderPointer()))
        Send<IPointerClickHandler>(press, [this](IPointerClickHandler& r) { r.OnPointerClick(data_); });
    // data_.dragging stays true until OnEndDrag has returned.
    if (data_.dragging) Send<IEndDragHandler>(data_.pointerDrag.Get(), [this](IEndDragHandler& r) { r.OnEndDrag(data_); });
    data_.dragging = false;
    data_.pointerPress = {};
    data_.pointerDrag = {};
}

void EventSystem::Hover(Node* target) {
    Node* old = hovered_.Get();
    if (old == target) return;
    hovered_ = NodeRef(target);
    // Both lists are built before any handler runs, while old and target are still valid. Shared
    // ancestors are left out: going from button A to button B in panel P exits A and enters B, and
    // P hears nothing. With a null target the whole old chain exits.
    std::vector<NodeRef> exits, enters;
    for (Node* n = old; n && !IsOnPath(n, target); n = n->Parent()) exits.emplace_back(n);
    for (Node* n = target; n && !IsOnPath(n, old); n = n->Parent()) enters.emplace_back(n);
    for (const NodeRef& n : exits)
        if (n) SendAll<IPointerExitHandler>(n.Get(), [this](IPointerExitHandler& r) { r.OnPointerExit(data_); });
    for (const NodeRef& n : enters)
        if (n) SendAll<IPointerEnterHandler>(n.Get(), [this](IPointerEnterHandler& r) { r.OnPointerEnter(data_); });
}

}  // namespace eng
