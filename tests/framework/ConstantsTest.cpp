/*
 * Compares the fixed tables and default values of SettingConstant, and the path strings built by
 * PathConstant, with literals. The first three tests need no set-up. The last one points the
 * application at a temporary folder first, because its paths are built from the application's
 * folders. Log captures are used in both directions: to prove that a bad name is reported and that
 * building a path logs nothing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "game/data/setting/ItemSetting.h"
#include "game/framework/PathConstant.h"
#include "game/framework/SettingConstant.h"
#include "proto/SaveData.pb.h"
#include "support/TestPaths.h"

TEST(PathConstant, PanelPathFilesByClassName) {
    struct Case {
        const char* name;
        const char* path;
        bool error;
    };
    const Case cases[] = {
        {"TipsPanel", "panelview/TipsPanel", false},
        {"NoticeSingleView", "singleview/NoticeSingleView", false},
        {"PanelSingle", "singleview/PanelSingle", false},  // "Single" is tested first
        {"MainPanel", "panelview/MainPanel", false},
        {"ABManager", "", true},
        {"tipspanel", "", true},  // case-sensitive
    };
    for (const auto& c : cases) {
        // A new capture for each case keeps a message logged for one name from counting for the
        // next.
        eng::Log::Capture log;
        // A name that fits neither folder, such as "ABManager", gives an empty path, not a partly
        // built one.
        EXPECT_EQ(PathConstant::GetPanelPath(c.name), c.path) << c.name;
        // Compared with the flag in both directions, so a good name that logs the error fails just
        // as a bad name that stays silent does.
        EXPECT_EQ(log.Contains("面板预制体名字设定有误"), c.error) << c.name;
    }
    EXPECT_EQ(PathConstant::GetUIPicPath("mainui"), "pic/ui/mainui");
    EXPECT_EQ(PathConstant::GetAudioPath(AudioClipName::Home), "Audio/Home");
}

TEST(SettingConstant, TablesKeepTheirOrder) {
    std::vector<int32_t> keys;
    for (const auto& [key, chance] : SettingConstant::BeStolenProbaDic) keys.push_back(key);
    // Comparing whole vectors checks the order, the count and the keys at once.
    EXPECT_EQ(keys, (std::vector<int32_t>{1, 3, 5}));
    keys.clear();
    for (const auto& [key, count] : SettingConstant::LifeHelpDic) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<int32_t>{103, 106, 109, 110, 111, 112}));
    // The scenario table is written out of numeric order: GetFate (4) after ToMarket (6).
    std::vector<ADRewardType> types;
    for (const auto& [type, scenario] : SettingConstant::adScenarioDic) types.push_back(type);
    // An assertion that stops the test, because the indexes 4 and 5 below need a list of at least
    // six entries.
    ASSERT_EQ(types.size(), 11u);
    EXPECT_EQ(types[4], ADRewardType::ToMarket);
    EXPECT_EQ(types[5], ADRewardType::GetFate);
    EXPECT_EQ(SettingConstant::adScenarioDic.Find(ADRewardType::Test), nullptr);
    // Find gives null for a missing key and a pointer for a present one. None is present with an
    // empty text, so callers must tell "no entry" from "empty entry".
    ASSERT_NE(SettingConstant::adScenarioDic.Find(ADRewardType::None), nullptr);
    EXPECT_EQ(*SettingConstant::adScenarioDic.Find(ADRewardType::None), "");
    EXPECT_EQ(*SettingConstant::StarWithItemCountDic.Find(3)->Find(CardType::R), 6);
    // Star 4 is in the outer table and only its inner table lacks type A. The outer result is used
    // unchecked here, so dropping star 4 would be a null access, not a failed comparison.
    EXPECT_EQ(SettingConstant::StarWithItemCountDic.Find(4)->Find(CardType::A), nullptr);
}

TEST(SettingConstant, OnlineSettingsStartAtTheirDefaults) {
    EXPECT_FALSE(SettingConstant::LatestVersion.has_value());
    EXPECT_FALSE(SettingConstant::UpdateApkReward.has_value());
    EXPECT_FALSE(SettingConstant::IsCrimeTipsOpen);
    EXPECT_EQ(SettingConstant::DefaultSelectModel, 0);
    EXPECT_EQ(SettingConstant::ToponWeight, 0.5f);
    EXPECT_TRUE(SettingConstant::NewMousePanelDic.empty());
}

TEST(PathConstant, FolderPathsJoinTheApplicationFolders) {
    testsupport::TempDir root;
    std::string error;
    ASSERT_TRUE(eng::Application::SetFolders(root.Path().string(), (root / "data").string(), &error)) << error;
    const std::string data = (root / "data").string();
    EXPECT_EQ(PathConstant::GetVersionStreamPath(), root.Path().string() + "/theVersion.txt");
    EXPECT_EQ(PathConstant::GetVersionPersistentPath(), data + "/theVersion.txt");
    EXPECT_EQ(PathConstant::GetFileInStreamPath("res/DataTable/ItemSetting.json"),
              root.Path().string() + "/res/DataTable/ItemSetting.json");
    EXPECT_EQ(PathConstant::GetAssetBundleFilePath("music.ab"), data + "/AB/music.ab");
    eng::Log::Capture log;
    // The file name comes from the type argument: SaveData goes under Archives without an
    // extension, while ItemSetting goes under res/DataTable with .json.
    EXPECT_EQ(PathConstant::GetProtobufSaveDataPath<ProtoBuf::SaveData>(), data + "/Archives/SaveData");
    EXPECT_EQ(PathConstant::GetJsonSaveDataPath<ItemSetting>(), data + "/res/DataTable/ItemSetting.json");
    // Building a path leaves the disk and the log alone.
    EXPECT_FALSE(std::filesystem::exists(data + "/Archives"));
    EXPECT_FALSE(std::filesystem::exists(data + "/res"));
    EXPECT_EQ(log.Text(), "");
}
