// A first start: the new save with its defaults and its progress records, as the game writes it.
#include "engine/core/Log.h"
#include "game/framework/SettingConstant.h"
#include "tests/data/SaveDecode.h"
#include "tests/data/ShippedSaveFixture.h"

#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

// The field at a path of schema names ("playerModel.gameSetting.isOpenBGM") in text form: a
// value as the text format writes it, "[n]" for a list of n entries, "set" or "absent" for a
// message.
std::string At(const Message& root, std::string_view path) {
    // Takes one name of the path per turn. For "playerModel.gameSetting.isOpenBGM" the first two
    // turns step into the messages and the third prints the value, "true".
    const Message* message = &root;
    while (true) {
        const size_t dot = path.find('.');
        // On the last name dot is npos, and substr then gives the whole rest.
        const std::string name(path.substr(0, dot));
        const FieldDescriptor* field = message->GetDescriptor()->FindFieldByName(name);
        // A misspelt name returns a text that no expected value equals, so the comparison fails
        // and shows the name.
        if (!field) return "no field " + name;
        const auto* reflection = message->GetReflection();
        // Lists must be handled before the step down, because GetMessage may not be called on a
        // repeated field. A list therefore ends the walk, even if names are left in the path.
        if (field->is_repeated()) return "[" + std::to_string(reflection->FieldSize(*message, field)) + "]";
        if (dot != std::string_view::npos) {
            // For an absent message this gives its default instance, so the values below it read
            // as defaults and not as missing. That is why the table also has rows that ask whether
            // a message is "set".
            message = &reflection->GetMessage(*message, field);
            path.remove_prefix(dot + 1);
            continue;
        }
        if (field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) return reflection->HasField(*message, field) ? "set" : "absent";
        std::string text;
        // The index -1 stands for a field that is not repeated. Strings come out in quotes, hence
        // "\"1.0.0\"" in the table of defaults.
        google::protobuf::TextFormat::PrintFieldValueToString(*message, field, -1, &text);
        return text;
    }
}

// The ids are texts in the rows. Each row must have one that begins with a number, as std::stoi
// throws otherwise, so this suits the shipped tables and not rows with bad ids.
template <class Rows>
std::vector<int32_t> TableIds(const Rows& rows) {
    std::vector<int32_t> ids;
    for (const auto& row : rows) ids.push_back(std::stoi(*row.id));
    return ids;
}

// The caller passes the function that reads the id, so one template serves guide, dialogue and
// achievement records. The order of the records is kept for the comparison with the table.
template <class Records, class Id>
std::vector<int32_t> RecordIds(const Records& records, Id idOf) {
    std::vector<int32_t> ids;
    for (const auto& record : records) ids.push_back(idOf(record));
    return ids;
}

class NewSaveTest : public ShippedSaveFixture {
protected:
    // These settings are static and outlive the test; left in place, they would shape the new
    // saves of the tests that follow.
    void TearDown() override {
        SettingConstant::DefaultSelectModel = 0;
        SettingConstant::NewMousePanelDic.Clear();
        ShippedSaveFixture::TearDown();
    }
};

