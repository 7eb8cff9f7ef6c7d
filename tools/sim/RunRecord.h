#pragma once
#include "game/framework/GameOverType.h"

#include <cstdint>
#include <optional>
#include <string>

// One run played to its end.
struct RunRecord {
    uint32_t seed = 0;
    int32_t mode = 0;        // GameModelType value
    std::string bot;
    std::optional<GameOverType> ending;  // none when the run did not end within the night cap
    int32_t days = 0;        // the day the run ended on (the world's day counter)
    int32_t nights = 0;      // nights slept
    int32_t maxDay = 0;      // the run's last day (947, with the mode's change)
    int32_t draws = 0;       // cards bought by draws
    int32_t ssr = 0;         // SSR cards held at the end (the largest entry)
};
