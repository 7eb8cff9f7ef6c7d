/*
 * Builds node trees from JSON templates with eng::TemplateBuilder and checks the nodes, components
 * and log lines that come out. The fixture holds a headless engine, an asset store on the built
 * bundles, a registry of its own and a builder over both, and its Build puts each tree under one
 * panel of the scene. kDialog is the template several tests share: it is built as it stands to
 * check what a good template gives, and copied and patched in one place per case to check the
 * refusals. A refused template gives a null pointer and a log message that names the template.
 */
#include "engine/assets/AssetStore.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/assets/TemplateData.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/motion/Animator.h"
#include "engine/motion/ParticleEmitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "support/HeadlessEngine.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// A screen class of the kind the game registers: its template setting is set before it wakes.
class SampleView : public eng::Component {
    ENG_COMPONENT(SampleView)
public:
    bool isTemp = false;
    // Keeps the value isTemp had at the moment of waking. Reading isTemp after the build could not
    // tell whether it was set before or after Awake.
    bool sawTempWhenAwake = false;
    void Awake() override { sawTempWhenAwake = isTemp; }
};

class Templates : public ::testing::Test {
protected:
    Templates() {
        // Ties the JSON key "isTemp" to the member, with TemplateValue::Bool reading the value. A
        // key without such a binding makes the whole build fail, as the last test shows.
        registry.Register<SampleView>().Property("isTemp", eng::Field(&eng::TemplateValue::Bool, &SampleView::isTemp));
    }
    // The last argument is the name under which the builder reports errors; it does not choose
    // what is built.
    eng::Node* Build(const json& tpl) { return builder.Instantiate(tpl, parent, "prefabs/singleview:SampleView"); }

    // The order of these members matters. The engine has to exist before parent looks up a node in
    // its scene, and the builder comes last because it takes the registry and the store.
    testsupport::HeadlessEngine engine;
    eng::Node* parent = eng::Node::FindInScene("Canvas/MainPanel");
    eng::AssetStore store{eng::AssetFolders{(testsupport::BuiltAssets() / "AB").string(), "", ""}};
    // Starts as a copy of the shared registry, so the engine's widgets are known here while
    // SampleView stays out of the shared one.
    eng::ComponentRegistry registry = eng::ComponentRegistry::Shared();
    // The constructor body runs after this member is made, so the builder has to see types
    // registered after its own construction.
    eng::TemplateBuilder builder{registry, &store};
};

// "settings" and "values" belong to the root and end up in its TemplateData, while "isTemp" under
// "components" sets the SampleView member. The nodes below use names, tags, rects and an inactive
// child so that one build covers them all. The failure cases address places in here by index, so
// moving a node or component means changing their paths too.
const json kDialog = json::parse(R"({
  "name": "SampleView",
  "settings": {"isTemp": true, "showStyle": "ScaleToShowUp", "btn_close": "btn_close"},
  "values": {"maxLines": 3},
  "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
  "components": [{"type": "SampleView", "isTemp": true}],
  "children": [
    {"name": "bg", "tag": "Panel",
     "rect": {"sizeDelta": [800, 600], "anchoredPosition": [0, 40], "pivot": [0.5, 1], "scale": [1.5, 1.5], "rotation": 90},
     "components": [
       {"type": "Image", "sprite": "pic/ui/commonui:panel_frame", "imageType": "Sliced", "color": "#D6E6F2"},
       {"type": "VerticalLayoutGroup", "spacing": 12, "padding": [48, 48, 40, 40], "childAlignment": "UpperCenter"}],
     "children": [
       {"name": "txt_content", "components": [{"type": "Text", "text": "今晚很冷。", "fontSize": 40, "alignment": "MiddleCenter"}]},
       {"name": "btn_close", "active": false,
        "components": [{"type": "Image", "sprite": "pic/ui/commonui:btn_close"}, {"type": "Button", "interactable": false}]}
     ]}
  ]
})");

