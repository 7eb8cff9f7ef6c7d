/*
 * Checks how the bundle manager loads bundles, follows their dependencies and reports what it
 * can't find. Each test runs on small bundles written to a temporary folder, then asks the manager
 * for a bundle or an asset and reads the captured log and the count of opened files. The folders
 * must be set and the files written before the first load.
 */
#include "game/framework/ABManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/assets/BundleManifest.h"
#include "engine/assets/BundleWriter.h"
#include "engine/core/Log.h"
#include "engine/motion/AnimatorController.h"
#include "engine/platform/Application.h"
#include "support/HeadlessEngine.h"
#include "support/TestPaths.h"

namespace {

// A writable folder whose AB/ holds a main-screen bundle that needs the shared bundle, which
// needs the icons (a chain of two), and a bundle the manifest lists whose file is missing.
class ABManagerTest : public ::testing::Test {
protected:
    // Declared before the engine so that it is destroyed after it: the folder still exists while
    // the engine shuts down.
    testsupport::TempDir data;
    testsupport::HeadlessEngine engine;

    void SetUp() override {
        std::string error;
        ASSERT_TRUE(eng::Application::SetFolders(data.Path().string(), data.Path().string(), &error)) << error;
        // The manifest names bundles with their .ab suffix, while callers of the manager leave it
        // out. The manifest is itself a bundle, stored as AB/AB with a single entry.
        eng::BundleManifest manifest;
        manifest.Add("pic/ui/mainui.ab", {"pic/ui/commonui.ab"});
        manifest.Add("pic/ui/commonui.ab", {"icon/item.ab"});
        manifest.Add("icon/item.ab", {});
        manifest.Add("pic/ui/gone.ab", {});
        Write("AB", "AssetBundleManifest", manifest.ToJson());
        Write("pic/ui/mainui.ab", "readme.json", "{}");
        Write("pic/ui/commonui.ab", "readme.json", "{}");
        Write("icon/item.ab", "readme.json", "{}");
    }

    void Write(const std::string& file, const std::string& entry, const std::string& text) {
        const std::filesystem::path path = data / "AB" / file;
        // Bundle names contain folders, such as icon/characters/101.ab, so these must exist before
        // the writer can create the file.
        std::filesystem::create_directories(path.parent_path());
        eng::BundleWriter writer;
        writer.Add(entry, text);
        std::string error;
        ASSERT_TRUE(writer.Write(path.string(), &error)) << error;
    }
};

}  // namespace

TEST_F(ABManagerTest, ABundleComesWithItsDependenciesEachLoadedOnce) {
    ABManager& ab = ABManager::Instance();
    eng::Log::Capture log;
    ab.LoadDependent("pic/ui/mainui");
    EXPECT_TRUE(ab.IsLoaded("pic/ui/mainui"));
    EXPECT_TRUE(ab.IsLoaded("pic/ui/commonui"));
    EXPECT_TRUE(ab.IsLoaded("icon/item"));
    EXPECT_EQ(log.Count("尚未加载icon/item.ab"), 1);
    EXPECT_EQ(log.Count("尚未加载pic/ui/commonui.ab"), 1);
    EXPECT_EQ(log.Count("加载pic/ui/mainui中"), 1);
    const int opened = ab.Store().BundleFilesOpened();
    // This is an absolute count, so it needs a store that has opened nothing before this test.
    EXPECT_EQ(opened, 4) << "the manifest and three bundles";

    log.Clear();
    ab.LoadDependent("pic/ui/mainui");
    ab.LoadDependent("pic/ui/commonui");  // first loaded as a dependency: found by its plain name
    EXPECT_EQ(ab.Store().BundleFilesOpened(), opened);
    // Both loading messages contain this word, so its absence shows that neither the bundles nor
    // their dependencies were loaded again.
    EXPECT_FALSE(log.Contains("加载"));
}

TEST_F(ABManagerTest, AMissingAssetGivesNothingAndOneLine) {
    eng::Log::Capture log;
    // The bundle exists and opens; only the asset is absent.
    EXPECT_EQ(ABManager::Instance().LoadResource<eng::Sprite>("icon/item", "item_999"), nullptr);
    EXPECT_EQ(log.Count("在icon/itemab包中找不到物体：item_999"), 1);
}

TEST_F(ABManagerTest, AMissingBundleFileIsReportedOnce) {
    ABManager& ab = ABManager::Instance();
    eng::Log::Capture log;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ab.LoadResource<eng::Sprite>("pic/ui/gone", "x"), nullptr);
    EXPECT_FALSE(ab.IsLoaded("pic/ui/gone"));
    EXPECT_EQ(log.Count("加载pic/ui/gone中"), 1);
    // The loading message and the missing-asset message write the name without ".ab", so this
    // counts only the report about the file. One report for three requests means the failure is
    // remembered.
    EXPECT_EQ(log.Count("gone.ab"), 1) << log.Text();
}

TEST_F(ABManagerTest, AMissingManifestIsReportedOnceAndBundlesStillLoad) {
    // Removed before the first load, while the manager has not yet read it.
    std::filesystem::remove(data / "AB" / "AB");
    ABManager& ab = ABManager::Instance();
    eng::Log::Capture log;
    ab.LoadDependent("icon/item");
    ab.LoadDependent("pic/ui/commonui");
    EXPECT_TRUE(ab.IsLoaded("icon/item"));
    // Two loads without a manifest give one report, not one each.
    EXPECT_EQ(log.Count("AB/AB"), 1) << log.Text();
}

// A controller's frames are pictures of its own bundle, or of another named "bundle:asset".
TEST_F(ABManagerTest, AnAnimatorControllerFindsItsFramesByBundle) {
    // The manifest does not list this bundle, yet it must load. The first frame has no prefix and
    // is looked up in this same bundle; in the second, the part before the colon names the bundle
    // and the rest the picture.
    Write("icon/characters/101.ab", "atr_101_panel.json",
          R"({"parameters": {"status": -1}, "clips": [{"name": "talk", "frames": ["fig_gone", "icon/item:item_gone"]}]})");
    ABManager& ab = ABManager::Instance();
    eng::Log::Capture log;
    const auto controller = ab.LoadResource<eng::AnimatorController>("icon/characters/101", "atr_101_panel");
    // Fatal on purpose: the lines below dereference the controller.
    ASSERT_TRUE(controller);
    EXPECT_EQ(controller->Parameters().at("status"), -1.f);
    ASSERT_EQ(controller->Clips().size(), 1u);
    // Keeping an empty place leaves the positions of later frames unchanged.
    EXPECT_EQ(controller->Clips()[0].frames.size(), 2u) << "a frame that does not load stays, empty";
    EXPECT_TRUE(log.Contains("the bundle icon/characters/101 has no picture \"fig_gone\"")) << log.Text();
    EXPECT_TRUE(log.Contains("the bundle icon/item has no picture \"item_gone\"")) << log.Text();

    log.Clear();
    EXPECT_EQ(ab.LoadResource<eng::AnimatorController>("icon/characters/101", "atr_102_panel"), nullptr);
    EXPECT_EQ(log.Count("在icon/characters/101ab包中找不到物体：atr_102_panel"), 1);
}
