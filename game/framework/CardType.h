/*
 * Declares the card grades with their name table; a better grade has the smaller number.
 */
#pragma once
#include "game/framework/EnumTable.h"

// Card grades, best first.
#define FY_CARD_TYPE_MEMBERS(X) \
    X(None, 0) X(SSR, 1) X(SR, 2) X(R, 3) X(A, 4) X(B, 5) X(C, 6)
FY_ENUM(CardType, FY_CARD_TYPE_MEMBERS);
#undef FY_CARD_TYPE_MEMBERS