TEST_F(Templates, BuildsTheTreeWithItsRectsComponentsAndSettings) {
    eng::Node* root = Build(kDialog);
    ASSERT_TRUE(root);
    EXPECT_EQ(root->Parent(), parent);
    EXPECT_TRUE(root->ActiveSelf());

    auto* view = root->GetComponent<SampleView>();
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->sawTempWhenAwake) << "properties are set before the component wakes";
    auto* data = root->GetComponent<eng::TemplateData>();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->settings["showStyle"], "ScaleToShowUp");
    EXPECT_EQ(data->values["maxLines"], 3);

    eng::Node* bg = root->Find("bg");
    ASSERT_TRUE(bg);
    EXPECT_EQ(bg->Tag(), "Panel");
    // These values and the scales and pivot below have exact binary forms, so comparing them for
    // equality needs no tolerance.
    EXPECT_EQ(bg->Transform().SizeDelta(), (eng::Vec2{800, 600}));
    EXPECT_EQ(bg->Transform().AnchoredPosition(), (eng::Vec2{0, 40}));
    EXPECT_EQ(bg->Transform().Pivot(), (eng::Vec2{0.5f, 1}));
    EXPECT_EQ(bg->Transform().LocalScale(), (eng::Vec2{1.5f, 1.5f}));
    EXPECT_EQ(bg->Transform().LocalRotationZ(), 90);
    EXPECT_EQ(root->Transform().AnchorMax(), (eng::Vec2{1, 1}));
    auto* frame = bg->GetComponent<eng::Image>();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->GetSprite().name, "panel_frame");
    // The template gives no border, so a border here has to come from the picture's own data in
    // the bundle.
    EXPECT_TRUE(frame->GetSprite().border.Any());
    EXPECT_EQ(frame->GetType(), eng::Image::Type::Sliced);
    EXPECT_EQ(frame->GetColor(), *eng::Color::FromHex("#D6E6F2"));
    EXPECT_EQ(bg->GetComponent<eng::VerticalLayoutGroup>()->padding.left, 48);

    auto* text = root->Find("bg/txt_content")->GetComponent<eng::Text>();
    EXPECT_EQ(text->GetText(), "今晚很冷。");
    EXPECT_EQ(text->FontSize(), 40);
    EXPECT_EQ(text->Alignment(), eng::Alignment::MiddleCenter);
    eng::Node* close = root->Find("bg/btn_close");
    // Find reaches the node although "active": false switched it off, and its Button has still
    // been built and given its property.
    EXPECT_FALSE(close->ActiveSelf());
    EXPECT_FALSE(close->GetComponent<eng::Button>()->Interactable());

    // A deep clone carries the settings too, as the pool copies templates this way.
    eng::Node* copy = root->Clone(parent);
    EXPECT_EQ(copy->GetComponent<eng::TemplateData>()->settings["btn_close"], "btn_close");
    // Runs one frame with both the built tree and its clone in the scene.
    engine.Step();
}

// The pictures a new tree shows are decoded as it is built; a hidden node's wait for their first draw.
TEST_F(Templates, BuildingDecodesTheShownPicturesOnly) {
    eng::Node* root = Build(kDialog);
    ASSERT_TRUE(root);
    const eng::Sprite& shown = root->Find("bg")->GetComponent<eng::Image>()->GetSprite();
    const eng::Sprite& hidden = root->Find("bg/btn_close")->GetComponent<eng::Image>()->GetSprite();
    // Both sprites have a texture object from the start; what differs between them is whether its
    // pixels have been decoded. btn_close is inactive in kDialog, so its picture is the one left
    // waiting.
    ASSERT_TRUE(shown.texture && hidden.texture);
    EXPECT_TRUE(shown.texture->Decoded());
    EXPECT_FALSE(hidden.texture->Decoded());
}

TEST_F(Templates, AParticleEmitterTakesItsPresetFromTheBundles) {
    eng::Node* root = Build(json::parse(R"({"name": "SampleView", "children": [
        {"name": "ps_light", "components": [{"type": "ParticleEmitter", "preset": "pic/ui/drawcardui:fx_light"}]}]})"));
    ASSERT_TRUE(root);
    const auto* emitter = root->Find("ps_light")->GetComponent<eng::ParticleEmitter>();
    ASSERT_TRUE(emitter);
    // The preset is looked up through the same "bundle:asset" form as a sprite, and it brings a
    // sprite of its own that has to be resolved as well.
    ASSERT_TRUE(emitter->Preset());
    EXPECT_TRUE(emitter->Preset()->sprite) << "its spark picture";
}

