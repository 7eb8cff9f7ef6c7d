/*
 * Writes small picture bundles to disk and checks that the rule engine's caches hold the right
 * picture under the right key. The fixture builds the bundles from the names in Pictures, without
 * those in leftOut, adds a manifest and two tables, and calls Install last, so that the game finds
 * them all in place. Rules() and Item() then give the caches and cards, which the Expect helpers
 * compare by asset name. Further cases follow a picture through its first draw and through a
 * clearing of the caches, and load loose picture files that are in no bundle.
 */
#include "engine/assets/AssetStore.h"
#include "engine/assets/BundleManifest.h"
#include "engine/assets/BundleWriter.h"
#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "game/framework/ABManager.h"
#include "support/HeadlessEngine.h"
#include "tests/model/ModelFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using SpritePtr = DymanicProxy::SpritePtr;

// A one-texel PNG picture.
const std::vector<uint8_t> kPng = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
    0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1f, 0x15, 0xc4, 0x89, 0x00, 0x00, 0x00,
    0x0d, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0x38, 0x71, 0xe7, 0xc3, 0x7f, 0x00, 0x08, 0x98, 0x03, 0x94,
    0xfa, 0x70, 0x18, 0xae, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

// Bundles holding a picture for every name the caches ask for, except a few left out.
class SpriteCacheTest : public ModelFixture {
protected:
    // A member, so the engine exists before SetUp runs and until the test is over; the drawing
    // case takes its renderer from it.
    testsupport::HeadlessEngine engine;

    // These names stay in Pictures but are not written to their bundles. They cover a field of a
    // weather's look, an entry of a keyed cache and a card's frame, and in each place the sprite
    // must be null while the rest still loads.
    const std::set<std::string> leftOut = {"pic/ui/marketui:img_ff_tiesi_3", "pic/ui/roleinfoui:img_gyym_2",
                                           "pic/ui/commonui:bg_kapai_tiao2_A"};

    // bundle -> asset names
    std::map<std::string, std::vector<std::string>> Pictures() const {
        std::map<std::string, std::vector<std::string>> pictures;
        auto add = [&](const std::string& bundle, const std::string& name) { pictures[bundle].push_back(name); };
        for (const char* prefix : {"img_ff_bg_", "img_ff_snow_", "img_ff_qiangbi_", "img_ff_wuyan_", "img_ff_xiangzi_", "img_ff_baozhi_",
                                   "img_ff_yizi_", "img_ff_jiaoyi_", "img_ff_stone_", "img_ff_caoduo_", "img_ff_paiyi_", "img_ff_tiesi_"})
            for (int i = 0; i < 4; ++i) add("pic/ui/marketui", prefix + std::to_string(i));
        for (const char* name : {"img_sizhi_tiao_0", "img_sizhi_tiao_1", "img_sizhi_tiao_2", "img_shijian_101", "img_shijian_102",
                                 "img_shijian_103", "img_shijian_104", "img_shijian_105"})
            add("pic/ui/mainui", name);
        for (const char* name : {"img_rili_102", "img_rili_103", "img_rili_104"}) add("pic/ui/specialui", name);
        for (const char* name : {"img_over_101", "img_over_105"}) add("pic/ui/gameoverui", name);
        // The b group has no second rotating picture of its own: the cache for r cards uses
        // bg_rotate_2_g there, as the expected glows further down show.
        for (const char* name : {"bg_guang_1_g", "bg_guang_2_g", "bg_guang_3_g", "bg_rotate_1_g", "bg_rotate_2_g", "bg_guang_1_b",
                                 "bg_guang_2_b", "bg_guang_3_b", "bg_rotate_1_b", "bg_guang_1_qzs", "bg_guang_2_qzs",
                                 "bg_guang_3_qzs", "bg_rotate_1_qzs", "bg_rotate_2_qzs"})
            add("pic/ui/drawcardui", name);
        for (const char* name : {"img_grym_aixin", "img_grym_aixin1", "img_gyym_0", "img_gyym_1", "img_gyym_2", "img_gyym_3"})
            add("pic/ui/roleinfoui", name);
        for (const char* name : {"img_jiantou1", "img_jiantou2"}) add("pic/ui/bussinessui", name);
        // The files are numbered from 1 to 11 while the cache's keys run from 0 to 10, so key 0
        // holds img_wtb_npc1.
        for (int i = 1; i <= 11; ++i) add("pic/ui/orderui", "img_wtb_npc" + std::to_string(i));
        for (int i = 1; i <= 5; ++i) add("pic/ui/orderui", "img_wtb_" + std::to_string(i));
        for (int i = 1; i <= 3; ++i) add("pic/ui/orderui", "img_addRate" + std::to_string(i));
        for (int i = 1; i <= 4; ++i) add("pic/ui/newdayui", "img_next_weather" + std::to_string(i));
        for (int i = 1; i <= 5; ++i) add("icon/hax", "img_rg_item_" + std::to_string(i));
        // Item 103 gets no picture on purpose; the card test expects its icon to be null.
        for (const char* name : {"item_kapai_chou", "item_101", "item_102"}) add("icon/item", name);
        for (const char* name : {"bg_kapai_SSR", "bg_kapai_miaoshu_SSR", "bg_kapai_A", "bg_kapai_tiao1_A", "bg_kapai_tiao2_A",
                                 "bg_kapai_miaoshu_A", "img_kapai_border_A"})
            add("pic/ui/commonui", name);
        return pictures;
    }

