// The packed asset folder of the build tree: what the game and the later tests rely on.
#include "engine/assets/AssetStore.h"
#include "engine/render/Renderer.h"
#include "support/TestPaths.h"

#include <SDL2/SDL_audio.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace {

namespace fs = std::filesystem;

// The store gets a plain pointer to the renderer, so the renderer is declared before it: members
// are built in this order and destroyed in reverse. The folder path comes first because the
// store's folders are made from it.
class PackedAssets : public ::testing::Test {
protected:
    fs::path root = testsupport::BuiltAssets();
    std::unique_ptr<eng::Renderer> renderer = eng::Renderer::CreateOffscreen(64, 64);
    eng::AssetStore store{eng::AssetFolders{(root / "AB").string(), (root / "Resources").string(), ""}, renderer.get()};
};

TEST_F(PackedAssets, TheVersionFileListsEveryShippedFileWithItsHash) {
    std::ifstream in(root / "theVersion.txt");
    ASSERT_TRUE(in) << root;
    int bundles = 0, tables = 0, records = 0;
    // A line is a path, a colon and 16 characters of hash. The path ends at the first colon, and
    // it is relative to the asset folder.
    for (std::string line; std::getline(in, line);) {
        const size_t colon = line.find(':');
        ASSERT_NE(colon, std::string::npos) << line;
        const std::string path = line.substr(0, colon);
        EXPECT_EQ(line.size() - colon - 1, 16u) << line;
        EXPECT_TRUE(fs::is_regular_file(root / path)) << path;
        // Each comparison adds 0 or 1, so one pass over the lines counts all three groups.
        bundles += path.starts_with("AB/");
        tables += path.starts_with("res/DataTable/");
        records += path == "res/OnlineRecord.json";
    }
    EXPECT_EQ(bundles, 29);  // the manifest and the 28 bundles
    EXPECT_EQ(records, 1) << "the default online record ships for when the cloud store is out of reach";
    // The tables are optional, but once the folder exists the counts must agree. The loop above
    // finds listed files that are not there; this finds files in the folder that are not listed.
    // The iterator does not descend into subfolders.
    if (fs::is_directory(root / "res/DataTable")) {
        EXPECT_EQ(tables, std::distance(fs::directory_iterator(root / "res/DataTable"), {}));
    }
}

TEST_F(PackedAssets, TheManifestListsEveryBundleTheGameAsksFor) {
    const eng::BundleManifest* manifest = store.Manifest();
    ASSERT_TRUE(manifest);
    std::vector<std::string> names = {"music", "prefabs/panelview", "prefabs/singleview", "pic/ui/commonui", "icon/item", "icon/hax"};
    for (const char* set : {"achieveui", "bussinessui", "drawcardui", "fateui", "gameoverui", "mainui", "marketui", "newdayui",
                            "orderui", "paperui", "rolebuildui", "roleinfoui", "specialui", "startui", "switchcardui"})
        names.push_back(std::string("pic/ui/") + set);
    for (int id : {-1, 101, 102, 103, 104, 105}) names.push_back("icon/characters/" + std::to_string(id));
    for (const std::string& name : names) {
        // The manifest keeps names with their .ab ending, while LoadBundle takes them without it.
        EXPECT_TRUE(manifest->Contains(name + ".ab")) << name;
        EXPECT_TRUE(store.LoadBundle(name)) << name;
    }
}

