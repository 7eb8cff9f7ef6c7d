// The online configuration record: what a record must hold to be used, every setting it
// replaces, and where start-up takes it from when the cloud store is missing, unreachable,
// slow or broken (a local store on 127.0.0.1).
#include "game/data/OnlineRecord.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "game/data/DataManager.h"
#include "game/framework/PathConstant.h"
#include "game/framework/SettingConstant.h"
#include "support/ClosedPort.h"
#include "support/FakeCloudStore.h"
#include "support/HeadlessEngine.h"
#include "support/OnlineSettings.h"
#include "support/StepUntil.h"
#include "support/TestPaths.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Source = DataManager::OnlineRecordSource;

// A record that reads, with `latest` as its newest version.
json Record(const std::string& latest) {
    // Pairs that begin with a text become a JSON object. The ladders and the version list are
    // texts that hold JSON themselves, so they are parsed a second time, and a test can break one
    // of them while the record around it stays valid.
    return {{"mousePanelDic", R"({"0":"20:B&5","1":"-1"})"},
            {"newMousePanelDic", R"({"0":"10:B&5|R&1","1":"-1"})"},
            {"updateApkReward", "10"},
            {"isCrimeTipsOpen", "0"},
            {"defaultSelectModel", "0"},
            {"wrongVersion", "[]"},
            {"latestVersion", latest},
            {"qqGroup", "frostyard-players"},
            {"toponWeight", "0.5"}};
}

// A file that does not open reads as an empty text, so a comparison with the expected content
// fails instead of throwing.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// As a vector of pairs the ladder is compared by number, text and order in one step.
std::vector<std::pair<int32_t, std::string>> Rungs(const OrderedMap<int32_t, std::string>& ladder) {
    return {ladder.begin(), ladder.end()};
}

}  // namespace

TEST(OnlineRecordRead, EverySettingTakesTheRecordsValue) {
    // The settings are static, so they are put back both before the test, in case an earlier one
    // left values, and after it.
    testsupport::ResetOnlineSettings();
    json record = Record("1.2.0");
    record["mousePanelDic"] = R"({"10":"300:SSR&1","2":"50:R&2"})";  // rungs go by number, not by text
    record["newMousePanelDic"] = json{{"0", "10:B&5|R&1"}, {"1", "-1"}};  // a JSON value in place of its text
    record["updateApkReward"] = "15";
    record["isCrimeTipsOpen"] = "1";
    record["defaultSelectModel"] = 2;
    record["wrongVersion"] = R"(["0.9.0","0.9.1"])";
    record["qqGroup"] = "yard-42";
    record["toponWeight"] = "0.25";
    std::string why;
    const auto read = OnlineRecord::ReadText(record.dump(), &why);
    ASSERT_TRUE(read) << why;
    // The capture starts after the reading, so the lines looked for below come from Apply.
    eng::Log::Capture log;
    read->Apply();

    using Rung = std::pair<int32_t, std::string>;
    EXPECT_EQ(Rungs(SettingConstant::DrawCardCountDic), (std::vector<Rung>{{2, "50:R&2"}, {10, "300:SSR&1"}}));
    EXPECT_EQ(Rungs(SettingConstant::NewMousePanelDic), (std::vector<Rung>{{0, "10:B&5|R&1"}, {1, "-1"}}));
    EXPECT_EQ(SettingConstant::UpdateApkReward, "15");
    EXPECT_TRUE(SettingConstant::IsCrimeTipsOpen);
    EXPECT_EQ(SettingConstant::DefaultSelectModel, 2);
    EXPECT_EQ(SettingConstant::WrongVersionList, (std::vector<std::string>{"0.9.0", "0.9.1"}));
    EXPECT_EQ(SettingConstant::LatestVersion, "1.2.0");
    EXPECT_EQ(SettingConstant::JoinGroupKey, "yard-42");
    EXPECT_FLOAT_EQ(SettingConstant::ToponWeight, 0.25f);
    for (const char* line : {"UpdateApkReward:15", "IsCrimeTipsOpen:True", "DefaultSelectModel:2",
                             R"(WrongVersionList:["0.9.0","0.9.1"])", "LatestVersion:1.2.0", "JoinGroupKey:yard-42",
                             "ToponWeight:0.25"})
        EXPECT_TRUE(log.Contains(line)) << line << "\n" << log.Text();

    // Only "1" switches the crime tip on.
    for (const auto& [text, on] : {std::pair{"1", true}, {"true", false}, {"True", false}, {"0", false}, {"", false}}) {
        record["isCrimeTipsOpen"] = text;
        OnlineRecord::ReadText(record.dump(), &why)->Apply();
        EXPECT_EQ(SettingConstant::IsCrimeTipsOpen, on) << text;
    }
    testsupport::ResetOnlineSettings();
}

