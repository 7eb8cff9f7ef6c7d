/*
 * Tests the scene tree on a headless engine whose scene already holds a canvas, its panels and a
 * main camera. The first part covers lookup, sibling order, life cycle, destruction and cloning;
 * the order of calls is observed through a component that writes its hooks into a trace owned by
 * the test. Hooks run partly at once, when a node is activated or deactivated, and partly during
 * an engine step, which also carries out pending destruction. The rest checks layout and camera
 * conversions against numbers worked out from a 1080 by 1920 canvas that is 10 world units tall.
 */
#include "engine/core/Node.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "support/HeadlessEngine.h"

namespace {

// Records its life-cycle calls into a shared trace.
class Tracer : public eng::Component {
    ENG_COMPONENT(Tracer)
public:
    explicit Tracer(std::vector<std::string>* trace, std::string id = "t") : trace_(trace), id_(std::move(id)) {}
    // Not owned, and copied along with the component, so a clone writes into the same trace as its
    // source.
    std::vector<std::string>* trace_;
    std::string id_;

protected:
    void Awake() override { trace_->push_back(id_ + ".Awake"); }
    void OnEnable() override { trace_->push_back(id_ + ".OnEnable"); }
    void Start() override { trace_->push_back(id_ + ".Start"); }
    void Update() override { trace_->push_back(id_ + ".Update"); }
    void OnDisable() override { trace_->push_back(id_ + ".OnDisable"); }
    void OnDestroy() override { trace_->push_back(id_ + ".OnDestroy"); }
};

using Trace = std::vector<std::string>;

}  // namespace

TEST(Node, FindsByPathAndKeepsSiblingOrder) {
    testsupport::HeadlessEngine engine;
    eng::Node* main = eng::Node::FindInScene("Canvas/MainPanel");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(eng::Node::FindInScene("Canvas/HitPanel")->SiblingIndex(), 2);
    EXPECT_NE(eng::Node::FindInScene("Main Camera"), nullptr);
    EXPECT_EQ(eng::Node::FindInScene("Canvas/Nope"), nullptr);

    eng::Node* a = eng::Node::Create("a", main);
    eng::Node* b = eng::Node::Create("b", main);
    eng::Node* c = eng::Node::Create("c", main);
    eng::Node::Create("leaf", b);
    EXPECT_EQ(main->Find("b/leaf")->Parent(), b);
    // The children start as a, b, c. This gives c, a, b; moving a last gives c, b, a; and index 99
    // ends up as the last place, giving c, a, b.
    c->SetAsFirstSibling();
    EXPECT_EQ(main->Child(0), c);
    a->SetAsLastSibling();
    EXPECT_EQ(main->Child(2), a);
    b->SetSiblingIndex(99);  // clamped
    EXPECT_EQ(main->Child(2), b);

    b->SetActive(false);
    EXPECT_NE(main->Find("b/leaf"), nullptr) << "relative lookup sees inactive nodes";
    EXPECT_EQ(eng::Node::FindInScene("Canvas/MainPanel/b"), nullptr) << "scene lookup sees active ones only";
}

TEST(Node, LifecycleOrder) {
    Trace trace;  // outlives the engine, which disables everything as it goes
    testsupport::HeadlessEngine engine;
    eng::Node* n = eng::Node::Create("n");
    // Switched off before the component is added, since adding one to an active node wakes it at
    // once.
    n->SetActive(false);
    n->AddComponent<Tracer>(&trace);
    EXPECT_TRUE(trace.empty()) << "no Awake while inactive";
    n->SetActive(true);
    // The first step runs Start and then Update, the second only Update. Switching off and on
    // again repeats OnDisable and OnEnable, but neither Awake nor Start.
    engine.Step();
    engine.Step();
    n->SetActive(false);
    n->SetActive(true);
    eng::Node::Destroy(n);
    EXPECT_EQ(trace.back(), "t.OnEnable") << "destroy waits for the end of the frame";
    // The node still gets its Update in this step, and only then OnDisable and OnDestroy.
    engine.Step();
    EXPECT_EQ(trace, (Trace{"t.Awake", "t.OnEnable", "t.Start", "t.Update", "t.Update", "t.OnDisable", "t.OnEnable",
                            "t.Update", "t.OnDisable", "t.OnDestroy"}));
}

TEST(Node, DeactivatingAParentDisablesTheSubtreeOnce) {
    Trace trace;  // outlives the engine, which disables everything as it goes
    testsupport::HeadlessEngine engine;
    eng::Node* parent = eng::Node::Create("p");
    eng::Node* child = eng::Node::Create("c", parent);
    child->AddComponent<Tracer>(&trace, "c");
    // This gives the only OnDisable. Switching the parent off finds the child already disabled,
    // switching the child on changes nothing while the parent is off, and switching the parent on
    // brings the second OnEnable.
    child->SetActive(false);
    parent->SetActive(false);
    child->SetActive(true);  // still inactive in the hierarchy
    parent->SetActive(true);
    EXPECT_EQ(trace, (Trace{"c.Awake", "c.OnEnable", "c.OnDisable", "c.OnEnable"}));
}

