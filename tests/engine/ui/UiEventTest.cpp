/*
 * Checks which widget a pointer event reaches, in what order the events arrive, and that handlers
 * may change or destroy widgets while events are being delivered. Most widgets carry a Recorder,
 * which appends a line per event to the fixture's event list, and the tests compare that list with
 * the expected sequence. Image is what makes a widget catch the pointer here; a widget with an
 * Image but no Recorder still catches it and leaves no line. Several inputs can be queued before
 * one engine step, which then handles them in order.
 */
#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"

namespace {

using eng::Node;
using eng::PointerEventData;

// Writes every pointer event it receives as "node:event" (drag events with the position and
// the tag of the object under the pointer).
class Recorder : public eng::Component,
                 public eng::IPointerDownHandler,
                 public eng::IPointerUpHandler,
                 public eng::IPointerClickHandler,
                 public eng::IPointerEnterHandler,
                 public eng::IPointerExitHandler,
                 public eng::IBeginDragHandler,
                 public eng::IDragHandler,
                 public eng::IEndDragHandler {
    ENG_COMPONENT(Recorder)
public:
    // The list is borrowed, so it has to outlive the component.
    explicit Recorder(std::vector<std::string>* out) : out_(out) {}
    void OnPointerDown(const PointerEventData&) override { Note("down"); }
    void OnPointerUp(const PointerEventData&) override { Note("up"); }
    void OnPointerClick(const PointerEventData&) override { Note("click"); }
    void OnPointerEnter(const PointerEventData&) override { Note("enter"); }
    void OnPointerExit(const PointerEventData&) override { Note("exit"); }
    void OnBeginDrag(const PointerEventData& d) override { Note("begin", &d); }
    void OnDrag(const PointerEventData& d) override { Note("drag", &d); }
    void OnEndDrag(const PointerEventData& d) override { Note("end", &d); }

private:
    // Only the drag handlers pass event data. A drag at the canvas point (300, 0) over a node
    // tagged SingleItem gives "card:drag@840,960/SingleItem"; with nothing under the pointer the
    // tag part reads "none". Coordinates are cut to whole numbers.
    void Note(const std::string& what, const PointerEventData* d = nullptr) {
        std::string line = GetNode()->Name() + ":" + what;
        if (d) {
            const Node* under = d->ObjectUnderPointer();
            line += "@" + std::to_string(int(d->position.x)) + "," + std::to_string(int(d->position.y)) + "/" +
                    (under ? under->Tag() : "none");
        }
        out_->push_back(line);
    }
    std::vector<std::string>* out_;
};

class UiEvents : public uitest::UiTest {
protected:
    // The Image makes the node catch the pointer and the Recorder logs what it gets. Tests that
    // need a silent widget call Widget directly and add only the Image.
    Node* Target(const std::string& name, float x, float y, float w, float h, Node* parent = nullptr) {
        Node* n = Widget(name, x, y, w, h, parent);
        n->AddComponent<eng::Image>();
        n->AddComponent<Recorder>(&events);
        return n;
    }
    // Keeps the names of the pressed nodes in order, cutting each entry at its first colon, so a
    // node name must not contain one.
    std::vector<std::string> Downs() {
        std::vector<std::string> downs;
        for (const auto& e : events)
            if (e.ends_with(":down")) downs.push_back(e.substr(0, e.find(':')));
        return downs;
    }
};

TEST_F(UiEvents, TheTopmostTargetInDrawOrderTakesThePress) {
    Target("back", 0, 0, 400, 400);
    Target("front", 50, 0, 200, 200);  // later sibling: drawn over "back"
    Tap(0, 0);
    // "front" covers x from -50 to 150, so this point lies on "back" alone, which reaches from
    // -200 to 200.
    Tap(-150, 0);
    EXPECT_EQ(Downs(), (std::vector<std::string>{"front", "back"}));
}

TEST_F(UiEvents, WhatKeepsAWidgetFromThePointer) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas in the table cannot capture anything and work
        // only on the node they are given.
        void (*blockFront)(Node* front);
        const char* expected;
    };
    const Case cases[] = {
        {"nothing", [](Node*) {}, "front"},
        {"not a raycast target", [](Node* f) { f->GetComponent<eng::Image>()->raycastTarget = false; }, "back"},
        {"group lets touches through",
         [](Node* f) { f->AddComponent<eng::CanvasGroup>()->blocksRaycasts = false; }, "back"},
        {"transparent but still a target", [](Node* f) { f->GetComponent<eng::Image>()->SetColor(eng::Color::Clear()); }, "front"},
        {"inactive", [](Node* f) { f->SetActive(false); }, "back"},
        {"own canvas without a raycaster", [](Node* f) { f->AddComponent<eng::Canvas>(); }, "back"},
        {"own canvas with a raycaster",
         [](Node* f) {
             f->AddComponent<eng::Canvas>();
             // A nested canvas takes its widgets out of the outer raycaster's reach, so it needs a
             // raycaster of its own to receive touches. Without one, or with it disabled, the
             // press falls through to "back".
             f->AddComponent<eng::GraphicRaycaster>();
         },
         "front"},
        {"own canvas whose raycaster was taken off again",
         [](Node* f) {
             f->AddComponent<eng::Canvas>();
             f->AddComponent<eng::GraphicRaycaster>()->SetEnabled(false);
         },
         "back"},
        {"canvas taken off again: the outer canvas's rule holds",
         [](Node* f) { f->AddComponent<eng::Canvas>()->SetEnabled(false); }, "front"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log is emptied for each case and both nodes are destroyed at its end, so exactly one
        // press is compared and no earlier widget can catch it.
        events.clear();
        Node* back = Target("back", 0, 0, 400, 400);
        Node* front = Target("front", 0, 0, 200, 200);
        c.blockFront(front);
        Tap(0, 0);
        EXPECT_EQ(Downs(), std::vector<std::string>{c.expected});
        Node::DestroyImmediate(back);
        Node::DestroyImmediate(front);
    }
}

