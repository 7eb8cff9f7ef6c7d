#pragma once
#include "game/framework/EnumTable.h"

// Sections of the weekly newspaper: headline, hot topics, missing persons, joke, curiosities.
#define FY_NEWS_PAPER_TYPE_MEMBERS(X) \
    X(今日头条, 0) X(热点新闻, 1) X(寻人启事, 2) X(笑话一则, 3) X(奇闻轶事, 4)
FY_ENUM(NewsPaperType, FY_NEWS_PAPER_TYPE_MEMBERS);
#undef FY_NEWS_PAPER_TYPE_MEMBERS