TEST_F(Templates, AFaultyTemplateGivesOneClearErrorAndLeavesNothing) {
    struct Case {
        const char* what;
        std::string patch;  // a JSON pointer into kDialog and the value put there
        json value;
        // A part of the log text that has to appear, not the full message. Several of these start
        // with the node's path, such as SampleView/bg, so the report also has to say where the
        // fault lies.
        const char* expected;
    };
    const Case cases[] = {
        {"unknown component", "/children/0/components/0/type", "Imag", "SampleView/bg: unknown component \"Imag\""},
        {"unknown property", "/children/0/components/1/spacng", 4, "VerticalLayoutGroup: unknown property \"spacng\""},
        {"malformed sprite", "/children/0/components/0/sprite", "panel_frame", "picture as \"bundle:asset\""},
        {"sprite not in its bundle", "/children/0/children/1/components/0/sprite", "pic/ui/commonui:btn_nothing",
         "SampleView/bg/btn_close: Image \"sprite\": the picture pic/ui/commonui:btn_nothing is not there"},
        {"sprite leaving its bundle", "/children/0/components/0/sprite", "pic/ui/commonui:../secret", "bundle:asset"},
        {"bad value", "/children/0/children/0/components/0/fontSize", "big", "Text \"fontSize\": expected a whole number, not \"big\""},
        {"long bad value, quoted short", "/children/0/children/0/components/0/fontSize", std::string(100000, '9') + "x",
         "expected a whole number, not \"999"},
        {"long unknown field, quoted short", "/children/0/" + std::string(100000, 'f'), 1, "unknown field \"fff"},
        {"unknown choice", "/children/0/components/0/imageType", "Tiled", "expected one of Simple, Sliced, Filled"},
        {"unknown node field", "/children/0/colour", "red", "SampleView/bg: unknown field \"colour\""},
        {"unknown rect field", "/children/0/rect/size", json::array({1, 2}), "unknown rect field \"size\""},
        {"bad rect value", "/rect/pivot", json::array({1}), "rect \"pivot\": expected [x, y]"},
        {"settings below the root", "/children/0/settings", json::object(), "SampleView/bg: unknown field \"settings\""},
        {"child without a name", "/children/0/children/0/name", 7, "a child needs to be an object with a \"name\""},
        {"component without a type", "/components/0/type", json::array(), "needs to be an object with a \"type\""},
        {"controller not there", "/components/1", json{{"type", "Animator"}, {"controller", "icon/characters/101:atr_gone_panel"}},
         "SampleView: Animator \"controller\": the animator controller icon/characters/101:atr_gone_panel is not there"},
    };
    for (const Case& c : cases) {
        // Each case patches a fresh copy, so an earlier fault cannot be the reason for a later
        // refusal.
        json tpl = kDialog;
        // Indexing with a JSON pointer replaces a value that is there and creates one that is not.
        // "/children/0/colour" therefore adds a field, and "/components/1" appends a second
        // component to a list that had one.
        tpl[json::json_pointer(c.patch)] = c.value;
        // Compared with the count right after Build, with no frame in between, so a half-built
        // tree has to be off the parent by the time Build returns.
        const size_t before = parent->ChildCount();
        // Made anew for each case, so the counts below cover this one build.
        eng::Log::Capture log;
        EXPECT_EQ(Build(tpl), nullptr) << c.what;
        EXPECT_EQ(parent->ChildCount(), before) << c.what;
        EXPECT_EQ(log.Count("the template prefabs/singleview:SampleView does not build"), 1) << c.what << ": " << log.Text();
        EXPECT_TRUE(log.Contains(c.expected)) << c.what << ": " << log.Text();
        // One newline means the whole report is a single line, whatever the fault was.
        EXPECT_EQ(std::count(log.Text().begin(), log.Text().end(), '\n'), 1) << c.what << ": " << log.Text();
        // Two cases put in a text of 100,000 characters or more, so staying under 500 shows that
        // the report quotes just the beginning of it.
        EXPECT_LT(log.Text().size(), 500u) << c.what;
    }
    eng::Log::Capture log;
    // A template that is not an object at all is refused in the same way, and the report still
    // carries its name.
    EXPECT_EQ(Build(json::array()), nullptr);
    EXPECT_TRUE(log.Contains("prefabs/singleview:SampleView"));
}

TEST_F(Templates, AShippedAnimatorControllerIsReadIntoItsAnimator) {
    // json::array marks the component list as a list, because nlohmann turns a braced list of
    // pairs that begin with a string into an object.
    const json tpl = {{"name", "SampleView"},
                      {"components", json::array({{{"type", "Image"}},
                                                  {{"type", "Animator"}, {"controller", "pic/ui/newdayui:atr_mask"}}})}};
    eng::Node* built = Build(tpl);
    ASSERT_NE(built, nullptr);
    const auto* animator = built->GetComponent<eng::Animator>();
    ASSERT_NE(animator, nullptr);
    ASSERT_NE(animator->Controller(), nullptr);
    // The controller's name is the part of its reference after the colon.
    EXPECT_EQ(animator->Controller()->Name(), "atr_mask");
}

TEST_F(Templates, TheGameCanAddItsOwnComponentsBesideTheWidgets) {
    EXPECT_TRUE(registry.Find("Image"));
    EXPECT_TRUE(registry.Find("SampleView"));
    EXPECT_FALSE(eng::ComponentRegistry::Shared().Find("SampleView")) << "the test's registry is its own copy";
    // Registering a name again starts it afresh.
    registry.Register<SampleView>();
    // The second registration has no Property call, so the binding made by the fixture is gone.
    // kDialog, which builds in the tests above, is now refused for its "isTemp".
    eng::Log::Capture log;
    EXPECT_EQ(Build(kDialog), nullptr);
    EXPECT_TRUE(log.Contains("SampleView: unknown property \"isTemp\"")) << log.Text();
}

}  // namespace
