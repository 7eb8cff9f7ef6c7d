// The recommended games' pictures: fetched from a local cloud store on 127.0.0.1 into the
// writable folder, with every refusal of an id, an address or an answer, and the rules that
// keep a good picture and the link screen's pictures.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/TemplateData.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "game/framework/PathConstant.h"
#include "game/model/DymanicProxy.h"
#include "support/FakeCloudStore.h"
#include "support/HeadlessEngine.h"
#include "support/OnlineSettings.h"
#include "support/RunRoutine.h"
#include "support/StepUntil.h"
#include "tests/model/ModelFixture.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Answer = testsupport::FakeCloudStore::Answer;

// A one-texel PNG picture, and the same header claiming a picture far too wide.
const std::string kPng("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x01\0\0\0\x01\x08\x06\0\0\0\x1f\x15\xc4\x89\0\0\0\rIDATx\x9c"
                       "c8q\xe7\xc3\x7f\0\x08\x98\x03\x94\xfa\x70\x18\xae\0\0\0\0IEND\xae\x42\x60\x82",
                       69);
// A PNG header stores the width big-endian in bytes 16 to 19, after the 8-byte signature and the
// chunk's length and name. Changing the last two gives 0x13 * 256 + 0x88 = 4864 + 136 = 5000,
// while the body still holds one texel.
std::string Oversized() {
    std::string png = kPng;
    png[18] = '\x13';  // width 5000 (0x1388)
    png[19] = '\x88';
    return png;
}

// Binary mode keeps the bytes as they are on disk, so a saved picture can be compared with kPng
// exactly. A file that is not there reads as an empty string, which fails such a comparison
// instead of throwing.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class RecommendGamesTest : public ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        Install();
        // The recommendation query goes to this address, so it has to point at the local store
        // before a test calls Run.
        PathConstant::serverURL = store.Address();
    }
    void TearDown() override {
        testsupport::ResetCloudAccount();
        ModelFixture::TearDown();
    }

    // A game whose pictures the store serves at /pic/<id>_icon and /pic/<id>_main.
    json Game(const std::string& id) const {
        // The id is written as a string and not checked here, which lets the tests pass ids such
        // as "12abc" or "1.5".
        return {{"taptapGameId", id}, {"IconUrl", store.Url("/pic/" + id + "_icon")}, {"imageUrl", store.Url("/pic/" + id + "_main")}};
    }
    // Both answers default to a good picture. A test that gives only the icon's answer therefore
    // keeps the main picture good, and a refusal can come only from the icon.
    void Serve(const std::string& id, Answer icon = {200, kPng, {}, "image/png"}, Answer main = {200, kPng, {}, "image/png"}) {
        store.Set("/pic/" + id + "_icon", icon);
        store.Set("/pic/" + id + "_main", main);
    }
    void List(const std::vector<json>& games) { store.Set("/classes/Recommend", {200, json{{"results", games}}.dump()}); }

    // True does not mean that pictures were saved: the tests of refused games and failed queries
    // expect it as well.
    bool Run() { return testsupport::RunRoutine(engine, DataManager::RecommendInitialAsync()); }
    std::vector<int32_t> Shared() {
        const auto& ids = Data().saveData()->playermodel().sharegametaptapid();
        return {ids.begin(), ids.end()};
    }
    // Adds the icon and main requests: 0 means neither was asked for, 2 is one of each in a normal
    // download.
    int PictureRequests(const std::string& id) const {
        return store.Requests("/pic/" + id + "_icon") + store.Requests("/pic/" + id + "_main");
    }
    // Looks at the top level of the folder only. The names are sorted because a directory is
    // walked in no fixed order, and they are a copy, so a caller may delete files while looping
    // over them.
    std::vector<std::string> FilesInData() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir.Path()))
            if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    testsupport::HeadlessEngine engine;
    testsupport::FakeCloudStore store;
};

}  // namespace