    // The base SetUp comes first because the files go into its folder. Install comes last: a
    // bundle or table written after it could be too late for caches already built.
    void SetUp() override {
        ModelFixture::SetUp();
        eng::BundleManifest manifest;
        for (const auto& [bundle, names] : Pictures()) {
            manifest.Add(bundle + ".ab", {});
            eng::BundleWriter writer;
            // Only the entry is dropped. The bundle itself is still written and listed in the
            // manifest, so the test meets a missing picture and not a missing bundle.
            for (const std::string& name : names)
                if (!leftOut.contains(bundle + ":" + name)) writer.Add(name + ".png", kPng);
            Write(bundle + ".ab", writer);
        }
        // The manifest goes into a bundle of its own, the file AB inside the folder AB, once the
        // loop has added every picture bundle to it.
        eng::BundleWriter main;
        main.Add(eng::AssetStore::kManifestEntry, manifest.ToJson());
        Write("AB", main);
        // Row 102 has an empty picture name and must get no entry in the cache, which is why the
        // expected keys are 101 and 105 alone.
        WriteTable("GameOverSetting", R"([{"id":"101","picStr":"img_over_101"},{"id":"102","picStr":""},{"id":"105","picStr":"img_over_105"}])");
        // The blessings' cache takes its keys from this table: five rows, so keys 1 to 5.
        WriteTable("HaxSetting", R"([{"id":"1"},{"id":"2"},{"id":"3"},{"id":"4"},{"id":"5"}])");
        Install();
    }

    void Write(const std::string& file, const eng::BundleWriter& writer) {
        const fs::path path = dir / "AB" / file;
        // Bundle names contain slashes, so pic/ui/mainui.ab needs its parent folders made before
        // the file can be written.
        fs::create_directories(path.parent_path());
        std::string error;
        ASSERT_TRUE(writer.Write(path.string(), &error)) << error;
    }

    // The picture is the named asset of the bundle, or none when the bundle lacks it.
    void ExpectPicture(const SpritePtr& sprite, const std::string& bundle, const std::string& name) {
        SCOPED_TRACE(bundle + ":" + name);
        // A left-out picture must give null. Any sprite here, even a substitute, is a failure.
        if (leftOut.contains(bundle + ":" + name)) {
            EXPECT_EQ(sprite, nullptr);
            return;
        }
        // ASSERT, because the next line reads through the pointer.
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->name, name);
    }

    // With equal sizes and every expected key found, the cache can hold no further key. A key
    // whose picture was left out must still be present, with a null sprite: game mode 2 is such a
    // case.
    template <class Key>
    void ExpectKeys(const std::map<Key, SpritePtr>& cache, const std::string& bundle, const std::map<int32_t, std::string>& names) {
        EXPECT_EQ(cache.size(), names.size()) << bundle;
        for (const auto& [key, name] : names) {
            const auto found = cache.find(static_cast<Key>(key));
            ASSERT_NE(found, cache.end()) << bundle << " key " << key;
            ExpectPicture(found->second, bundle, name);
        }
    }

    // Builds the expected names for the keys first to last, both included. The offset is added to
    // the number in the name and not to the key: prefix img_next_weather, keys 0 to 3 and offset 1
    // give 0 the name img_next_weather1 and 3 the name img_next_weather4.
    static std::map<int32_t, std::string> Numbered(const std::string& prefix, int32_t first, int32_t last, int32_t offset = 0) {
        std::map<int32_t, std::string> names;
        for (int32_t key = first; key <= last; ++key) names[key] = prefix + std::to_string(key + offset);
        return names;
    }
};