TEST_F(UiEvents, ACanvasThatSortsHigherWinsOverLaterSiblings) {
    Node* lifted = Target("lifted", 0, 0, 200, 200);
    Target("cover", 0, 0, 1080, 1920);
    auto* canvas = lifted->AddComponent<eng::Canvas>();
    lifted->AddComponent<eng::GraphicRaycaster>();
    // "cover" is a later sibling and spans the whole screen, so without its own sorting "lifted"
    // would never get the press.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayerName("Front");
    canvas->SetSortingOrder(3);
    Tap(0, 0);
    // Removing the canvas at run time puts the widget back under the cover.
    Node::DestroyImmediate(lifted);
    Node* plain = Target("plain", 0, 0, 200, 200);
    // As the newest sibling "plain" would lie on top of "cover"; moved to the front of the list it
    // is drawn first and lies beneath, so the second press goes to "cover".
    plain->SetAsFirstSibling();
    Tap(0, 0);
    EXPECT_EQ(Downs(), (std::vector<std::string>{"lifted", "cover"}));
}

TEST_F(UiEvents, CanvasSortingDecidesWhatIsDrawnOnTop) {
    Node* lifted = Widget("lifted", 0, 0, 200, 200);
    lifted->AddComponent<eng::Image>()->SetColor(eng::Color::Red());
    Widget("cover", 0, 0, 400, 400)->AddComponent<eng::Image>()->SetColor(eng::Color::Blue());
    EXPECT_EQ(PixelAt(0, 0), 0x0000FFFFu);
    // Adding the canvas with order 1 lifts the red square over its later blue sibling, and
    // disabling it restores sibling order. The expected values are RGBA: 0x0000FFFF is opaque
    // blue, 0xFF0000FF opaque red.
    auto* canvas = lifted->AddComponent<eng::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(1);
    EXPECT_EQ(PixelAt(0, 0), 0xFF0000FFu);
    lifted->GetComponent<eng::Canvas>()->SetEnabled(false);
    EXPECT_EQ(PixelAt(0, 0), 0x0000FFFFu);
}

