// The card face rule: the effect text from the item's current use effects, the description's
// line breaks, the weight texts, and the face parts each variant fills, hides and shows again
// when a pooled face takes the next card.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "game/data/setting/ItemSetting.h"
#include "game/market/CardFace.h"
#include "tests/screens/CardViewFixture.h"

namespace {

// Items of every kind of effect text (with the shipped icons of their ids); 101 is the SSR card,
// 102 an A card with two need effects.
constexpr const char* kItems = R"([
    {"id":"101","itemType":"1","classis":"SSR","itemName":"减刑令","drawProba":"0.05","effectDes":"集齐即可出狱",
     "des":"盖着钢印。\\n攒够了就出狱。"},
    {"id":"102","itemType":"2","classis":"A","itemName":"压缩饼干","drawProba":"0.025","effect":"1:+20|2:-5",
     "effectDes":"[效果]","des":"硬得能砸核桃"},
    {"id":"103","itemType":"5","classis":"SR","itemName":"药","effect":"-1:+50|4:10015/1","effectDes":"[效果]"},
    {"id":"104","itemType":"6","classis":"B","itemName":"煤","effect":"3:+0|0:+4|-1:-2","effectDes":"[效果]"},
    {"id":"105","itemType":"3","classis":"R","itemName":"水","effect":"2:+10","effectDes":""},
    {"id":"106","itemType":"4","classis":"C","itemName":"枝","effect":"3:+1"}])";

class CardFaceTest : public CardViewFixture {
protected:
    void SetUp() override {
        CardViewFixture::SetUp();
        Install(kItems);
    }

    // A face of every widget, bound with `variant`.
    CardFace Face(const CardFace::Variant& variant) {
        eng::Node* root = eng::Node::Create("card");
        for (const char* name : {"img_bg", "img_icon", "img_border"}) Widget<eng::Image>(root, name);
        eng::Node* effect = eng::Node::Create("obj_effect", root);
        Widget<eng::Image>(effect, "img_effectBG");
        Widget<eng::Text>(effect, "txt_effect");
        eng::Node* des = eng::Node::Create("obj_des", root);
        Widget<eng::Image>(des, "img_desBG");
        Widget<eng::Text>(des, "txt_des");
        for (const char* name : {"txt_name", "txt_proba"}) Widget<eng::Text>(root, name)->SetColor(kTemplateColour);
        TemplateBinder binder(root);
        CardFace face;
        face.Bind(binder, variant, root);
        EXPECT_TRUE(binder.MissingFields().empty());
        return face;
    }
    template <typename T>
    static T* Widget(eng::Node* parent, const char* name) {
        return eng::Node::Create(name, parent)->AddComponent<T>();
    }

    static constexpr eng::Color kTemplateColour{0.1f, 0.2f, 0.3f, 1.f};
    static eng::Color Hex(const char* hex) { return *eng::Color::FromHex(hex); }
};

constexpr CardFace::Variant kDrawn{CardFace::Strip::First, CardFace::NameColour::ByType, CardFace::EffectArea::HiddenForSSR,
                                   CardFace::Description::Always, CardFace::Weight::DrawPercent, false, true};
constexpr CardFace::Variant kBag{CardFace::Strip::Second, CardFace::NameColour::Plain, CardFace::EffectArea::Unchanged,
                                 CardFace::Description::None, CardFace::Weight::None, true, true};

}  // namespace

TEST_F(CardFaceTest, TheEffectTextFollowsTheItemsCurrentNeedEffects) {
    struct Case {
        int32_t id;
        std::optional<std::string> text;
    };
    const std::vector<Case> cases = {
        {101, "集齐即可出狱"},                    // no "[": shown as written
        {102, "+20<sprite=1>-5<sprite=2>"},      // in the effects' order, each with its sign
        {103, ""},                               // money and statuses are not written
        {104, "0<sprite=3>+4<sprite=0>"},        // 0 has no sign
        {105, std::nullopt},                     // empty effectDes
        {106, std::nullopt},                     // no effectDes
    };
    for (const Case& c : cases) EXPECT_EQ(CardFace::AnalaysEffectDes(Item(c.id)), c.text) << c.id;

    // A card upgrade doubles the food effect and adds warmth: the text follows.
    Item(102).AddUseEffect("1:*2|0:+3");
    EXPECT_EQ(CardFace::AnalaysEffectDes(Item(102)), "+40<sprite=1>-5<sprite=2>+3<sprite=0>");
}

TEST_F(CardFaceTest, DescriptionsGetTheirLineBreaksAndWeightsTheirPercentTexts) {
    EXPECT_EQ(CardFace::DescriptionText(*Item(101).config), "盖着钢印。\n攒够了就出狱。");
    EXPECT_EQ(CardFace::DescriptionText(*Item(102).config), "硬得能砸核桃");
    EXPECT_EQ(CardFace::DescriptionText(*Item(103).config), "");

    EXPECT_EQ(CardFace::DrawPercentText(Item(101)), "5%");
    EXPECT_EQ(CardFace::DrawPercentText(Item(102)), "2.5%");
    EXPECT_EQ(CardFace::DrawPercentText(Item(103)), "0%");
    EXPECT_EQ(CardFace::ShareText(1.f, 8.f), "12.5%");
    EXPECT_EQ(CardFace::ShareText(0.05f, 1.5f), "3.3%");
    EXPECT_EQ(CardFace::ShareText(2.f, 2.f), "100.0%");
    EXPECT_EQ(CardFace::ShareText(1.f, 0.f), "0.0%") << "no weights at all: no share, not a division by 0";
    EXPECT_EQ(CardFace::CountText(12), "X12");
}