// Goes through the caches one by one. The keyed ones are checked for their exact set of keys, the
// lists for their order as well, since a list's pictures are told apart by position alone.
TEST_F(SpriteCacheTest, EveryCacheHoldsItsPicturesByKey) {
    const DymanicProxy& rules = Rules();
    ASSERT_EQ(rules.MarketPanelUIDic.size(), 4u);
    for (const auto& [weather, look] : rules.MarketPanelUIDic) {
        // The weather's number is the suffix of all twelve picture names, so weather 3 expects
        // img_ff_bg_3 and, its picture being left out, no tiesi.
        const std::string n = std::to_string(static_cast<int>(weather));
        // Each field is paired with the prefix of its picture, so two fields swapped in the cache
        // would fail by name.
        const std::pair<const SpritePtr*, const char*> fields[] = {
            {&look.sence1, "img_ff_bg_"},     {&look.sence2, "img_ff_snow_"},  {&look.house, "img_ff_qiangbi_"},
            {&look.eave, "img_ff_wuyan_"},    {&look.garbage, "img_ff_xiangzi_"}, {&look.postBox, "img_ff_baozhi_"},
            {&look.chair, "img_ff_yizi_"},    {&look.switchBtn, "img_ff_jiaoyi_"}, {&look.stone, "img_ff_stone_"},
            {&look.caoduo, "img_ff_caoduo_"}, {&look.paiyi, "img_ff_paiyi_"},  {&look.tiesi, "img_ff_tiesi_"}};
        for (const auto& [sprite, prefix] : fields) ExpectPicture(*sprite, "pic/ui/marketui", prefix + n);
    }
    auto expectList = [&](const std::vector<SpritePtr>& list, const std::string& bundle, const std::vector<std::string>& names) {
        ASSERT_EQ(list.size(), names.size()) << bundle;
        for (size_t i = 0; i < names.size(); ++i) ExpectPicture(list[i], bundle, names[i]);
    };
    expectList(rules.MainPanelUIList, "pic/ui/mainui", {"img_sizhi_tiao_0", "img_sizhi_tiao_1", "img_sizhi_tiao_2"});
    expectList(rules.RoleInfoUIList, "pic/ui/roleinfoui", {"img_grym_aixin", "img_grym_aixin1"});
    expectList(rules.BussUIList, "pic/ui/bussinessui", {"img_jiantou1", "img_jiantou2"});
    expectList(rules.OrderAddRateUIList, "pic/ui/orderui", {"img_addRate1", "img_addRate2", "img_addRate3"});
    ExpectKeys(rules.SpecialEvtUIDic, "pic/ui/specialui", Numbered("img_rili_", 102, 104));
    ExpectKeys(rules.GameoverDic, "pic/ui/gameoverui", {{101, "img_over_101"}, {105, "img_over_105"}});
    ExpectKeys(rules.NpcOrderUIDic, "pic/ui/orderui", Numbered("img_wtb_npc", 0, 10, 1));
    ExpectKeys(rules.CardOrderUIDic, "pic/ui/orderui", Numbered("img_wtb_", 1, 5));
    ExpectKeys(rules.NewDayUIDic, "pic/ui/newdayui", Numbered("img_next_weather", 0, 3, 1));
    ExpectKeys(rules.MainPanelWorkingDic, "pic/ui/mainui", Numbered("img_shijian_", 101, 105));
    ExpectKeys(rules.GameModelDic, "pic/ui/roleinfoui", Numbered("img_gyym_", 0, 3));
    ExpectKeys(rules.HaxUIDic, "icon/hax", Numbered("img_rg_item_", 1, 5));
    ASSERT_EQ(rules.ScatteredDic.size(), 1u);
    ExpectPicture(rules.ScatteredDic.at("MoneyIcon"), "icon/item", "item_kapai_chou");

    // The r group shares its last picture with ssr; the other four are its own.
    const std::map<std::string, std::vector<std::string>> glows = {
        {"ssr", {"bg_guang_1_g", "bg_guang_2_g", "bg_guang_3_g", "bg_rotate_1_g", "bg_rotate_2_g"}},
        {"r", {"bg_guang_1_b", "bg_guang_2_b", "bg_guang_3_b", "bg_rotate_1_b", "bg_rotate_2_g"}},
        {"cheat", {"bg_guang_1_qzs", "bg_guang_2_qzs", "bg_guang_3_qzs", "bg_rotate_1_qzs", "bg_rotate_2_qzs"}}};
    ASSERT_EQ(rules.DrawUIDic.size(), glows.size());
    for (const auto& [key, names] : glows) {
        const DymanicProxy::DrawPanelGuangUI& glow = rules.DrawUIDic.at(key);
        expectList({glow.guang1, glow.guang2, glow.guang3, glow.rotate1, glow.rotate2}, "pic/ui/drawcardui", names);
    }
}

