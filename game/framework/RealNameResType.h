/*
 * Declares RealNameResType from one list: 0 is none, 1 and 2 are the successes for an adult and a
 * minor, and 3 to 13 are the failures.
 */
#pragma once
#include "game/framework/EnumTable.h"

// Result codes of an identity check (declared, not used).
#define FY_REAL_NAME_RES_TYPE_MEMBERS(X) \
    X(none, 0) X(Success_Adult, 1) X(Success_Minor, 2) X(Fail_EmptyName, 3) X(Fail_EmptyId, 4) \
    X(Fail_IllegalNo, 5) X(Fail_IllegalName, 6) X(Fail_TokenAccessTimeOut, 7) \
    X(Fail_TokenAccessError, 8) X(Fail_TokenOutOfDate, 9) X(Fail_VerifyServerTimeOut, 10) \
    X(Fail_VerifyServerError, 11) X(Fail_Mismatch, 12) X(Fail_TriedTooManyTimes, 13)
FY_ENUM(RealNameResType, FY_REAL_NAME_RES_TYPE_MEMBERS);
#undef FY_REAL_NAME_RES_TYPE_MEMBERS