TEST(OnlineRecordRead, ARecordThatDoesNotParseOrLacksAKeyIsRefused) {
    // Begins with a record that reads and spoils a single key, so a refusal can only come from
    // that key.
    const auto with = [](const char* key, json value) {
        json record = Record("1.0.0");
        record[key] = std::move(value);
        return record.dump();
    };
    // The hundred nested brackets are balanced, so their syntax is no reason to refuse them. The
    // ladder's keys must be whole numbers: "first" and "1.5" both make the entire record unusable,
    // not just their rung.
    std::vector<std::pair<std::string, std::string>> cases = {
        {"not JSON", "{\"latestVersion\": "},
        {"not an object", R"(["latestVersion"])"},
        {"nested too deep", std::string(100, '[') + std::string(100, ']')},
        {"a ladder that is not JSON", with("mousePanelDic", "{0:")},
        {"a ladder that is an array", with("newMousePanelDic", "[1,2]")},
        {"a ladder with a key that is no number", with("mousePanelDic", R"({"first":"20:B&5"})")},
        {"a ladder with a key that is no whole number", with("mousePanelDic", R"({"1.5":"20:B&5"})")},
        {"a ladder nested too deep", with("mousePanelDic", std::string(100, '[') + std::string(100, ']'))},
        {"a version list that is an object", with("wrongVersion", R"({"a":"1.0"})")},
        {"a version list holding a number", with("wrongVersion", R"(["1.0.0", 2])")},
    };
    // Adds one case for each required key. A key added to OnlineRecord::Keys is covered at once,
    // but Record() needs a value for it too, or the records that should read would be refused.
    for (const char* key : OnlineRecord::Keys) {
        json record = Record("1.0.0");
        record.erase(key);
        cases.push_back({std::string("without ") + key, record.dump()});
    }
    for (const auto& [what, text] : cases) {
        std::string why;
        EXPECT_FALSE(OnlineRecord::ReadText(text, &why)) << what;
        // A refusal must also give its reason.
        EXPECT_FALSE(why.empty()) << what;
    }
}

namespace {

// A start with the cloud store at `server`, the shipped record (newest version "1.0.0") in
// the asset folder and an empty writable folder.
class OnlineRecordFetchTest : public ::testing::Test {
protected:
    // Used for both the setting and RecordPath, so the client asks for exactly the path that the
    // local store answers.
    static constexpr const char* kObjectId = "5f1e2d3c4b5a69788796a5b4";

    void SetUp() override {
        testsupport::ResetOnlineSettings();
        fs::create_directories(assets / "res");
        // Each source has a version of its own, so LatestVersion shows which one was used: "1.0.0"
        // is the shipped record, "2.0.0" the server's, "1.5.0" a kept one and "9.9.9" an answer
        // that must be refused.
        std::ofstream(assets / "res/OnlineRecord.json") << Record("1.0.0").dump();
        std::string error;
        ASSERT_TRUE(eng::Application::SetFolders(assets.Path().string(), data.Path().string(), &error)) << error;
        PathConstant::clientID = "abcdefghij01234567";
        PathConstant::tokenID = "token";
        PathConstant::onlineRecordId = kObjectId;
        // Far below the 2000 ms by which one answer is delayed, so that answer comes too late
        // without a long wait in the test.
        PathConstant::cloudTimeoutMs = 300;
    }
    void TearDown() override {
        testsupport::ResetOnlineSettings();
        testsupport::ResetCloudAccount();
    }

    std::string RecordPath() const { return std::string("/classes/OnlineTest/") + kObjectId; }

    // Fetches and applies the record; which record it used.
    std::optional<Source> Fetch() {
        // The fetch goes on while frames are stepped, so the engine runs until the future is
        // ready. If that does not happen, nullopt is returned, which equals no Source and fails
        // the caller's comparison.
        const eng::Future<bool> applied = DataManager::Instance().OnlineInfoInitialAsync();
        if (!testsupport::StepUntil(engine, [&] { return applied.Ready(); })) return std::nullopt;
        // The future holds false only when no source gave a record, so it has to agree with the
        // reported source.
        EXPECT_EQ(applied.Get(), DataManager::OnlineRecordFrom() != Source::None);
        return DataManager::OnlineRecordFrom();
    }

    testsupport::TempDir assets;
    testsupport::TempDir data;
    testsupport::HeadlessEngine engine;
    testsupport::FakeCloudStore store;
    // Gives a port for the case in which nothing listens at the configured address.
    testsupport::ClosedPort closed;
};

}  // namespace

