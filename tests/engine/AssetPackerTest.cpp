// The build-time tools on small content folders: the manifest's dependencies come from the
// references in templates, and bad sources stop the build with a message naming them.
#include "engine/assets/AssetStore.h"
#include "engine/assets/BundleWriter.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// The tools are looked up in a "tools" folder that is a sibling of the built assets folder, so the
// path follows the build tree and not the working directory.
fs::path Tool(const char* name) { return testsupport::BuiltAssets().parent_path() / "tools" / name; }

// Makes the parent folders first, because an output stream does not create them. An existing file
// is replaced, and the temporary stream closes at the end of its statement, so a tool started next
// reads the whole text.
void Put(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A file that cannot be opened reads as an empty string, so a missing log or version file shows up
// as a failed search in the caller.
std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Runs a tool; its exit status, with what it printed in `output`.
int RunTool(const fs::path& tool, const std::string& arguments, const fs::path& log, std::string* output) {
    // The sanitizer build's tools keep the graphics libraries' caches until exit.
    const std::string command = "ASAN_OPTIONS=detect_leaks=0 " + tool.string() + " " + arguments + " > " + log.string() + " 2>&1";
    // The command goes through the shell, which is what makes the leading environment setting and
    // the redirection work. Both output streams land in the log, so error messages are found there
    // too.
    const int status = std::system(command.c_str());
    *output = Slurp(log);
    // The raw status packs more than the exit code; on Linux an exit code of 1 arrives as 256, and
    // the macro turns it back into 1.
    return WEXITSTATUS(status);
}

// Builds a small, valid source tree for each test and runs the two tools on it. Generate must come
// before Pack, because Pack takes the "generated" folder as one of its sources.
class Tools : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp also keeps the test body from running, so a build without the tools
        // reports skipped tests and not failures.
        if (!fs::exists(Tool("assetpack"))) GTEST_SKIP() << "the tools are not built beside the assets";
        // The three names match the folders used below under art, sound and templates; a source in
        // no listed folder is refused, as the "file outside every bundle" case shows.
        Put(dir / "Bundles.txt", "# test bundles\npic/ui/commonui\npic/ui/mainui\nprefabs/panelview\n");
        Put(dir / "art/palette.json", R"({"ink": "#101820", "paper": "#e9dfc7"})");
        Put(dir / "art/pic/ui/commonui/frame.svg",
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="24" height="16"><rect width="24" height="16" fill="{{paper}}"/></svg>)");
        Put(dir / "art/pic/ui/commonui/frame.sprite.json", R"({"border": [8, 4, 8, 4]})");
        Put(dir / "sound/pic/ui/mainui/tick.sound.json", R"({"voices": [{"wave": "sine", "dur": 0.05, "freq": 880}]})");
        // This reference is the one link between two bundles here. It is why panelview is expected
        // to depend on commonui, while mainui, which holds just a sound, stays out of its list.
        Put(dir / "templates/prefabs/panelview/MainPanel.json",
            R"({"name": "MainPanel", "components": [{"type": "Image", "sprite": "pic/ui/commonui:frame"}]})");
        Put(dir / "tables/ItemSetting.json", "[]");
        Put(dir / "record.json", R"({"latestVersion": "1.0.0"})");
    }

    int Generate(std::string* output) {
        return RunTool(Tool("artgen"), "--palette " + (dir / "art/palette.json").string() + " --art " + (dir / "art").string() +
                                       " --sound " + (dir / "sound").string() + " --out " + (dir / "generated").string(),
                   dir / "artgen.log", output);
    }
    // The second value after --ship is the destination within the output folder; tests pass others
    // to see them refused.
    int Pack(std::string* output, const std::string& shippedAs = "res/OnlineRecord.json") {
        return RunTool(Tool("assetpack"), "--bundles " + (dir / "Bundles.txt").string() + " --out " + (dir / "out").string() +
                                          " --tables " + (dir / "tables").string() + " --ship " + (dir / "record.json").string() +
                                          " " + shippedAs + " " + (dir / "templates").string() + " " + (dir / "generated").string(),
                   dir / "pack.log", output);
    }

    testsupport::TempDir dir;
};

