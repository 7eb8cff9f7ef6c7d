/*
 * Checks that a save survives writing, loading, damage and sudden death of the process, using real
 * files in temporary folders. Most tests lay out the save, its backup and its temporary file by
 * hand, call Load, and compare the status, the day and what is left in the folder. The day acts as
 * the label that tells which save was loaded. The kill tests fork children that save while the
 * parent stops them, then load what remains. Other helpers encode messages field by field to
 * imitate builds with a different schema, or take read rights away.
 */
#include "game/data/SaveFile.h"

#include "engine/core/Log.h"
#include "proto/SaveData.pb.h"
#include "support/TestPaths.h"

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <google/protobuf/util/message_differencer.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/fsuid.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;
using google::protobuf::util::MessageDifferencer;

namespace {

// The same day and padding give an equal message, so a test can rebuild the expected save from the
// day it found. Padding only lengthens one string, which makes the file bigger and a write slower.
ProtoBuf::SaveData SampleSave(int day, size_t padding = 0) {
    ProtoBuf::SaveData save;
    auto* player = save.mutable_playermodel();
    player->set_isnew(true);
    player->set_saveversion("1.0.0");
    player->set_fatecount(12.5f);
    player->add_sharegametaptapid(3);
    auto* guide = player->add_guidedatalist();
    guide->set_settingid(10001);
    guide->set_status(2);
    auto* role = save.mutable_rolemodel()->mutable_role();
    // Larger than 32 bits can hold, so a narrowed id would show up in the comparison.
    role->set_id(1234567890123ull);
    role->set_money(300);
    role->mutable_food()->set_value(70.f);
    role->set_itemusecount(std::string(padding, 'x'));
    auto* world = save.mutable_worldmodel();
    world->set_day(day);
    world->add_isnorepeatnewslist(7);
    world->mutable_thisweeknews()->add_thisweeknewslist()->set_newsid(501);
    return save;
}

// A file that cannot be opened gives an empty string, just like an empty file, so tests check
// existence separately where it matters.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The stream is a temporary that closes at the end of the statement, so the bytes are in the file
// before the caller goes on to load it.
void WriteBytes(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string Bytes(const ProtoBuf::SaveData& save) { return save.SerializeAsString(); }

// Hand-encoded messages, as a build with another schema would write them.
class Encoder {
public:
    // A tag is the field number shifted left by three bits, with the wire type in the low bits.
    // Type 0 is a varint, so field 3 gets the tag 3 * 8 + 0 = 24.
    Encoder& Varint(uint32_t field, uint64_t value) {
        Coded().WriteTag(field << 3 | 0);
        Coded().WriteVarint64(value);
        return *this;
    }
    // Wire type 2 puts the length before the bytes, and strings and nested messages share it. An
    // inner message therefore has to be finished with its own Encoder before it can be added to
    // the outer one.
    Encoder& Bytes(uint32_t field, const std::string& value) {
        Coded().WriteTag(field << 3 | 2);
        Coded().WriteVarint32(static_cast<uint32_t>(value.size()));
        Coded().WriteString(value);
        return *this;
    }
    // The coded stream must go first: its destructor hands unused buffer space back to the string
    // stream, which trims bytes_ to what was really written. Read earlier, the string could end in
    // surplus bytes.
    std::string Done() {
        coded_.reset();
        stream_.reset();
        return bytes_;
    }

private:
    // The streams are made at the first field, so an Encoder without fields yields an empty string
    // from Done.
    google::protobuf::io::CodedOutputStream& Coded() {
        if (!coded_) {
            stream_ = std::make_unique<google::protobuf::io::StringOutputStream>(&bytes_);
            coded_ = std::make_unique<google::protobuf::io::CodedOutputStream>(stream_.get());
        }
        return *coded_;
    }
    // Declared before the streams that point into it, so it is destroyed after them; coded_,
    // declared last, goes first for the same reason.
    std::string bytes_;
    std::unique_ptr<google::protobuf::io::StringOutputStream> stream_;
    std::unique_ptr<google::protobuf::io::CodedOutputStream> coded_;
};

// Looks only at the folder itself, not below it, and throws when the folder does not exist.
std::vector<fs::path> CorruptFiles(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos) found.push_back(entry.path());
    return found;
}

class SaveFileTest : public ::testing::Test {
protected:
    testsupport::TempDir dir;
    // Built from dir, which therefore has to be declared first. Tests that begin with a write also
    // rely on SaveFile to create the Archives folder.
    SaveFile file{dir / "Archives" / "SaveData"};
};

TEST_F(SaveFileTest, RoundTripKeepsEveryFieldAndWritesIdenticalBytesTwice) {
    const ProtoBuf::SaveData save = SampleSave(9);
    ASSERT_TRUE(file.Write(save));
    const std::string first = ReadBytes(file.Path());
    EXPECT_EQ(first, Bytes(save));  // the file is the serialized message and nothing else

    SaveLoadResult loaded = file.Load();
    ASSERT_EQ(loaded.status, SaveLoadStatus::Loaded);
    EXPECT_TRUE(MessageDifferencer::Equals(*loaded.data, save));

    // The second write turns the first file into the backup. As the content has not changed, both
    // must hold the same bytes.
    ASSERT_TRUE(file.Write(*loaded.data));
    EXPECT_EQ(ReadBytes(file.Path()), first);
    EXPECT_EQ(ReadBytes(file.BackupPath()), first);
    EXPECT_FALSE(fs::exists(file.TemporaryPath()));
}

TEST_F(SaveFileTest, UnknownFieldsSurviveALoadAndASave) {
    // A newer build's save: an unknown field at the root, one inside the role.
    Encoder role;
    // Field 3 is read back as the money; field 99 is the one this schema does not know.
    const std::string roleBytes = role.Varint(3, 300).Varint(99, 42).Done();
    Encoder roleModel;
    const std::string roleModelBytes = roleModel.Bytes(1, roleBytes).Done();
    Encoder root;
    // Fields 1 and 3 are written although they are empty, because Load refuses a save that lacks a
    // record. The unknown fields stand last at both levels, where protobuf puts them when it
    // serializes, so the bytes can be compared exactly.
    const std::string newer =
        root.Bytes(1, "").Bytes(2, roleModelBytes).Bytes(3, "").Bytes(50, "future").Done();
    WriteBytes(file.Path(), newer);

    SaveLoadResult loaded = file.Load();
    ASSERT_EQ(loaded.status, SaveLoadStatus::Loaded);
    EXPECT_EQ(loaded.data->rolemodel().role().money(), 300);
    ASSERT_TRUE(file.Write(*loaded.data));
    EXPECT_EQ(ReadBytes(file.Path()), newer);
}

TEST_F(SaveFileTest, ASaveOfABuildThatKnewFewerFieldsLoadsWithDefaults) {
    // An older build: the player record without its later fields, the role with money only.
    Encoder player;
    // Field 1 is read back as isnew and field 12 as saveversion; the remaining player fields are
    // left out on purpose.
    const std::string playerBytes = player.Varint(1, 1).Bytes(12, "0.9.0").Done();
    Encoder role;
    const std::string roleBytes = role.Varint(3, 50).Done();
    Encoder roleModel;
    const std::string roleModelBytes = roleModel.Bytes(1, roleBytes).Done();
    Encoder world;
    const std::string worldBytes = world.Varint(1, 12).Done();
    Encoder root;
    WriteBytes(file.Path(), root.Bytes(1, playerBytes).Bytes(2, roleModelBytes).Bytes(3, worldBytes).Done());

    SaveLoadResult loaded = file.Load();
    ASSERT_EQ(loaded.status, SaveLoadStatus::Loaded);
    const ProtoBuf::SaveData& save = *loaded.data;
    EXPECT_TRUE(save.playermodel().isnew());
    EXPECT_EQ(save.playermodel().saveversion(), "0.9.0");
    // A missing number reads as 0 and a missing flag as false, while a missing nested message can
    // still be told apart through its has_ method.
    EXPECT_EQ(save.playermodel().isoveresaygame(), 0);
    EXPECT_EQ(save.playermodel().lastselectmodel(), 0);
    EXPECT_FALSE(save.playermodel().has_gamesetting());
    EXPECT_EQ(save.rolemodel().role().money(), 50);
    EXPECT_EQ(save.rolemodel().role().revivecount(), 0);
    EXPECT_EQ(save.worldmodel().day(), 12);
    EXPECT_FALSE(save.worldmodel().isnewweathertype());
}

TEST_F(SaveFileTest, AFileThatCannotServeIsSetAsideAndTheBackupTried) {
    // Day 3 appears in no main file here (those use 4 and 5), so finding it proves that the data
    // came from the backup.
    const std::string backup = Bytes(SampleSave(3));
    ProtoBuf::SaveData lacking = SampleSave(4);
    // Still a well-formed message, so parsing alone would accept it; it must be refused because a
    // record is absent.
    lacking.clear_rolemodel();
    struct Case {
        const char* name;
        std::string mainBytes;
        bool withBackup;
        SaveLoadStatus expected;
    };
    const Case cases[] = {
        {"empty, backup", "", true, SaveLoadStatus::FromBackup},
        {"garbage, backup", "\xff\xff\xff\xff garbage", true, SaveLoadStatus::FromBackup},
        {"truncated, backup", Bytes(SampleSave(5)).substr(0, 20), true, SaveLoadStatus::FromBackup},
        {"lacks a record, backup", Bytes(lacking), true, SaveLoadStatus::FromBackup},
        {"empty, no backup", "", false, SaveLoadStatus::Lost},
        {"garbage, no backup", "\x0a\x05\x01", false, SaveLoadStatus::Lost},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir folder;
        const SaveFile save(folder / "SaveData");
        WriteBytes(save.Path(), c.mainBytes);
        if (c.withBackup) WriteBytes(save.BackupPath(), backup);
        eng::Log::Capture log;

        SaveLoadResult loaded = save.Load();

        EXPECT_EQ(loaded.status, c.expected);
        if (c.withBackup) {
            ASSERT_TRUE(loaded.data);
            EXPECT_EQ(loaded.data->worldmodel().day(), 3);
        } else {
            EXPECT_FALSE(loaded.data);
        }
        // The unreadable file is kept, byte for byte, under another name.
        const std::vector<fs::path> aside = CorruptFiles(folder.Path());
        // Exactly one file is set aside, so the good backup stays under its own name. Loading from
        // it does not recreate the main file either.
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadBytes(aside[0]), c.mainBytes);
        EXPECT_FALSE(fs::exists(save.Path()));
        EXPECT_TRUE(log.Contains("损坏的存档已另存为"));
    }
}