TEST_F(PackedAssets, SharedPiecesItemIconsAndTheInlineSetAreThere) {
    for (const char* name : {"panel_frame", "panel_header", "notice_bg", "tips_bg", "btn_primary", "btn_secondary", "btn_danger",
                             "btn_disabled"}) {
        auto sprite = store.LoadSprite("pic/ui/commonui", name);
        ASSERT_TRUE(sprite) << name;
        // Without a border an image would be stretched as a whole, corners included, when a panel
        // is larger than the picture.
        EXPECT_TRUE(sprite->border.Any()) << name << " is nine-sliced";
    }
    for (const char* grade : {"ssr", "sr", "r", "a", "b", "c"})
        EXPECT_TRUE(store.LoadSprite("pic/ui/commonui", std::string("grade_") + grade)) << grade;
    // The card frames by card class, under the names the items load; the SSR card has no
    // effect strips and no border.
    for (const std::string cardClass : {"SSR", "SR", "R", "A", "B", "C"}) {
        const bool ssr = cardClass == "SSR";
        for (const char* prefix : {"bg_kapai_", "bg_kapai_miaoshu_", "bg_kapai_tiao1_", "bg_kapai_tiao2_", "img_kapai_border_"}) {
            // The prefix is wrapped in a string_view so that the characters are compared; two char
            // pointers compared with == would only compare addresses. For SSR just bg_kapai_ and
            // bg_kapai_miaoshu_ are expected, and for the other classes all five prefixes.
            const bool shipped = !ssr || std::string_view(prefix) == "bg_kapai_" || std::string_view(prefix) == "bg_kapai_miaoshu_";
            auto frame = store.LoadSprite("pic/ui/commonui", prefix + cardClass);
            // Checked in both directions: a strip or border that turned up for SSR fails as much
            // as a frame that is absent elsewhere.
            EXPECT_EQ(frame != nullptr, shipped) << prefix << cardClass;
            if (frame) {
                EXPECT_TRUE(frame->border.Any()) << prefix << cardClass << " is nine-sliced";
            }
        }
    }
    for (int id = 101; id <= 115; ++id) {
        auto icon = store.LoadSprite("icon/item", "item_" + std::to_string(id));
        // A fatal check, since the next line reads through the pointer.
        ASSERT_TRUE(icon) << id;
        EXPECT_EQ(icon->NativeSize(), (eng::Vec2{160, 160})) << id;
    }
    const auto inline_ = store.LoadSpriteSet("pic/ui/commonui", "inline_sprites");
    // Also fatal, because the loop below uses the size of the set to index the list of seven
    // names.
    ASSERT_EQ(inline_.size(), 7u);
    // The order counts and not just the presence: a symbol is found by its position in the set, so
    // a swap would show the wrong picture under a number.
    const char* order[] = {"sym_warmth", "sym_food", "sym_water", "sym_sanity", "sym_money", "sym_fate", "sym_favour"};
    for (size_t i = 0; i < inline_.size(); ++i) {
        ASSERT_TRUE(inline_[i]) << i;
        EXPECT_EQ(inline_[i]->name, order[i]);
    }
}

TEST_F(PackedAssets, EveryBlessingOfTheShippedTableHasItsIcon) {
    std::ifstream in(root / "res/DataTable/HaxSetting.json");
    if (!in) GTEST_SKIP() << "no blessing table shipped";
    // With exceptions turned off, broken JSON gives a discarded value, which is no array and fails
    // the next check instead of throwing.
    const auto rows = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(rows.is_array());
    // Icons are numbered by position from 1 up to the number of rows; the ids in the rows are not
    // read. A table with one more row therefore needs the next numbered icon.
    for (size_t i = 1; i <= rows.size(); ++i) EXPECT_TRUE(store.LoadSprite("icon/hax", "img_rg_item_" + std::to_string(i))) << i;
}

// Decoding works on the bytes in memory and needs no audio device, so the test also runs on a
// machine without sound.
TEST_F(PackedAssets, EveryClipOfTheMusicBundleDecodes) {
    const char* clips[] = {"mc_home", "mc_market", "mc_baodong", "se_snow", "se_storm", "se_sleep", "se_confinement",
                           "se_money", "se_freeze", "se_newspaper", "se_usrCard", "se_getItem", "se_eat", "se_drink",
                           "se_pill", "se_addTemp", "se_addSan", "se_zhi", "se_achieve", "se_goOut", "se_cardSlep",
                           "se_beHit", "se_infect", "se_click", "se_startDraw", "se_chooseCard", "se_fail", "se_panelShowUp"};
    for (const char* clip : clips) {
        auto bytes = store.LoadSound("music", clip);
        ASSERT_TRUE(bytes) << clip;
        SDL_AudioSpec spec;
        Uint8* samples = nullptr;
        Uint32 length = 0;
        // The 1 makes SDL close the memory stream itself, on failure too. The stream only points
        // at the bytes, so they have to stay alive during the call.
        ASSERT_TRUE(SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1, &spec, &samples, &length))
            << clip << ": " << SDL_GetError();
        EXPECT_GT(length, 0u) << clip;
        // The samples were allocated by SDL and have to go back through its own function.
        SDL_FreeWAV(samples);
    }
}

}  // namespace
