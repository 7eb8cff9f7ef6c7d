/*
 * Declares RoleHiddenValue, whose numbers are row ids and so start at 901, running without gaps to
 * 956. There is no member for 0, so a value-initialised variable of this type matches no key and
 * must be set before it serves for a lookup. Since the numbers tie code to table rows, a member
 * can't be renumbered without its row, and a new key needs a row with the same id.
 */
#pragma once
#include "game/framework/EnumTable.h"

// Keys of the role's hidden values (ids of RoleHiddenValueSetting rows).
#define FY_ROLE_HIDDEN_VALUE_MEMBERS(X) \
    X(FoodDValue, 901) X(WaterDValue, 902) X(SleepSanAddValue, 903) \
    X(OtherSanInfluenceValue, 904) X(TemperatureDValue, 905) X(FeverRate, 906) \
    X(InfectedRate, 907) X(BeStolenProba, 908) X(StolenProba, 909) X(BargainRate, 910) \
    X(BargainDiscountRate, 911) X(WhetherSleep, 912) X(ThiefTipeTimes, 913) \
    X(WhetherCardProbaDisplay, 914) X(Food_DesireLine, 915) X(Food_BaseLine, 916) \
    X(Water_DesireLine, 917) X(Water_BaseLine, 918) X(San_DesireLine, 919) X(San_BaseLine, 920) \
    X(Temp_DesireLine, 921) X(Temp_BaseLine, 922) X(InitialMoney, 923) \
    X(AmountOfMoneyPerDay, 924) X(AddictionRate, 925) X(WhetherInterest, 926) \
    X(WhetherShowNextDayBuyPrice, 927) X(GetSSRToAddSanValue, 928) \
    X(DoNotGetSSRToReduceSanValue, 929) X(ConfinementReduceSanValue, 930) \
    X(SwitchPanelCountToSwitch, 931) X(BeatenByRobbers, 932) X(AmountOfFatePerDay, 933) \
    X(StolenCount, 934) X(LoseSleepRate, 935) X(TiredRate, 936) X(InitialFood, 937) \
    X(InitialWater, 938) X(InitialTemp, 939) X(InitialSan, 940) X(GetSSRToAddSanValueProba, 941) \
    X(DoNotGetSSRToReduceSanValueProba, 942) X(CheatRate, 943) X(CheatCount, 944) \
    X(CuiMianRate, 945) X(CuiMianCount, 946) X(MaxDay, 947) X(DrawCardCost, 948) \
    X(NeedSSRCount, 949) X(IsCanUseCard, 950) X(IsCanBaiPiao, 951) X(IsExtraCard, 952) \
    X(KuZhongZuoLe, 953) X(JianKangXingYong, 954) X(InterestValue, 955) X(IsGetXiaoDi, 956)
FY_ENUM(RoleHiddenValue, FY_ROLE_HIDDEN_VALUE_MEMBERS);
#undef FY_ROLE_HIDDEN_VALUE_MEMBERS
