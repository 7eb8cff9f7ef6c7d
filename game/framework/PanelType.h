#pragma once
#include "game/framework/EnumTable.h"

// The screen layer a screen is placed under.
#define FY_PANEL_TYPE_MEMBERS(X) \
    X(None, 0) X(MainPanel, 1) X(HitPanel, 2) X(BackPanel, 3) X(DialogPanel, 4)
FY_ENUM(PanelType, FY_PANEL_TYPE_MEMBERS);
#undef FY_PANEL_TYPE_MEMBERS
