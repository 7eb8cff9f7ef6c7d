#include "engine/core/Log.h"

#include <gtest/gtest.h>

TEST(Log, CaptureCountsLinesEvenWhenSwitchedOff) {
    eng::Log::Capture capture;
    eng::Log::SetEnabled(false);
    eng::Log::Error("找不到 {}", "文件");
    eng::Log::Error("找不到 {}", "文件");
    eng::Log::SetEnabled(true);
    EXPECT_EQ(capture.Count("找不到 文件"), 2);
}