TEST_F(SaveFileTest, AnUnreadableBackupIsSetAsideTooAndTheSaveIsLost) {
    WriteBytes(file.Path(), "");
    WriteBytes(file.BackupPath(), "not a save");
    SaveLoadResult loaded = file.Load();
    EXPECT_EQ(loaded.status, SaveLoadStatus::Lost);
    // One for the save and one for the backup: both names must be distinct, or the second would
    // replace the first.
    EXPECT_EQ(CorruptFiles(file.Path().parent_path()).size(), 2u);
}

TEST_F(SaveFileTest, NoFileAtAllIsAFirstStart) {
    SaveLoadResult loaded = file.Load();
    // Differs from Lost, which means that files were there but none could be used.
    EXPECT_EQ(loaded.status, SaveLoadStatus::NoSave);
    EXPECT_FALSE(loaded.data);
}

TEST_F(SaveFileTest, EveryPointAWriteCanStopAtLeavesAWholeSave) {
    const std::string oldBytes = Bytes(SampleSave(1));
    const std::string newBytes = Bytes(SampleSave(2));
    struct Case {
        const char* name;
        std::optional<std::string> main, backup, temporary;
        int expectedDay;
    };
    // Each row is the folder as a stop would leave it, in the order of a write: temporary file,
    // backup link, rename. A temporary file is never loaded, even when whole, so the second row
    // still expects day 1. In the last row the main file is missing and the backup serves, not the
    // newer temporary.
    const Case cases[] = {
        {"while writing the temporary file", oldBytes, std::nullopt, newBytes.substr(0, newBytes.size() / 2), 1},
        {"after the temporary file is whole", oldBytes, std::nullopt, newBytes, 1},
        {"after the backup link", oldBytes, oldBytes, newBytes, 1},
        {"after the rename", newBytes, oldBytes, std::nullopt, 2},
        {"between the two renames of an older build", std::nullopt, oldBytes, newBytes, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir folder;
        const SaveFile save(folder / "SaveData");
        if (c.main) WriteBytes(save.Path(), *c.main);
        if (c.backup) WriteBytes(save.BackupPath(), *c.backup);
        if (c.temporary) WriteBytes(save.TemporaryPath(), *c.temporary);

        SaveLoadResult loaded = save.Load();
        ASSERT_TRUE(loaded.data);
        EXPECT_EQ(loaded.data->worldmodel().day(), c.expectedDay);
        // A missing main file or a leftover temporary one is no damage, so nothing may be set
        // aside.
        EXPECT_TRUE(CorruptFiles(folder.Path()).empty());

        // The next save after such a stop is whole again.
        ASSERT_TRUE(save.Write(SampleSave(3)));
        EXPECT_EQ(save.Load().data->worldmodel().day(), 3);
    }
}

TEST_F(SaveFileTest, AProcessKilledWhileSavingLeavesTheOldOrTheNewSave) {
    // 4 << 20 is 4 MiB of padding, which stretches a write enough for kills to land inside it.
    const ProtoBuf::SaveData oldSave = SampleSave(1, 4 << 20);
    const ProtoBuf::SaveData newSave = SampleSave(2, 4 << 20);
    // Kills spread over the time a child takes to start and finish one save.
    const auto start = std::chrono::steady_clock::now();
    const pid_t timed = fork();
    ASSERT_GE(timed, 0);
    // _exit ends the child without running destructors or exit handlers, so it cannot clean up
    // folders or report test results that belong to the parent.
    if (timed == 0) _exit(file.Write(newSave) ? 0 : 1);
    waitpid(timed, nullptr, 0);
    const auto span = std::chrono::steady_clock::now() - start;

    for (int step = 0; step <= 15; ++step) {
        SCOPED_TRACE(step);
        testsupport::TempDir folder;
        const SaveFile save(folder / "SaveData");
        ASSERT_TRUE(save.Write(oldSave));

        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) _exit(save.Write(newSave) ? 0 : 1);
        // Steps 0 to 15 wait from nothing up to one and a half times the measured span, so the
        // kills range from before the write to after its expected end.
        std::this_thread::sleep_for(span * step / 10);
        kill(child, SIGKILL);
        // The child must be reaped before loading, as kill only sends the signal. A child that had
        // already finished is reaped here as well.
        waitpid(child, nullptr, 0);

        SaveLoadResult loaded = save.Load();
        ASSERT_TRUE(loaded.data);
        const int day = loaded.data->worldmodel().day();
        // The day picks which save to expect, and the full comparison then catches a file mixing
        // old and new content.
        EXPECT_TRUE(MessageDifferencer::Equals(*loaded.data, day == 1 ? oldSave : newSave));
    }
}

