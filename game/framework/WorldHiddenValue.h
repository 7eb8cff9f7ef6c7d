/*
 * Names the ids 701 to 722, without gaps, in one list macro that FY_ENUM receives by name. The
 * numbers select setting rows, so a renumbered member would point at another row.
 */
#pragma once
#include "game/framework/EnumTable.h"

// Keys of the world's hidden values (ids of WorldHiddenValueSetting rows).
#define FY_WORLD_HIDDEN_VALUE_MEMBERS(X) \
    X(WorldTempDvalue, 701) X(InitialWorldTempValue, 702) X(SunRegion, 703) X(SnowRegion, 704) \
    X(BigSnowRegion, 705) X(StromRegion, 706) X(WeatherRegion, 707) X(IsSellShuZhi, 708) \
    X(IsSellSSR, 709) X(IsSwitchShuZhi, 710) X(AJieShowUpRate, 711) X(AjieDSanValue, 712) \
    X(Pandora, 713) X(Gambel5Rate, 714) X(Gambel2Rate, 715) X(QiangDaoShowUpRate, 716) \
    X(DisappearSSR, 717) X(DisappearSR, 718) X(DisappearR, 719) X(DisappearA, 720) \
    X(DisappearB, 721) X(DisappearC, 722)
FY_ENUM(WorldHiddenValue, FY_WORLD_HIDDEN_VALUE_MEMBERS);
#undef FY_WORLD_HIDDEN_VALUE_MEMBERS