TEST_F(NewSaveTest, AFirstStartMakesTheSaveWithEveryDefault) {
    SettingConstant::DefaultSelectModel = 3;  // as the online record may set it
    // Both settings must be in place before InitialData, which builds the save from them. The 3
    // comes back as lastSelectModel, and curMousePanelInfoList gets one entry although the ladder
    // has two rungs.
    SettingConstant::NewMousePanelDic = {{0, "10:B&5|SSR&1"}, {1, "-1"}};
    eng::Log::Capture log;
    ASSERT_TRUE(Data().InitialData());
    // The whole line: the start also logs that it applies no run's influences ("…还未有新存档").
    EXPECT_EQ(log.Count("\n新存档\n"), 1);
    EXPECT_FALSE(fs::exists(SavePath())) << "a new save waits for the first save";

    // The names are matched exactly, so they keep the schema's mixed case, as in RandomTalentList
    // beside fateData. A row with "set" asks only whether the message is there; its values need
    // rows of their own, as temperature has.
    const std::pair<const char*, const char*> defaults[] = {
        {"playerModel.isNew", "true"},
        {"playerModel.fateCount", "0"},
        {"playerModel.fateData", "set"},
        {"playerModel.fateData.itemTreeList", "[0]"},
        {"playerModel.fateData.itemTreeCardList", "[0]"},
        {"playerModel.RandomTalentList", "[0]"},
        {"playerModel.gameSetting.isOpenBGM", "true"},
        {"playerModel.gameSetting.isOpenSE", "true"},
        {"playerModel.gameSetting.isShowUpItemTreeOldDes", "true"},
        {"playerModel.gameSetting.isOverDrawAnimation", "false"},
        {"playerModel.curAchieveCompleteStatust", "0"},
        {"playerModel.curAchievementCompleteCount", "0"},
        {"playerModel.isOldVersion", "2"},
        {"playerModel.saveVersion", "\"1.0.0\""},
        {"playerModel.isShowFateBtn", "false"},
        {"playerModel.isBuyHappyCard", "false"},
        {"playerModel.lastTimeToGetHappyReward", "0"},
        {"playerModel.isCanGetHappyReward", "false"},
        {"playerModel.userIdentifier", "\"\""},
        {"playerModel.isOverEsayGame", "1"},
        {"playerModel.lastSelectModel", "3"},
        {"playerModel.shareGameTapTapId", "[0]"},
        {"playerModel.alreadyShareGameId", "[0]"},
        {"worldModel.day", "0"},
        {"worldModel.date", "0"},
        {"worldModel.weather", "0"},
        {"worldModel.curWorldTemperature", "0"},
        {"worldModel.isNewWeatherType", "true"},
        {"worldModel.npcList", "[0]"},
        {"worldModel.passerList", "[0]"},
        {"worldModel.existPlotList", "[0]"},
        {"worldModel.notPlayedPlotList", "[0]"},
        {"worldModel.curItemTreeList", "[0]"},
        {"worldModel.orderList", "[0]"},
        {"worldModel.thisWeekNews", "set"},
        {"worldModel.thisWeekNews.thisWeekStockList", "[0]"},
        {"worldModel.thisWeekNews.thisWeekNewsList", "[0]"},
        {"worldModel.nextWeekWeather", "0"},
        {"worldModel.predicNextWeekWeather", "0"},
        {"worldModel.forceToMarket", "0"},
        {"worldModel.isInMarket", "false"},
        {"worldModel.IsInBaoDong", "false"},
        {"worldModel.gangsNeedFateCount", "5"},
        {"worldModel.thiefNeedFateCount", "1"},
        {"worldModel.switchNeedFateCount", "1"},
        {"worldModel.talentNeedFateCount", "1"},
        {"worldModel.TradeWithGangsthugsTimes", "0"},
        {"roleModel.role.isNew", "true"},
        {"roleModel.role.money", "0"},
        {"roleModel.role.RoleTempStatusList", "[0]"},
        {"roleModel.role.talentList", "[0]"},
        {"roleModel.role.bag", "[0]"},
        {"roleModel.role.haxChooseList", "[0]"},
        {"roleModel.role.haxStatusList", "[0]"},
        {"roleModel.role.alreadyShowUpHaxList", "[0]"},
        {"roleModel.role.curJob", "set"},
        {"roleModel.role.curJob.jobId", "0"},
        {"roleModel.role.curJob.unlockCount", "0"},
        {"roleModel.role.curJob.isLock", "false"},
        {"roleModel.role.food", "set"},
        {"roleModel.role.water", "set"},
        {"roleModel.role.san", "set"},
        {"roleModel.role.temperature", "set"},
        {"roleModel.role.temperature.value", "0"},
        {"roleModel.role.temperature.continueTime", "0"},
        {"roleModel.role.temperature.statusType", "0"},
        {"roleModel.role.DynamicValue", "set"},
        {"roleModel.role.DynamicValue.BargainRate", "0"},
        {"roleModel.role.totalDrawCardTime", "0"},
        {"roleModel.role.totalSSR", "0"},
        {"roleModel.role.jijiubao", "true"},
        {"roleModel.role.curMousePanelInfoList", "[1]"},
        {"roleModel.role.isGetMousePlayCard", "false"},
    };
    for (const auto& [path, value] : defaults) EXPECT_EQ(At(Save(), path), value) << path;

    // One progress record per table row, in table order, none started.
    const auto settingId = [](const auto& record) { return record.settingid(); };
    // Comparing whole id lists catches a missing, doubled or misplaced record at once, where a
    // count would catch only some of these.
    EXPECT_EQ(RecordIds(Player().guidedatalist(), settingId), TableIds(Data().guideList));
    EXPECT_EQ(RecordIds(Player().dialogguidedatalist(), settingId), TableIds(Data().dialogueList));
    EXPECT_EQ(RecordIds(Player().achievelist(), settingId), TableIds(Data().achieveList));
    // Two empty lists would also be equal, so the fixed counts make sure that the shipped tables
    // were really read. They have to follow when rows are added to those tables.
    EXPECT_EQ(Player().guidedatalist_size(), 18);
    EXPECT_EQ(Player().achievelist_size(), 62);
    for (const auto& record : Player().guidedatalist()) EXPECT_EQ(record.status(), 0) << record.settingid();
    for (const auto& record : Player().dialogguidedatalist()) EXPECT_EQ(record.status(), 0) << record.settingid();
    for (const auto& record : Player().achievelist()) {
        EXPECT_TRUE(record.status() == 0 && record.count() == 0 && record.progress() == 0 && !record.thisgamecomplete())
            << record.settingid();
    }
    // The shipped jobs: the starting job 1001 is open at four levels, the others are locked.
    std::vector<std::array<int32_t, 3>> jobs;
    // The lock flag becomes 0 or 1, so that id, level count and lock fit into one array: {1002, 1,
    // 1} is a locked job with one level.
    for (const ProtoBuf::JobData& job : Player().fatedata().joblist()) jobs.push_back({job.jobid(), job.unlockcount(), job.islock()});
    EXPECT_EQ(jobs, (std::vector<std::array<int32_t, 3>>{{1001, 4, 0}, {1002, 1, 1}, {1003, 1, 1}, {1004, 1, 1}, {1005, 1, 1}}));
}