// Building the rule engine decodes none of its pictures: each cached picture is the store's
// own, decoded when a screen first draws it and then kept decoded.
TEST_F(SpriteCacheTest, CachedPicturesAreDecodedAtTheirFirstDrawOnly) {
    // Collects a sample from three caches and checks that each sprite has a texture object that is
    // not decoded yet. This must come before the drawing below, which decodes one of them.
    const DymanicProxy& rules = Rules();
    std::vector<SpritePtr> cached;
    for (const auto& [type, sprite] : rules.GameoverDic) cached.push_back(sprite);
    for (const auto& [key, glow] : rules.DrawUIDic) cached.insert(cached.end(), {glow.guang1, glow.guang2, glow.rotate1});
    for (const auto& [weather, look] : rules.MarketPanelUIDic) cached.push_back(look.sence1);
    for (const SpritePtr& sprite : cached) {
        ASSERT_TRUE(sprite && sprite->texture);
        EXPECT_FALSE(sprite->texture->Decoded()) << sprite->name;
    }

    const SpritePtr ending = rules.GetGameoverIcon(GameOverType::Ersi);
    // Pointers are compared: the store hands out the same sprite that the cache holds, so a
    // picture is not kept twice.
    EXPECT_EQ(ending, ABManager::Instance().Store().LoadSprite("pic/ui/gameoverui", "img_over_101"));
    eng::Renderer& renderer = eng::Engine::Get().GetRenderer();
    renderer.Clear(eng::Color::Black());
    // This first draw is what decodes the texture; the checks before and after it show the change.
    renderer.DrawTexture(*ending->texture, {}, {0, 0, 10, 10});
    ASSERT_TRUE(ending->texture->Decoded());
    SDL_Texture* const handle = ending->texture->Handle();
    EXPECT_NE(handle, nullptr);
    // The frame was cleared to black, so another colour at 5,5, inside the 10 by 10 target, can
    // only come from the picture.
    EXPECT_NE(renderer.ReadPixels().At(5, 5), 0x000000FFu) << "the picture is drawn";
    renderer.DrawTexture(*rules.GetGameoverIcon(GameOverType::Ersi)->texture, {}, {0, 0, 10, 10});
    // The handle is the same after a second draw through a second lookup, so the texture was not
    // created anew.
    EXPECT_EQ(ending->texture->Handle(), handle) << "decoded once, not again at the next draw";
}