TEST_F(CardFaceTest, ThePooledDrawnCardHidesTheSSRCardsEffectAreaAndShowsItAgainForTheNext) {
    const CardFace face = Face(kDrawn);
    face.Fill(Item(101));
    EXPECT_EQ(Picture(face.img_bg), "bg_kapai_SSR");
    EXPECT_EQ(Picture(face.img_icon), "item_101");
    EXPECT_FALSE(face.obj_effect->ActiveSelf());
    EXPECT_EQ(Picture(face.img_effectBG), "");
    EXPECT_EQ(face.txt_name->GetText(), "减刑令");
    EXPECT_EQ(face.txt_name->GetColor(), Hex(CardFace::SSRNameColour));
    EXPECT_EQ(face.txt_des->GetText(), "盖着钢印。\n攒够了就出狱。");
    EXPECT_EQ(Picture(face.img_desBG), "bg_kapai_miaoshu_SSR");
    EXPECT_EQ(face.txt_proba->GetText(), "5%");

    face.Fill(Item(102));
    EXPECT_TRUE(face.obj_effect->ActiveSelf());
    EXPECT_EQ(Picture(face.img_bg), "bg_kapai_A");
    EXPECT_EQ(Picture(face.img_effectBG), "bg_kapai_tiao1_A");
    EXPECT_EQ(face.txt_effect->GetText(), "+20<sprite=1>-5<sprite=2>");
    EXPECT_EQ(face.txt_name->GetColor(), Hex(CardFace::PlainNameColour));
    EXPECT_EQ(face.txt_des->GetText(), "硬得能砸核桃");
    EXPECT_EQ(face.txt_proba->GetText(), "2.5%");

    face.Fill(Item(105));
    EXPECT_EQ(face.txt_effect->GetText(), "") << "the previous card's effect text is not left";
}

TEST_F(CardFaceTest, EachVariantTouchesOnlyItsOwnParts) {
    // The bag card: the second strip, the border (none on the SSR card), the plain name colour
    // even on the SSR card, the effect area as the template has it, no description.
    const CardFace bag = Face(kBag);
    bag.obj_effect->SetActive(false);
    bag.Fill(Item(102));
    EXPECT_EQ(Picture(bag.img_effectBG), "bg_kapai_tiao2_A");
    EXPECT_EQ(Picture(bag.img_border), "img_kapai_border_A");
    EXPECT_FALSE(bag.obj_effect->ActiveSelf());
    EXPECT_EQ(bag.txt_effect->GetText(), "+20<sprite=1>-5<sprite=2>");
    EXPECT_EQ(bag.txt_des, nullptr);
    bag.Fill(Item(101));
    EXPECT_EQ(Picture(bag.img_border), "");
    EXPECT_EQ(bag.txt_name->GetColor(), Hex(CardFace::PlainNameColour));

    // The exchange's cards: the description block on the SSR card only; the name's colour by
    // type. The catalogue's: the template's name colour.
    const CardFace chosen = Face({CardFace::Strip::Second, CardFace::NameColour::ByType, CardFace::EffectArea::HiddenForSSR,
                                  CardFace::Description::SSROnly, CardFace::Weight::None, false, true});
    for (int32_t id : {101, 106, 101}) {
        chosen.Fill(Item(id));
        EXPECT_EQ(chosen.obj_des->ActiveSelf(), id == 101) << id;
        EXPECT_EQ(chosen.obj_effect->ActiveSelf(), id != 101) << id;
    }
    const CardFace book = Face({CardFace::Strip::Second, CardFace::NameColour::Template, CardFace::EffectArea::Unchanged,
                                CardFace::Description::Always, CardFace::Weight::None, false, false});
    book.Fill(Item(101));
    EXPECT_EQ(book.txt_name->GetColor(), kTemplateColour);
    EXPECT_TRUE(book.obj_effect->ActiveSelf()) << "the catalogue sets its blocks itself";
    EXPECT_EQ(book.txt_proba, nullptr) << "the catalogue writes its own share";
}

TEST_F(CardFaceTest, AVariantRequiresTheWidgetsItFills) {
    eng::Node* root = eng::Node::Create("card");
    for (const char* name : {"img_bg", "img_icon"}) Widget<eng::Image>(root, name);
    Widget<eng::Text>(root, "txt_name");
    TemplateBinder binder(root);
    CardFace face;
    face.Bind(binder, kDrawn, root);
    EXPECT_EQ(binder.MissingFields(),
              (std::vector<std::string>{"img_effectBG", "txt_effect", "obj_effect", "img_desBG", "txt_des", "txt_proba"}));
    TemplateBinder plain(root);
    face.Bind(plain, {}, root);
    EXPECT_TRUE(plain.MissingFields().empty()) << "a face with neither effect nor description needs only its three parts";
}
