/*
 * Checks when a requested save reaches the disk. While frames run, SaveData only leaves a request
 * behind, and engine.Step() ends the frame and makes the write, whereas FlushSaveData writes
 * without waiting. The tests change the day in the live save, then compare it with the day in the
 * file and count the write lines in the log.
 */
#include "engine/core/Log.h"
#include "game/data/SaveFile.h"
#include "support/HeadlessEngine.h"
#include "tests/data/DataFixture.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Saving while frames run: requests coalesce into one write at the end of the frame.
class DataManagerSaveTest : public DataFixture {
protected:
    testsupport::HeadlessEngine engine;

    void SetUp() override {
        // The folders and a reset hub must be in place before InitialData, which installs the save
        // that SetDay changes.
        DataFixture::SetUp();
        ASSERT_TRUE(Data().InitialData());
    }

    void SetDay(int32_t day) { Data().saveData()->mutable_worldmodel()->set_day(day); }
    int32_t DayOnDisk() {
        const SaveLoadResult loaded = SaveFile(SavePath()).Load();
        // No test here sets day -1, so a load without data cannot pass for a saved day.
        return loaded.data ? loaded.data->worldmodel().day() : -1;
    }
};

TEST_F(DataManagerSaveTest, TenRequestsInOneFrameMakeOneWriteAtItsEnd) {
    eng::Log::Capture log;
    for (int32_t day = 1; day <= 10; ++day) {
        SetDay(day);
        EXPECT_TRUE(Data().SaveData());
    }
    EXPECT_FALSE(fs::exists(SavePath())) << "nothing is written before the frame ends";

    engine.Step();
    EXPECT_EQ(log.Count("存档已写入"), 1);
    EXPECT_EQ(DayOnDisk(), 10);

    SetDay(11);
    Data().SaveData();
    EXPECT_EQ(DayOnDisk(), 10) << "between frames the file holds the last frame's save";
    engine.Step();
    // This step has no request pending; a third write line would mean that idle frames write too.
    engine.Step();
    EXPECT_EQ(log.Count("存档已写入"), 2) << "one write for the second frame's request, none for the idle frame";
    EXPECT_EQ(DayOnDisk(), 11);
}

TEST_F(DataManagerSaveTest, AFlushWritesAtOnceAndTakesThePendingRequest) {
    SetDay(3);
    Data().SaveData();
    // The count below covers both the flush and the frame end, so a request left pending after the
    // flush would make it 2.
    eng::Log::Capture log;
    EXPECT_TRUE(Data().FlushSaveData());
    EXPECT_EQ(DayOnDisk(), 3);
    EXPECT_FALSE(Data().SavePending());
    engine.Step();
    EXPECT_EQ(log.Count("存档已写入"), 1);
}

}  // namespace