TEST_F(NewSaveTest, TheWrittenNewSaveDecodesWithTheSchema) {
    ASSERT_TRUE(Data().InitialData());
    // InitialData leaves a new save in memory only, so the flush is what creates the file for the
    // decoder.
    ASSERT_TRUE(Data().FlushSaveData());

    const DecodedSave decoded = DecodeWithProtoc(SavePath());
    EXPECT_EQ(decoded.status, 0) << decoded.text;
    // The decoder reads the same message the game holds, field for field.
    EXPECT_EQ(decoded.text, Save().DebugString());
    // The texts would also be equal if the flag were missing from both, so its presence is asked
    // for by name.
    EXPECT_NE(decoded.text.find("isNewWeatherType: true"), std::string::npos) << decoded.text;
}

// Small job tables: the starting job's four levels and the unlock flag are independent.
using NewSaveJobTest = DataFixture;

TEST_F(NewSaveJobTest, JobRecordsFollowTheUnlockFlagAndTheStartingJobHasFourLevels) {
    // 1002 stands before 1001 so that the result also shows the table's order being kept. Only "1"
    // opens a job: "0", an empty text, "true" and an absent flag leave it locked. Job 1001 has its
    // four levels even while locked, {1001, 4, 1}.
    WriteTable("JobSetting", R"([{"id":"1002","isUnlock":"1"},{"id":"1001","isUnlock":"0"},{"id":"1003","isUnlock":""},
                                 {"id":"1004","isUnlock":"true"},{"id":"1005"},{"id":"x","isUnlock":"1"}])");
    ASSERT_TRUE(Data().InitialData());

    std::vector<std::array<int32_t, 3>> jobs;
    for (const ProtoBuf::JobData& job : DataManager::GetPlayerModel()->fatedata().joblist())
        jobs.push_back({job.jobid(), job.unlockcount(), job.islock()});
    // A row whose id is no integer counts as job 0.
    EXPECT_EQ(jobs, (std::vector<std::array<int32_t, 3>>{{1002, 1, 0}, {1001, 4, 1}, {1003, 1, 1}, {1004, 1, 1}, {1005, 1, 1}, {0, 1, 0}}));
}

}  // namespace