// Each lookup is tried with a key that has a picture and one that has none, so a function that
// always returned null would fail too.
TEST_F(SpriteCacheTest, TheLookupsGiveNoneForAnAbsentKey) {
    EXPECT_NE(Rules().GetGameoverIcon(GameOverType::Ersi), nullptr);
    EXPECT_EQ(Rules().GetGameoverIcon(GameOverType::Kesi), nullptr) << "its row has no picture";
    EXPECT_NE(Rules().GetSpecialEvtModel(SpecialEvtType::日挑战), nullptr);
    // The cache holds keys 102 to 104 alone, and this type is not one of them.
    EXPECT_EQ(Rules().GetSpecialEvtModel(SpecialEvtType::打工事件), nullptr);
}

TEST_F(SpriteCacheTest, CardsTakeTheirIconAndTheFramesOfTheirClass) {
    const ItemProxy& ssr = Item(101);
    ExpectPicture(ssr.icon, "icon/item", "item_101");
    ExpectPicture(ssr.cardBG, "pic/ui/commonui", "bg_kapai_SSR");
    ExpectPicture(ssr.cardDesBG, "pic/ui/commonui", "bg_kapai_miaoshu_SSR");
    // A sprite pointer counts as true when set, so the expression is false only if both frames are
    // null.
    EXPECT_FALSE(ssr.cardEffectBG1 || ssr.cardEffectBG2) << "item type 1 has no effect frames";
    EXPECT_FALSE(ssr.borderBG) << "the SSR class has no border";
    const ItemProxy& card = Item(102);
    ExpectPicture(card.icon, "icon/item", "item_102");
    ExpectPicture(card.cardEffectBG1, "pic/ui/commonui", "bg_kapai_tiao1_A");
    // This frame is in leftOut, so the helper expects null here, while the other frames of the
    // same card must still load.
    ExpectPicture(card.cardEffectBG2, "pic/ui/commonui", "bg_kapai_tiao2_A");
    ExpectPicture(card.borderBG, "pic/ui/commonui", "img_kapai_border_A");
    EXPECT_EQ(Item(103).icon, nullptr) << "a picture the bundle lacks";
}

// ClearDicInfo must leave the sprite caches alone. The same pointer before and after shows that
// the picture was kept and not loaded again.
TEST_F(SpriteCacheTest, ClearingKeepsThePictures) {
    const SpritePtr money = Rules().ScatteredDic.at("MoneyIcon");
    Rules().ClearDicInfo();
    EXPECT_EQ(Rules().ScatteredDic.at("MoneyIcon"), money);
    EXPECT_EQ(Rules().HaxUIDic.size(), 5u);
}

// A recommended game is shown only with both of its pictures.
TEST_F(SpriteCacheTest, CrossPromotionPicturesNeedBothFiles) {
    // These are loose files in the data folder, named by id, and are read without any bundle.
    auto write = [&](const std::string& name, const std::string& bytes) { std::ofstream(dir / name, std::ios::binary) << bytes; };
    const std::string picture(kPng.begin(), kPng.end());
    write("7_icon.png", picture);
    write("7_main.png", picture);
    write("8_icon.png", picture);
    write("9_icon.png", picture);
    write("9_main.png", "not a picture");
    // The four ids cover the cases: 7 has both pictures, 8 lacks the main one, 9 has a main file
    // that cannot be decoded, and 10 has no file at all.
    for (int32_t id : {7, 8, 9, 10}) Data().saveData()->mutable_playermodel()->add_sharegametaptapid(id);

    Rules().LinkPanelUIInitial();

    // Both caches hold just id 7. An icon that loaded for 8 or 9 must not stay behind without its
    // partner, or the two caches would disagree on which games to show.
    EXPECT_EQ(Rules().LinkUIIconDic.size(), 1u);
    EXPECT_EQ(Rules().LinkUIBGDic.size(), 1u);
    ASSERT_TRUE(Rules().LinkUIIconDic.contains(7) && Rules().LinkUIBGDic.contains(7));
    // A sprite loaded from a file is named after it without the extension.
    EXPECT_EQ(Rules().LinkUIIconDic.at(7)->name, "7_icon");
    EXPECT_EQ(Rules().LinkUIBGDic.at(7)->name, "7_main");
    // A file that does not exist gives null rather than an empty sprite.
    EXPECT_EQ(DymanicProxy::LoadSpriteFromFile("10_icon.png"), nullptr);
}

}  // namespace