TEST_F(Tools, PackedBundlesCarryTheDependenciesOfTheirReferences) {
    std::string output;
    ASSERT_EQ(Generate(&output), 0) << output;
    ASSERT_EQ(Pack(&output), 0) << output;

    // Reads the packed output back through the engine's own store, with the other two asset
    // folders left empty.
    eng::AssetStore store(eng::AssetFolders{(dir / "out/AB").string(), "", ""});
    EXPECT_EQ(store.Dependencies("prefabs/panelview"), (std::vector<std::string>{"pic/ui/commonui.ab"}));
    EXPECT_TRUE(store.Dependencies("pic/ui/commonui").empty());
    EXPECT_TRUE(store.LoadTemplate("prefabs/panelview", "MainPanel"));
    // Nothing asked for commonui by name; loading the template brought it in through the manifest.
    EXPECT_TRUE(store.IsLoaded("pic/ui/commonui"));
    EXPECT_TRUE(store.HasAsset("pic/ui/commonui", "frame", eng::AssetKind::Sprite));
    EXPECT_TRUE(store.LoadSound("pic/ui/mainui", "tick"));

    // The search includes the colon after each path, so "AB/AB:" has to match the end of a listed
    // name and not just the start of a longer one. What follows the colon is not checked.
    const std::string version = Slurp(dir / "out/theVersion.txt");
    for (const char* path : {"AB/AB:", "AB/pic/ui/commonui.ab:", "AB/pic/ui/mainui.ab:", "AB/prefabs/panelview.ab:",
                             "res/DataTable/ItemSetting.json:", "res/OnlineRecord.json:"})
        EXPECT_NE(version.find(path), std::string::npos) << path << " in\n" << version;

    // The same sources give the same bundles, byte for byte.
    const std::string first = Slurp(dir / "out/AB/pic/ui/commonui.ab");
    // The second run writes over the same output path, which is why the first bundle's bytes are
    // read into memory before it.
    ASSERT_EQ(Generate(&output), 0) << output;
    ASSERT_EQ(Pack(&output), 0) << output;
    EXPECT_EQ(Slurp(dir / "out/AB/pic/ui/commonui.ab"), first);
}

TEST_F(Tools, ShippedFilesStayInsideTheAssetFolder) {
    std::string output;
    ASSERT_EQ(Generate(&output), 0) << output;
    // One destination climbs out directly, one is absolute, and one hides the climb: in
    // "res/../../x.json" the first ".." returns to the output folder and the second leaves it.
    for (const char* destination : {"../OnlineRecord.json", "/tmp/OnlineRecord.json", "res/../../x.json"}) {
        EXPECT_NE(Pack(&output, destination), 0) << destination;
        // Checking the message as well as the status shows that the destination caused the failure
        // and not some other source problem.
        EXPECT_NE(output.find("must go to a path inside the asset folder"), std::string::npos) << output;
    }
}

TEST_F(Tools, BadSourcesStopTheBuildNamingTheFile) {
    struct Case {
        const char* what;
        const char* file;
        const char* text;
        bool generator;  // which tool refuses it
        const char* expected;
    };
    // Each row adds one bad file to an otherwise valid tree, so the refusal can be put down to
    // that file.
    const Case cases[] = {
        {"picture not in its bundle", "templates/prefabs/panelview/Bad.json",
         R"({"name": "Bad", "components": [{"type": "Image", "sprite": "pic/ui/commonui:nothing"}]})", false,
         "prefabs/panelview/Bad.json: \"sprite\" refers to \"pic/ui/commonui:nothing\", which no bundle holds"},
        {"malformed picture reference", "templates/prefabs/panelview/Bad.json",
         R"({"name": "Bad", "components": [{"type": "Button", "pressedSprite": "frame"}]})", false, "\"pressedSprite\" refers to \"frame\""},
        {"template that is not JSON", "templates/prefabs/panelview/Bad.json", "{", false, "prefabs/panelview/Bad.json is not JSON"},
        {"file outside every bundle", "templates/prefabs/Stray.json", "{}", false, "is not in a bundle folder"},
        {"unknown colour", "art/pic/ui/commonui/bad.svg", R"(<svg width="4" height="4" fill="{{gold}}"/>)", true,
         "bad.svg: unknown placeholder gold"},
        {"not a note", "sound/pic/ui/mainui/bad.sound.json", R"({"tracks": [{"notes": "C4 H9"}]})", true,
         "bad.sound.json: \"H9\" is not a note"},
        {"variants without their list", "art/pic/ui/commonui/card.svg.in", R"(<svg width="4" height="4"/>)", true,
         "card.variants.json: a template needs this file"},
    };
    for (const Case& c : cases) {
        Put(dir / c.file, c.text);
        std::string output;
        // The generator runs for the packer's cases too. Their bad files lie under templates,
        // which it is not given, so it has to succeed there.
        const int generated = Generate(&output);
        if (c.generator) {
            EXPECT_NE(generated, 0) << c.what;
        } else {
            ASSERT_EQ(generated, 0) << c.what << ": " << output;
            EXPECT_NE(Pack(&output), 0) << c.what;
        }
        // The output is that of the last tool run: the generator's for its own cases, the packer's
        // for the others.
        EXPECT_NE(output.find(c.expected), std::string::npos) << c.what << ": " << output;
        // Without this, a leftover bad file would make the next case fail for the wrong reason.
        fs::remove(dir / c.file);
    }
}

}  // namespace
