// Whole runs of every mode, played by both of the simulator's bots over the shipped tables, keep
// the run's state whole after every night and end in time; the end leaves nothing for the next run.
#include "game/data/DataManager.h"
#include "game/data/SaveFile.h"
#include "game/model/CardDrawer.h"
#include "game/model/DymanicProxy.h"
#include "game/model/NpcProxy.h"
#include "game/model/NewDayInfo.h"
#include "game/model/RoleProxy.h"
#include "game/model/SpecialEventManager.h"
#include "game/model/WorldProxy.h"
#include "proto/SaveData.pb.h"
#include "support/TestPaths.h"
#include "tests/model/InfluenceSnapshot.h"
#include "tools/sim/CarefulBot.h"
#include "tools/sim/RandomBot.h"
#include "tools/sim/RunSimulator.h"
#include "tools/sim/RunTable.h"
#include "tools/sim/SimSession.h"

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <google/protobuf/util/message_differencer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int32_t kModes = 4, kSeeds = 20;
constexpr int32_t kEndless = 2;
constexpr float kRounding = 1e-5f;  // applying and reversing in 32-bit floats

// The runs save after every action, as play does once a frame. Each write syncs the file, which
// costs a disk about a millisecond and a memory file system nothing, so the runs are played in
// memory where the machine has one: the writes and reads are the game's own either way.
std::unique_ptr<testsupport::TempDir> DataFolder() {
    const std::filesystem::path memory = "/dev/shm";
    std::error_code ec;
    if (std::filesystem::is_directory(memory, ec)) return std::make_unique<testsupport::TempDir>(memory);
    return std::make_unique<testsupport::TempDir>();
}

