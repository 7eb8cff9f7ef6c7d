#pragma once
#include <cstdint>

// One grade of the graded reward ladder as its row shows it.
struct MouseRewardData {
    int32_t id = 0;  // the grade key
    int32_t normalRewardCount = 0;
    int32_t adRewardCount = 0;
    bool isUnlock = false;  // the run's drawn cards reach the grade's needed total
};