TEST_F(UiEvents, AFullScreenBlockerSwallowsTouches) {
    Target("button", 0, 0, 200, 200);
    // Fully transparent, yet still a raycast target. It has no handler at all, and the press is
    // still not passed on to the button beneath.
    Widget("blocker", 0, 0, 1080, 1920)->AddComponent<eng::Image>()->SetColor(eng::Color::Clear());
    Tap(0, 0);
    EXPECT_TRUE(Downs().empty());
    EXPECT_EQ(eng::EventSystem::ObjectAt(Screen(0, 0))->Name(), "blocker");
}

TEST_F(UiEvents, ADragReportsPositionsAndTheTagUnderThePointerAndCancelsTheClick) {
    Node* card = Target("card", -300, 0, 100, 100);
    Node* role = Widget("role", 300, 0, 200, 200);
    role->AddComponent<eng::Image>();
    role->SetTag("SingleItem");
    auto& input = engine->GetInput();
    input.PushDown(Screen(-300, 0));
    input.PushMove(Screen(-295, 0));  // under the drag threshold
    engine.Step();
    // The card stops catching the pointer while it is dragged, so the role can be found.
    card->GetComponent<eng::Image>()->raycastTarget = false;
    // The card no longer catches the pointer, so it gets its exit before the drag begins. This
    // first move over the threshold yields both a begin and a drag at the same position. On
    // release the up comes before the end of the drag, and no click follows.
    input.PushMove(Screen(0, 0));
    input.PushMove(Screen(300, 0));
    input.PushUp(Screen(300, 0));
    engine.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"card:enter", "card:down", "card:exit", "card:begin@540,960/none",
                                                "card:drag@540,960/none", "card:drag@840,960/SingleItem", "card:up",
                                                "card:end@840,960/SingleItem"}));
}

TEST_F(UiEvents, EnterAndExitFollowThePointerThroughNestedWidgets) {
    Node* outer = Target("outer", 0, 0, 400, 400);
    Target("inner", 0, 0, 100, 100, outer);
    Target("other", 400, 0, 100, 100);
    auto& input = engine->GetInput();
    // The stops are outer, inner, other and empty space. Going onto the inner widget does not exit
    // the outer one, since a child counts as part of its parent; leaving both exits the inner one
    // first.
    for (float x : {-150.f, 0.f, 400.f, 1000.f}) input.PushMove(Screen(x, 0));
    engine.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"outer:enter", "inner:enter", "inner:exit", "outer:exit",
                                                "other:enter", "other:exit"}));
}

TEST_F(UiEvents, AClickSurvivesListenersRemovingThemselvesAndOthers) {
    Node* node = Widget("btn", 0, 0, 200, 100);
    node->AddComponent<eng::Image>();
    auto* button = node->AddComponent<eng::Button>();
    using Handler = eng::Signal<>::Handler;
    // Declared before they are assigned because the first listener captures both by reference,
    // itself included, and uses them only when it is called.
    Handler first, second;
    first = Handler([this, button, &first, &second] {
        events.push_back("first");
        button->onClick.Remove(first);
        button->onClick.Remove(second);
    });
    second = Handler([this] { events.push_back("second"); });
    button->onClick.Add(first);
    button->onClick.Add(second);
    button->onClick.Add(Handler([this] { events.push_back("third"); }));
    // In the first tap "second" is already in the list but was removed by "first" before its turn,
    // so it does not run, while "third" still does. The second tap finds only "third".
    Tap(0, 0);
    Tap(0, 0);
    EXPECT_EQ(events, (std::vector<std::string>{"first", "third", "third"}));
}

// Destroys its own object at once when pressed, or when clicked.
class SelfDestroyer : public eng::Component, public eng::IPointerDownHandler, public eng::IPointerClickHandler {
    ENG_COMPONENT(SelfDestroyer)
public:
    explicit SelfDestroyer(bool onDown) : onDown_(onDown) {}
    void OnPointerDown(const PointerEventData&) override {
        // This deletes the component whose method is running, so no member may be touched
        // afterwards.
        if (onDown_) Node::DestroyImmediate(GetNode());
    }
    void OnPointerClick(const PointerEventData&) override { Node::DestroyImmediate(GetNode()); }

private:
    // When true the object is gone at the press, so its click handler is not reached; when false
    // it lasts until the click.
    bool onDown_;
};