std::string FileBytes(const std::filesystem::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

std::string Deterministic(const google::protobuf::Message& message) {
    std::string bytes;
    google::protobuf::io::StringOutputStream out(&bytes);
    google::protobuf::io::CodedOutputStream coded(&out);
    coded.SetSerializationDeterministic(true);
    message.SerializeToCodedStream(&coded);
    coded.Trim();
    return bytes;
}

class RunInvariantsTest : public ::testing::Test {
protected:
    DataManager& Hub() { return DataManager::Instance(); }
    const ProtoBuf::RoleData& Role() { return Hub().saveData()->rolemodel().role(); }
    std::filesystem::path SavePath() { return folder->Path() / "Archives" / "SaveData"; }

    // What must hold after every night; the first fault of a run is enough.
    std::optional<std::string> NightFault() {
        const ProtoBuf::RoleData& role = Role();
        for (const ProtoBuf::AttributeData* need : {&role.food(), &role.water(), &role.san(), &role.temperature()})
            if (need->value() < 0.f || need->value() > 100.f) return "a need at " + std::to_string(need->value());
        for (const ProtoBuf::StatusData& status : role.roletempstatuslist())
            if (!Hub().roleStatusDic.contains(status.id())) return "held status " + std::to_string(status.id()) + " has no row";

        // Deterministic bytes are equal exactly when the messages are: the file is the live
        // save, one message and nothing after it.
        const std::string bytes = FileBytes(SavePath());
        if (Deterministic(*Hub().saveData()) != bytes) return "the save file is not the live save";
        std::unique_ptr<ProtoBuf::SaveData> reloaded = SaveFile::Decode(bytes, "the run's save file");
        if (!reloaded) return "the save file does not decode as a SaveData with its records";

        const InfluenceSnapshot live = InfluenceSnapshot::Of(*DataManager::DymanicProxy);
        Hub().SetSaveData(std::move(reloaded));
        Hub().InfluenceInitial(!DataManager::RoleProxy->isNewRoleData());
        const std::vector<std::string> differences = live.Differences(InfluenceSnapshot::Of(*DataManager::DymanicProxy), kRounding);
        if (!differences.empty()) return "reloaded, " + differences.front();
        return std::nullopt;
    }

    // After the end the latch refuses whatever the ended run still calls, so the fresh records
    // stay as the end made them.
    std::optional<std::string> LatchFault() {
        if (!Hub().IsRunEnded()) return "the run-ended latch is not set";
        const ProtoBuf::RoleData& role = Role();
        if (!role.isnew() || role.bag_size() > 0 || role.roletempstatuslist_size() > 0 || role.haxstatuslist_size() > 0)
            return "the next run's role holds the ended run's bag, statuses or blessings";
        const ProtoBuf::SaveData before = *Hub().saveData();
        NewDayInfo info;
        DataManager::RoleProxy->ChangeFood(-10);
        DataManager::RoleProxy->AddItem(102, 1);
        DataManager::RoleProxy->AddTempStatus(10018);
        DataManager::WorldProxy->DateUpdate(1);
        Hub().Sleep(info);
        Hub().NewDay(info);
        CardDrawer::StartDrawCard(10);
        SpecialEventManager::Instance().UpdateHax();
        if (!google::protobuf::util::MessageDifferencer::Equals(before, *Hub().saveData()))
            return "a call of the ended run changed the next run's records";
        return std::nullopt;
    }

    std::unique_ptr<testsupport::TempDir> folder = DataFolder();
};

TEST_F(RunInvariantsTest, EveryModeAndBotPlaysToAnEndInTimeWithTheRunWholeAfterEveryNight) {
    SimSession session(testsupport::BuiltAssets().string(), folder->Path().string(), SimSession::Saves::Disk);
    ASSERT_TRUE(session.Ok()) << session.Error();
    RunSimulator simulator;
    for (int32_t mode = 0; mode < kModes; ++mode) {
        for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
            CarefulBot careful(seed);
            RandomBot random(seed);
            for (SimBot* bot : std::vector<SimBot*>{&careful, &random}) {
                SCOPED_TRACE("mode " + std::to_string(mode) + ", bot " + std::string(bot->Name()) + ", seed " + std::to_string(seed));
                std::optional<std::string> fault;
                const RunRecord run = simulator.Play(*bot, mode, seed, [&](const RunRecord& night) {
                    if (fault) return;
                    if (const std::optional<std::string> found = NightFault()) fault = "night " + std::to_string(night.nights) + ": " + *found;
                });
                EXPECT_EQ(fault, std::nullopt);
                ASSERT_TRUE(run.ending.has_value()) << "the run did not end in " << run.nights << " nights";
                EXPECT_LE(run.days, run.maxDay) << "ended on day " << run.days;
                if (mode == kEndless) {
                    EXPECT_TRUE(RunTable::IsDeath(static_cast<int32_t>(*run.ending))) << EnumName(*run.ending);
                }
                EXPECT_EQ(LatchFault(), std::nullopt);
            }
        }
    }
}

// The careful bot trades in the yard by its run's plan: every normal run sells to the guard, the
// route plans take the warden's loans (never one they cannot repay, so his favour only rises) and
// the thief's plan buys his boxes.
TEST_F(RunInvariantsTest, TheCarefulBotTradesWithTheCharactersOfItsPlan) {
    SimSession session(testsupport::BuiltAssets().string(), folder->Path().string(), SimSession::Saves::Memory);
    ASSERT_TRUE(session.Ok()) << session.Error();
    RunSimulator simulator;
    constexpr int32_t kNormal = 0;
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        CarefulBot bot(seed);
        const CarefulBot::Plan plan = CarefulBot::PlanOf(seed);
        int32_t guard = 0, thief = 0, warden = 0;
        bool wardenFell = false;
        simulator.Play(bot, kNormal, seed, [&](const RunRecord&) {
            const WorldProxy& world = *DataManager::WorldProxy;
            guard = std::max(guard, world.GetNpc(NPCType::Business)->Like());
            thief = std::max(thief, world.GetNpc(NPCType::Thief)->Like());
            const int32_t now = world.GetNpc(NPCType::Boss)->Like();
            wardenFell = wardenFell || now < warden;
            warden = std::max(warden, now);
        });
        EXPECT_GT(guard, 0);
        EXPECT_EQ(thief > 0, plan == CarefulBot::Plan::Thief);
        EXPECT_EQ(warden > 0, plan != CarefulBot::Plan::SSRCards);
        EXPECT_FALSE(wardenFell);
    }
}

}  // namespace