TEST(Node, DestroyedNodesLeaveDeadRefs) {
    Trace trace;
    testsupport::HeadlessEngine engine;
    eng::Node* parent = eng::Node::Create("p");
    eng::Node* child = eng::Node::Create("c", parent);
    auto* tracer = child->AddComponent<Tracer>(&trace);
    // References are taken while the nodes live, because the raw pointers must not be used after
    // the step that destroys them.
    eng::NodeRef parentRef = parent->Ref(), childRef = child->Ref();
    eng::CompRef<Tracer> tracerRef(tracer);
    eng::Node::Destroy(parent);
    eng::Node::Destroy(parent);  // twice is harmless
    // Destroy only marks the nodes, so references stay alive until the step below.
    EXPECT_TRUE(childRef.Alive());
    engine.Step();
    EXPECT_FALSE(parentRef.Alive());
    EXPECT_FALSE(childRef.Alive());
    EXPECT_EQ(tracerRef.Get(), nullptr);
    // One call, although Destroy ran twice and the component sat on a child of the destroyed node.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "t.OnDestroy"), 1);
}

TEST(Node, CloneCopiesTreeComponentsAndLayout) {
    Trace trace;  // outlives the engine, which disables everything as it goes
    testsupport::HeadlessEngine engine;
    eng::Node* templ = eng::Node::Create("card");
    // Keeps the template asleep, so its Tracer records nothing; the clone takes over the inactive
    // state and has to be woken explicitly.
    templ->SetActive(false);
    templ->SetTag("Card");
    templ->Transform().SetSizeDelta({200, 300});
    eng::Node* icon = eng::Node::Create("icon", templ);
    icon->AddComponent<Tracer>(&trace, "icon");
    icon->Transform().SetAnchoredPosition({5, 6});

    eng::Node* copy = templ->Clone(eng::Node::FindInScene("Canvas/MainPanel"));
    EXPECT_EQ(copy->Name(), "card");
    EXPECT_EQ(copy->Tag(), "Card");
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_EQ(copy->Transform().SizeDelta(), (eng::Vec2{200, 300}));
    ASSERT_NE(copy->Find("icon"), nullptr);
    EXPECT_EQ(copy->Find("icon")->Transform().AnchoredPosition(), (eng::Vec2{5, 6}));
    Tracer* cloned = copy->Find("icon")->GetComponent<Tracer>();
    ASSERT_NE(cloned, nullptr);
    EXPECT_NE(cloned, icon->GetComponent<Tracer>());
    // The copied component must belong to the copied node, not point back to the node it was
    // cloned from.
    EXPECT_EQ(cloned->GetNode(), copy->Find("icon"));
    copy->SetActive(true);
    // Source and clone share the trace and the id, so if the template had woken as well, the
    // entries would appear twice.
    EXPECT_EQ(trace, (Trace{"icon.Awake", "icon.OnEnable"})) << "only the clone woke up";
}

TEST(RectTransform, AnchorsPivotAndWorldCorners) {
    testsupport::HeadlessEngine engine;
    eng::Node* main = eng::Node::FindInScene("Canvas/MainPanel");
    EXPECT_EQ(main->Transform().Size(), (eng::Vec2{1080, 1920}));
    eng::Node* box = eng::Node::Create("box", main);
    box->Transform().SetAnchors({1, 1}, {1, 1});  // top-right corner of the layer
    box->Transform().SetPivot({1, 1});
    box->Transform().SetSizeDelta({192, 96});
    // Corner 2 is the top right and corner 0 the bottom left. The box of 192 by 96 pixels is 1 by
    // 0.5 units, so it reaches from 2.8125 and 5 down to 1.8125 and 4.5.
    const auto corners = box->Transform().WorldCorners();
    // The canvas is 10 world units tall: 192 canvas pixels per unit, centred on the origin.
    EXPECT_NEAR(corners[2].x, 1080.f / 2 / 192, 1e-4);
    EXPECT_NEAR(corners[2].y, 5, 1e-4);
    EXPECT_NEAR(corners[0].x, 1080.f / 2 / 192 - 1, 1e-4);
    EXPECT_NEAR(corners[0].y, 4.5, 1e-4);

    // The position is set in world space, so the box lands on the origin although it is anchored
    // to a corner.
    box->Transform().SetPosition({0, 0, 0});
    EXPECT_NEAR(box->Transform().Position().x, 0, 1e-4);
    EXPECT_NEAR(box->Transform().Position().y, 0, 1e-4);
    // Re-parenting keeps the world position unless asked not to.
    eng::Node* hit = eng::Node::FindInScene("Canvas/HitPanel");
    box->Transform().SetPosition({1, 2, 0});
    box->SetParent(hit);
    EXPECT_NEAR(box->Transform().Position().x, 1, 1e-4);
    EXPECT_NEAR(box->Transform().Position().y, 2, 1e-4);
}

TEST(Camera, ConvertsBetweenViewportScreenAndWorld) {
    testsupport::HeadlessEngine engine;
    eng::Camera* camera = eng::Camera::Main();
    ASSERT_NE(camera, nullptr);
    // Half the view is 5 units high, and its width follows the screen's shape: 5 * 1080 / 1920 =
    // 2.8125.
    const eng::Vec3 topRight = camera->ViewportToWorldPoint({1, 1, 10});
    EXPECT_NEAR(topRight.x, 5.f * 1080 / 1920, 1e-4);
    EXPECT_NEAR(topRight.y, 5, 1e-4);
    // The world origin lies in the middle of the view, so it maps to half of 1080 and half of
    // 1920.
    const eng::Vec3 screen = camera->WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(screen.x, 540, 1e-3);
    EXPECT_NEAR(screen.y, 960, 1e-3);
    // Screen y counts up from the bottom edge, so y = 0 comes back as -5, while x = 1080 is the
    // same right edge as above.
    const eng::Vec3 back = camera->ScreenToWorldPoint({1080, 0, 0});
    EXPECT_NEAR(back.x, topRight.x, 1e-4);
    EXPECT_NEAR(back.y, -5, 1e-4);
}