TEST_F(UiEvents, HandlersMayDestroyTheirObjectsAtOnce) {
    enum class Kind { DownHandler, ClickHandler, ButtonListener };
    for (Kind kind : {Kind::DownHandler, Kind::ClickHandler, Kind::ButtonListener}) {
        Node* outer = Target("outer", 0, 0, 400, 400);
        Node* inner = Widget("inner", 0, 0, 100, 100, outer);
        inner->AddComponent<eng::Image>();
        if (kind == Kind::ButtonListener) {
            // Here the button is destroyed while its own onClick signal is still calling this
            // listener.
            inner->AddComponent<eng::Button>()->onClick.Add(
                eng::Signal<>::Handler([inner] { Node::DestroyImmediate(inner); }));
        } else {
            inner->AddComponent<SelfDestroyer>(kind == Kind::DownHandler);
        }
        auto& input = engine->GetInput();
        input.PushMove(Screen(0, 0));
        input.PushDown(Screen(0, 0));
        input.PushMove(Screen(0, 5));  // the events after the one that destroyed it
        input.PushUp(Screen(0, 5));
        // All four inputs are handled in this one step, so the later ones are delivered after the
        // node may have gone. The move of 5 pixels stays under the drag threshold, so the release
        // still counts as a click.
        engine.Step();
        EXPECT_EQ(outer->ChildCount(), 0u);
        Node::DestroyImmediate(outer);
    }
}

TEST_F(UiEvents, NonInteractableButtonsAndLockedGroupsDoNotClick) {
    Node* node = Widget("btn", 0, 0, 200, 100);
    node->AddComponent<eng::Image>();
    auto* button = node->AddComponent<eng::Button>();
    button->onClick.Add(eng::Signal<>::Handler([this] { events.push_back("click"); }));
    // Three attempts that must not click follow: a disabled button, a locked group, and a release
    // outside the 200 x 100 button. Only the last tap adds an entry.
    button->SetInteractable(false);
    Tap(0, 0);
    button->SetInteractable(true);
    auto* group = node->AddComponent<eng::CanvasGroup>();
    group->interactable = false;
    Tap(0, 0);
    group->interactable = true;
    engine->GetInput().PushDown(Screen(0, 0));
    engine->GetInput().PushUp(Screen(300, 300));  // released off the button
    engine.Step();
    Tap(0, 0);
    EXPECT_EQ(events, std::vector<std::string>{"click"});
}

TEST_F(UiEvents, ButtonStatesSwapSpritesAndAClonedButtonHasNoListeners) {
    Node* node = Widget("btn", 0, 0, 200, 100);
    auto* image = node->AddComponent<eng::Image>();
    const eng::Sprite normal = SolidSprite(4, 4, 0xFFFFFFFF), pressed = SolidSprite(4, 4, 0x808080FF);
    image->SetSprite(normal);
    auto* button = node->AddComponent<eng::Button>();
    button->transition = eng::Selectable::Transition::SpriteSwap;
    button->pressedSprite = pressed;
    button->onClick.Add(eng::Signal<>::Handler([this] { events.push_back("click"); }));
    engine->GetInput().PushDown(Screen(0, 0));
    // The press and the release get separate steps so that the pressed look can be observed
    // between them.
    engine.Step();
    EXPECT_EQ(image->GetSprite().texture, pressed.texture);
    engine->GetInput().PushUp(Screen(0, 0));
    engine.Step();
    EXPECT_EQ(image->GetSprite().texture, normal.texture);
    Node* copy = node->Clone(Panel());
    // The clone is made after a listener was added to the original, so an empty signal shows that
    // listeners are not copied along.
    EXPECT_TRUE(copy->GetComponent<eng::Button>()->onClick.Empty());
    EXPECT_EQ(events, std::vector<std::string>{"click"});
}

}  // namespace
