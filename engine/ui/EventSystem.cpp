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
    const std::vector<Input::PointerEvent> events = Engine::Get().GetInput().Events();
    for (const Input::PointerEvent& e : events) {
        switch (e.kind) {
            case Input::PointerEventKind::Down: Press(e.position); break;
            case Input::PointerEventKind::Move: Move(e.position); break;
            case Input::PointerEventKind::Up: Release(e.position); break;
        }
    }
}

void EventSystem::Press(Vec2 position) {
    if (pressed_) Release(data_.position);  // a lost release ends the earlier press first
    Node* target = ObjectAt(position);
    data_ = {};
    data_.position = data_.pressPosition = position;
    data_.pointerCurrentRaycast = NodeRef(target);
    Hover(target);
    Node* press = ReceiverNode<IPointerDownHandler>(target);
    Send<IPointerDownHandler>(press, [this](IPointerDownHandler& r) { r.OnPointerDown(data_); });
    if (!press) press = ReceiverNode<IPointerClickHandler>(target);
    data_.pointerPress = NodeRef(press);
    data_.pointerDrag = NodeRef(ReceiverNode<IDragHandler>(target));
    pressed_ = true;
    clickable_ = true;
}

void EventSystem::Move(Vec2 position) {
    data_.delta = position - data_.position;
    data_.position = position;
    Node* target = ObjectAt(position);
    data_.pointerCurrentRaycast = NodeRef(target);
    Hover(target);
    Node* drag = data_.pointerDrag.Get();
    if (!pressed_ || !drag) return;
    const Vec2 moved = position - data_.pressPosition;
    if (!data_.dragging && std::hypot(moved.x, moved.y) >= dragThreshold) {
        data_.dragging = true;
        clickable_ = false;
        if (Node* press = data_.pointerPress.Get(); press && press != drag) {
            Send<IPointerUpHandler>(press, [this](IPointerUpHandler& r) { r.OnPointerUp(data_); });
            data_.pointerPress = {};
        }
        Send<IBeginDragHandler>(drag, [this](IBeginDragHandler& r) { r.OnBeginDrag(data_); });
    }
    if (data_.dragging && (drag = data_.pointerDrag.Get()))
        Send<IDragHandler>(drag, [this](IDragHandler& r) { r.OnDrag(data_); });
}

void EventSystem::Release(Vec2 position) {
    if (!pressed_) return Move(position);
    if (position != data_.position) Move(position);
    Node* target = ObjectAt(position);
    data_.pointerCurrentRaycast = NodeRef(target);
    pressed_ = false;
    Node* press = data_.pointerPress.Get();
    Send<IPointerUpHandler>(press, [this](IPointerUpHandler& r) { r.OnPointerUp(data_); });
    if (clickable_ && press && press == ReceiverNode<IPointerClickHandler>(target))
        Send<IPointerClickHandler>(press, [this](IPointerClickHandler& r) { r.OnPointerClick(data_); });
    if (Node* drag = data_.pointerDrag.Get(); drag && data_.dragging)
        Send<IEndDragHandler>(drag, [this](IEndDragHandler& r) { r.OnEndDrag(data_); });
    data_.dragging = false;
    data_.pointerPress = {};
    data_.pointerDrag = {};
}

void EventSystem::Hover(Node* target) {
    Node* old = hovered_.Get();
    if (old == target) return;
    hovered_ = NodeRef(target);
    for (Node* n = old; n && !IsOnPath(n, target); n = n->Parent())
        SendAll<IPointerExitHandler>(n, [this](IPointerExitHandler& r) { r.OnPointerExit(data_); });
    for (Node* n = target; n && !IsOnPath(n, old); n = n->Parent())
        SendAll<IPointerEnterHandler>(n, [this](IPointerEnterHandler& r) { r.OnPointerEnter(data_); });
}

}  // namespace eng
