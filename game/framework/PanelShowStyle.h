/*
 * Lists four opening animations once as an X-macro, from which FY_ENUM declares PanelShowStyle.
 */
#pragma once
#include "game/framework/EnumTable.h"

// A panel's opening animation.
#define FY_PANEL_SHOW_STYLE_MEMBERS(X) \
    X(None, 0) X(MoveToShowUp, 1) X(ScaleToShowUp, 2) X(RotationToShowUp, 3)
FY_ENUM(PanelShowStyle, FY_PANEL_SHOW_STYLE_MEMBERS);
#undef FY_PANEL_SHOW_STYLE_MEMBERS