// The whole run of a player's saves, killed at 1,000 points spread over the saves: there is a
// save file after every kill, it is one whole save (never part of one), and it is never older
// than the last save the writer was told had succeeded.
TEST_F(SaveFileTest, AThousandKillsWhileSavingNeverLeaveTheGameWithoutItsLatestSave) {
    using Clock = std::chrono::steady_clock;
#ifdef __SANITIZE_ADDRESS__
    constexpr int kKills = 100;  // a sanitized process forks slowly; the normal build makes the count
#else
    constexpr int kKills = 1000;
#endif
    constexpr size_t kPadding = 16 << 10;
    // A kill stops the process, not the disk: a memory file system, where a sync costs nothing,
    // shows the same as any other and keeps the run short.
    std::error_code ec;
    const testsupport::TempDir folder(fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path());
    const SaveFile saves(folder / "SaveData");
    ASSERT_TRUE(saves.Write(SampleSave(0, kPadding)));
    // The day of the newest save found so far; the next child inherits it through fork and
    // continues from there.
    int day = 0;
    // How long a child's save takes, followed as the kills go (the machine's load changes it).
    Clock::duration span = std::chrono::milliseconds(1);
    std::mt19937 random(12);
    // Reaches past 1000 so that some kills come after the expected end of a save. The fixed seed
    // repeats the waits, though the moment each kill lands still depends on scheduling.
    std::uniform_int_distribution<int> wait(0, 1200);  // thousandths of the span
    int missing = 0, fromBackup = 0, torn = 0, behind = 0, inFlight = 0;
    for (int k = 0; k < kKills; ++k) {
        int acks[2];
        ASSERT_EQ(pipe(acks), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Says where it starts, then saves the following days one after another, telling the
            // parent of each save done.
            close(acks[0]);
            // The first number sent is the starting day, before any save. After that, a number
            // goes out only once its save has returned success, so at most one finished save can
            // be untold.
            for (int done = day;; ++done) {
                // Writes this small to a pipe are atomic, so a kill cannot leave part of a number
                // for the parent to read.
                if (write(acks[1], &done, sizeof done) != sizeof done) _exit(1);
                if (!saves.Write(SampleSave(done + 1, kPadding))) _exit(1);
            }
        }
        // With its own write end still open, the parent would never see the end of the pipe, and
        // the draining loop below would hang after the child's death.
        close(acks[1]);
        int acknowledged = day, told = 0;
        // Blocks until the child is running, so the wait before the kill is not used up by process
        // start.
        ASSERT_EQ(read(acks[0], &told, sizeof told), static_cast<ssize_t>(sizeof told));
        if (k % 2 == 1) {  // every other kill waits for one save to be done first, timing it
            const auto since = Clock::now();
            if (read(acks[0], &told, sizeof told) == sizeof told) {
                acknowledged = told;
                // A moving average that gives the new time one eighth of the weight: a span of 1
                // ms and a save of 9 ms give (7 + 9) / 8 = 2 ms.
                span = (span * 7 + (Clock::now() - since)) / 8;
            }
        }
        // With a span of 2 ms, a draw of 600 waits 1.2 ms.
        std::this_thread::sleep_for(span * wait(random) / 1000);
        kill(child, SIGKILL);
        // Only after the child is gone are the files and the pipe final. Numbers it sent earlier
        // stay readable, and the last one drained is the newest day it reported.
        waitpid(child, nullptr, 0);
        while (read(acks[0], &told, sizeof told) == sizeof told) acknowledged = told;
        close(acks[0]);

        // Checked before Load, which may itself move a damaged file away and make it look missing.
        missing += !fs::exists(saves.Path());
        eng::Log::Capture quiet;
        SaveLoadResult loaded = saves.Load();
        ASSERT_TRUE(loaded.data) << "kill " << k;
        fromBackup += loaded.status != SaveLoadStatus::Loaded;
        const int found = loaded.data->worldmodel().day();
        // Rebuilds the save for the day found and compares all of it, so a file with a believable
        // day but damaged content counts as torn.
        torn += !MessageDifferencer::Equals(*loaded.data, SampleSave(found, kPadding));
        behind += found < acknowledged;
        inFlight += found == acknowledged + 1;  // written, but killed before it could tell
        // Continues from the file, not from the last report. If day 7 was reported and 8 is found,
        // the next child starts at 8 and writes 9.
        day = found;
    }
    std::printf("%d kills over %d saves: save file missing %d, loaded from the backup %d, torn %d, older than told %d, "
                "newer than told %d\n", kKills, day, missing, fromBackup, torn, behind, inFlight);
    EXPECT_EQ(missing, 0);
    EXPECT_EQ(fromBackup, 0);
    EXPECT_EQ(torn, 0);
    EXPECT_EQ(behind, 0);
    // Guards the test itself: if no kill fell between a finished save and its report, the zeros
    // above would prove little.
    EXPECT_GT(inFlight, 0) << "some kills should fall inside a save";
}