TEST_F(RecommendGamesTest, BothPicturesOfANewGameAreSavedAndShown) {
    Serve("7");
    List({Game("7")});
    eng::Log::Capture log;
    ASSERT_TRUE(Run());
    EXPECT_EQ(ReadFile(dir / "7_icon.png"), kPng);
    EXPECT_EQ(ReadFile(dir / "7_main.png"), kPng);
    // The record's string id "7" ends up in the save, and as the key of both link screen
    // dictionaries, as the number 7.
    EXPECT_EQ(Shared(), std::vector<int32_t>{7});
    EXPECT_TRUE(log.Contains("下载成功")) << log.Text();
    EXPECT_TRUE(log.Contains("Saving " + store.Url("/pic/7_icon") + " to: ")) << log.Text();
    EXPECT_TRUE(Rules().LinkUIIconDic.contains(7) && Rules().LinkUIBGDic.contains(7));
}

// Each refused game leaves no picture it was refused for, no temporary file, and no id.
TEST_F(RecommendGamesTest, RefusedIdsAddressesAndAnswersKeepNothing) {
    const Answer picture{200, kPng, {}, "image/png"};
    // Each case breaks one thing. A bad id stops the game before any request; a bad icon address
    // or answer still lets the main picture be requested, so asked is true even for the file and
    // ftp addresses. The cut-off picture has 40 of its 69 bytes, and the body over the cap is one
    // byte more than 4 MiB.
    const struct {
        const char* what;
        json game;
        Answer icon;
        bool asked;  // whether a picture was asked for at all
    } cases[] = {
        {"id 0", Game("0"), picture, false},
        {"a negative id", Game("-4"), picture, false},
        {"an id with letters", Game("12abc"), picture, false},
        {"an id with a fraction", Game("1.5"), picture, false},
        {"no id", json{{"IconUrl", store.Url("/pic/x_icon")}, {"imageUrl", store.Url("/pic/x_main")}}, picture, false},
        {"a file address", json{{"taptapGameId", "21"}, {"IconUrl", "file:///etc/passwd"}, {"imageUrl", store.Url("/pic/21_main")}},
         picture, true},
        {"an ftp address", json{{"taptapGameId", "22"}, {"IconUrl", "ftp://127.0.0.1/x.png"}, {"imageUrl", store.Url("/pic/22_main")}},
         picture, true},
        {"no icon address", json{{"taptapGameId", "23"}, {"imageUrl", store.Url("/pic/23_main")}}, picture, true},
        {"not found", Game("24"), {404, kPng, {}, "image/png"}, true},
        {"a 2xx answer other than 200", Game("25"), {203, kPng, {}, "image/png"}, true},
        {"not a picture", Game("26"), {200, "<html>广告</html>", {}, "text/html"}, true},
        {"a cut-off picture", Game("27"), {200, kPng.substr(0, 40), {}, "image/png"}, true},
        {"a picture far too wide", Game("28"), {200, Oversized(), {}, "image/png"}, true},
        {"a body over the size cap", Game("29"), {200, std::string(4 * 1024 * 1024 + 1, 'x'), {}, "image/png"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The record without an id falls back to "x", the name used in its two addresses, so the
        // request count below looks at the right paths.
        const std::string id = c.game.value("taptapGameId", "x");
        Serve(id, c.icon);
        List({c.game});
        eng::Log::Capture log;
        ASSERT_TRUE(Run());
        // The main picture may well have been saved, but one picture of two does not put the game
        // in the list.
        EXPECT_TRUE(Shared().empty());
        EXPECT_FALSE(fs::exists(dir / (id + "_icon.png")));
        EXPECT_EQ(PictureRequests(id) > 0, c.asked);
        EXPECT_TRUE(log.Contains(c.asked ? "下载失败: " : "推荐游戏的编号无效")) << log.Text();
        for (const std::string& name : FilesInData()) EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
        // A main picture that was accepted is removed so that the next case starts without it.
        for (const std::string& name : FilesInData())
            if (name.ends_with("_main.png")) fs::remove(dir / name);
    }
}

TEST_F(RecommendGamesTest, AGoodPictureIsKeptAndAGameIsSkippedOnlyWithBoth) {
    // The extra bytes also tell the old file from a fresh download, which would be exactly kPng.
    const std::string kept = kPng + "kept";  // trailing bytes after the end mark: still the same picture
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before the run reads it.
    std::ofstream(dir / "8_icon.png", std::ios::binary) << kept;
    std::ofstream(dir / "9_icon.png", std::ios::binary) << kPng;
    std::ofstream(dir / "9_main.png", std::ios::binary) << kPng;
    // Game 10 has no pictures on disk, so only this entry can explain why nothing is requested for
    // it.
    Data().saveData()->mutable_playermodel()->add_alreadysharegameid(10);
    Serve("8", {200, "broken", {}, "image/png"});
    Serve("9");
    Serve("10");
    Serve("11");
    List({Game("8"), Game("9"), Game("10"), Game("11"), Game("11")});
    ASSERT_TRUE(Run());

    EXPECT_EQ(ReadFile(dir / "8_icon.png"), kept) << "a refused download never replaces a good picture";
    EXPECT_EQ(ReadFile(dir / "8_main.png"), kPng);
    EXPECT_EQ(PictureRequests("9"), 0) << "both pictures there";
    EXPECT_EQ(PictureRequests("10"), 0) << "the offer is completed";
    EXPECT_EQ(PictureRequests("11"), 2) << "the second record of a game is skipped";
    // Game 8 counts because its old icon is still good and its main picture arrived. Game 9 had
    // both already and is not added, 10 is completed, and 11 appears once although it was listed
    // twice.
    EXPECT_EQ(Shared(), (std::vector<int32_t>{8, 11}));
}

TEST_F(RecommendGamesTest, AFailedQueryLeavesTheLinkPicturesAsTheyWere) {
    const auto shown = std::make_shared<eng::Sprite>();
    Rules().LinkUIIconDic[5] = shown;
    // Two ways to fail: the store answers 500, and then there is no server address at all.
    for (const std::string& server : {store.Address(), std::string()}) {
        SCOPED_TRACE(server);
        PathConstant::serverURL = server;
        store.Set("/classes/Recommend", {500, "{}"});
        eng::Log::Capture log;
        ASSERT_TRUE(Run());
        EXPECT_TRUE(log.Contains("查询失败: ")) << log.Text();
        // Compares the pointer, so a new sprite under the same id would fail too; a removed entry
        // would make at() throw.
        EXPECT_EQ(Rules().LinkUIIconDic.at(5), shown);
    }
}

TEST_F(RecommendGamesTest, OnlyOneRunAtATime) {
    Serve("7");
    // The 300 ms delay holds the first run at its query, so the second start surely meets a run in
    // progress.
    store.Set("/classes/Recommend", {200, json{{"results", {Game("7")}}}.dump(), std::chrono::milliseconds(300)});
    eng::Node* host = eng::Node::Create("host");
    eng::Log::Capture log;
    auto* first = host->AddComponent<eng::TemplateData>();  // any component runs routines
    first->StartRoutine(DataManager::RecommendInitialAsync());
    ASSERT_TRUE(Run());  // the second start ends at once
    EXPECT_TRUE(log.Contains("推荐游戏图片正在下载")) << log.Text();
    EXPECT_TRUE(testsupport::StepUntil(engine, [&] { return Rules().LinkUIIconDic.contains(7); }));  // its last step
    // One request shows that the second start ended before it queried anything.
    EXPECT_EQ(store.Requests("/classes/Recommend"), 1);
    ASSERT_TRUE(Run());  // once it has ended a new run starts
    EXPECT_EQ(store.Requests("/classes/Recommend"), 2);
}