TEST_F(OnlineRecordFetchTest, TheServersRecordIsKeptAndReadBackOnceTheServerIsGone) {
    store.Set(RecordPath(), {200, Record("2.0.0").dump()});
    PathConstant::serverURL = store.Address() + "/";  // a trailing '/' is dropped
    eng::Log::Capture log;
    EXPECT_EQ(Fetch(), Source::Server);
    EXPECT_EQ(SettingConstant::LatestVersion, "2.0.0");
    EXPECT_EQ(store.Requests(RecordPath()), 1);
    EXPECT_EQ(store.LastAccount().first, "abcdefghij01234567");
    EXPECT_EQ(store.LastAccount().second, "token");
    EXPECT_TRUE(log.Contains("在线数据更新")) << log.Text();
    EXPECT_TRUE(log.Contains("在线数据更新完成")) << log.Text();
    ASSERT_TRUE(fs::exists(OnlineRecord::LastGoodPath()));

    // Clears the "2.0.0" of the first fetch, so the second one must bring it back from the kept
    // copy. Had that copy been skipped, the shipped "1.0.0" would show up instead.
    testsupport::ResetOnlineSettings();
    PathConstant::serverURL = "http://127.0.0.1:" + std::to_string(closed.Port());
    EXPECT_EQ(Fetch(), Source::LastGood);
    EXPECT_EQ(SettingConstant::LatestVersion, "2.0.0");
}

// Whatever goes wrong with the server, the last good record serves, is not replaced, and no
// setting takes a value from the refused answer.
TEST_F(OnlineRecordFetchTest, AMissingSlowOrBrokenServerLeavesTheLastGoodRecordInForce) {
    // Both spoiled records say "9.9.9", so a refused answer that was applied even in part would
    // show in LatestVersion.
    json lacking = Record("9.9.9");
    lacking.erase("qqGroup");
    json badLadder = Record("9.9.9");
    badLadder["mousePanelDic"] = "{broken";
    // The late answer and the server error carry a record that reads, so the delay or the status
    // alone must be enough to refuse them. The other answers arrive in time with status 200 and
    // fail by their content, except for "not found".
    const struct {
        const char* what;
        std::string server;  // "{store}" or "{closed}" become the local addresses
        testsupport::FakeCloudStore::Answer answer;
    } cases[] = {
        {"no server configured", "", {}},
        {"nothing listening", "{closed}", {}},
        {"an answer after the time-out", "{store}", {200, Record("9.9.9").dump(), std::chrono::milliseconds(2000)}},
        {"a server error", "{store}", {500, Record("9.9.9").dump()}},
        {"not found", "{store}", {404, "{}"}},
        {"an answer that is not JSON", "{store}", {200, "<html>维护中</html>", {}, "text/html"}},
        {"an answer that is no object", "{store}", {200, "[1]"}},
        {"a record without a key", "{store}", {200, lacking.dump()}},
        {"a record whose ladder does not parse", "{store}", {200, badLadder.dump()}},
        {"not a web address", "ftp://127.0.0.1", {}},
    };
    const std::string kept = Record("1.5.0").dump();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Written anew for every case, so a case that changed the file cannot affect the next one.
        std::ofstream(OnlineRecord::LastGoodPath()) << kept;
        store.Set(RecordPath(), c.answer);
        PathConstant::serverURL = c.server == "{store}"    ? store.Address()
                                  : c.server == "{closed}" ? "http://127.0.0.1:" + std::to_string(closed.Port())
                                                           : c.server;
        testsupport::ResetOnlineSettings();
        EXPECT_EQ(Fetch(), Source::LastGood);
        EXPECT_EQ(SettingConstant::LatestVersion, "1.5.0");
        EXPECT_EQ(SettingConstant::JoinGroupKey, "frostyard-players");
        // The file must be the same byte for byte, as a refused answer may not replace the record
        // that the next start falls back on.
        EXPECT_EQ(ReadFile(OnlineRecord::LastGoodPath()), kept);
    }
}

TEST_F(OnlineRecordFetchTest, WithoutAGoodKeptRecordTheShippedOneServes) {
    // With no server address and no kept record, only the file in the asset folder is left.
    PathConstant::serverURL.clear();
    EXPECT_EQ(Fetch(), Source::Shipped);
    EXPECT_EQ(SettingConstant::LatestVersion, "1.0.0");

    // A kept record is held to the same rule as a server's: one that has only a version is refused
    // whole, so "3.0.0" must not appear and the shipped "1.0.0" serves again.
    std::ofstream(OnlineRecord::LastGoodPath()) << R"({"latestVersion": "3.0.0"})";  // lacks keys
    testsupport::ResetOnlineSettings();
    EXPECT_EQ(Fetch(), Source::Shipped);
    EXPECT_EQ(SettingConstant::LatestVersion, "1.0.0");

    // Now the last source is gone as well, while the kept record still lacks its keys. The fetch
    // must end with None and leave LatestVersion without a value, as the reset left it.
    fs::remove(assets / "res/OnlineRecord.json");
    testsupport::ResetOnlineSettings();
    EXPECT_EQ(Fetch(), Source::None);
    EXPECT_FALSE(SettingConstant::LatestVersion);
}