// Runs `check` where the save files cannot be read by their reader: as root, in a child that
// gives up the rights to read others' files. False when this machine cannot do that.
std::optional<bool> WithoutReadRights(const fs::path& file, const std::function<bool()>& check) {
    fs::permissions(file, fs::perms::none);
    // An ordinary user is already stopped by the file mode, but root reads past it and needs the
    // child below.
    if (geteuid() != 0) return check();
    const pid_t child = fork();
    if (child == 0) {
        // Changes the identity used for file access in this child only, so the parent keeps its
        // rights. The call reports no error, hence the attempt to open the file next.
        setfsuid(65534);
        if (std::ifstream(file)) _exit(77);  // the rights did not go
        // A failed expectation in a child would not reach the parent's results, so the answer
        // travels as the exit status.
        _exit(check() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // No value means the situation could not be set up, which the caller skips; false means the
    // check ran and failed, or the child died.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77) return std::nullopt;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(SaveFileTest, AFileThatCannotBeReadIsLeftAsItIsAndNothingIsLoaded) {
    const std::string save = Bytes(SampleSave(7));
    struct Case {
        const char* name;
        bool backupOnly;  // the save file is damaged and its backup is the one out of reach
        bool folderInstead;
    };
    const Case cases[] = {
        {"a folder in place of the save", false, true},
        {"a folder in place of the backup", true, true},
        {"a save the player may not read", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir folder;
        const SaveFile saves(folder / "SaveData");
        const fs::path unreadable = c.backupOnly ? saves.BackupPath() : saves.Path();
        // A damaged save makes Load go on to the backup that is out of reach. In the other cases a
        // good backup lies ready, and Load must still refuse instead of falling back to it.
        WriteBytes(c.backupOnly ? saves.Path() : saves.BackupPath(), c.backupOnly ? "damaged" : save);
        if (c.folderInstead) fs::create_directories(unreadable / "inside");
        else WriteBytes(unreadable, save);

        // Returns one bool instead of using expectations because it may run in a forked child. The
        // problem text has to name the file that could not be read.
        const auto check = [&] {
            eng::Log::Capture log;
            SaveLoadResult loaded = saves.Load();
            return loaded.status == SaveLoadStatus::Unreadable && !loaded.data &&
                   loaded.problem.find(unreadable.string()) != std::string::npos && log.Contains("存档无法读取");
        };
        const std::optional<bool> refused = c.folderInstead ? check() : WithoutReadRights(unreadable, check);
        if (!refused) continue;  // no way here to take the rights away
        EXPECT_TRUE(*refused);
        // Nothing moved, nothing new: the unreadable file waits where it was.
        EXPECT_EQ(CorruptFiles(folder.Path()).size(), c.backupOnly ? 1u : 0u);
        if (c.folderInstead) {
            EXPECT_TRUE(fs::exists(unreadable / "inside"));
        } else {
            EXPECT_EQ(ReadBytes(unreadable), save);
        }
        EXPECT_FALSE(fs::exists(saves.TemporaryPath()));
    }
}

TEST_F(SaveFileTest, AFailedWriteIsReportedAndKeepsThePreviousFileWhole) {
    ASSERT_TRUE(file.Write(SampleSave(1)));
    const std::string before = ReadBytes(file.Path());
    // A folder under that name blocks opening the file for writing even for root, so the failure
    // does not depend on who runs the test.
    fs::create_directories(file.TemporaryPath());  // the temporary file cannot be created
    eng::Log::Capture log;

    EXPECT_FALSE(file.Write(SampleSave(2)));

    EXPECT_TRUE(log.Contains("存档写入失败"));
    EXPECT_EQ(ReadBytes(file.Path()), before);
}

}  // namespace
