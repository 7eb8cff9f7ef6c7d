#pragma once
#include "game/framework/EnumTable.h"

// Weather kinds (ids of WeatherSetting rows).
#define FY_WEATHER_TYPE_MEMBERS(X) \
    X(Sun, 0) X(Snow, 1) X(BigSnow, 2) X(Storm, 3)
FY_ENUM(WeatherType, FY_WEATHER_TYPE_MEMBERS);
#undef FY_WEATHER_TYPE_MEMBERS
