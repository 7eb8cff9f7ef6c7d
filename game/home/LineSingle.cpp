/*
 * Plots one item's worth over a week as a polyline and, for one job, marks its extremes. DataInit
 * stores the arguments, OnOpenIng turns every value into a point, and DrawnCount then decides how
 * many of them show. The line and the marks share that count, so a mark cannot give away a day
 * that is still hidden. The points must be filled before DrawnCount is asked, because it clamps to
 * their number.
 */
#include "game/home/LineSingle.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Color.h"
#include "game/data/DataManager.h"
#include "game/model/DymanicProxy.h"
#include "game/model/ItemProxy.h"
#include "game/model/RoleProxy.h"
#include "proto/SaveData.pb.h"

eng::Args LineSingle::MakeArgs(std::vector<int32_t> values, int32_t weekday, int32_t itemId, std::string colour) {
    return {std::move(values), weekday, itemId, std::move(colour)};
}

void LineSingle::DataInit(const eng::Args& args) {
    values = eng::Arg<std::vector<int32_t>>(args, 0, "LineSingle");
    today = eng::Arg<int32_t>(args, 1, "LineSingle");
    itemId = eng::Arg<int32_t>(args, 2, "LineSingle");
    colour = eng::Arg<std::string>(args, 3, "LineSingle");
}

void LineSingle::OnOpenIng() {
    SingleViewBase::OnOpenIng();
    item = DataManager::DymanicProxy->Item(itemId);
    // A missing item gives a base of 0, so the values alone are plotted.
    const float base = item ? item->StockWorth() : 0.f;
    const eng::Vec2 area = lineContent->Transform().Size();
    points.clear();
    for (size_t i = 0; i < values.size(); ++i) {
        const float worth = base + static_cast<float>(values[i]);
        eng::Log::Info("物品{}第{}天的价值：{}", itemId, i, worth);
        // With an area 700 wide and 300 high and worthHigh 50, index 2 at worth 25 lands at (200,
        // 150). Nothing is clamped: a worth above worthHigh lies above the area.
        points.push_back({area.x / DaysAcross * static_cast<float>(i), area.y / worthHigh * worth});
    }
    if (const auto parsed = eng::Color::FromHex(colour)) line->SetColor(*parsed);
    else eng::Log::Error("股市线的颜色不对：{}", colour);
    line->SetPositions({points.begin(), points.begin() + static_cast<std::ptrdiff_t>(DrawnCount())});
    // Mark only turns a mark on, so both must start hidden.
    high->SetActive(false);
    low->SetActive(false);
    if (DataManager::RoleProxy->CurJob().jobid() == TrendJob) MarkExtremes();
}

void LineSingle::OnCloseIng() {
    SingleViewBase::OnCloseIng();
    high->SetActive(false);
    low->SetActive(false);
}

size_t LineSingle::DrawnCount() const {
    // Widened to 64 bits so that the + 1 cannot overflow. With 8 points, today 3 gives 4 (indices
    // 0 to 3), today 9 gives 8, and a negative day gives 0.
    return static_cast<size_t>(std::clamp<int64_t>(int64_t{today} + 1, 0, static_cast<int64_t>(points.size())));
}

void LineSingle::MarkExtremes() {
    if (values.empty()) return;
    size_t highest = 0, lowest = 0;
    for (size_t i = 1; i < values.size(); ++i) {
        // Strict comparisons keep the earliest of equal values; a flat track puts both marks on
        // index 0.
        if (values[i] > values[highest]) highest = i;
        if (values[i] < values[lowest]) lowest = i;
    }
    Mark(high, highest);
    Mark(low, lowest);
}

void LineSingle::Mark(eng::Node* mark, size_t index) {
    // The extremes come from the whole track, so a high that is still to come leaves its mark
    // hidden instead of marking the highest so far.
    if (index >= DrawnCount()) return;
    mark->Transform().SetAnchoredPosition(points[index]);
    mark->SetActive(true);
}

void LineSingle::BindFields(TemplateBinder& binder) {
    SingleViewBase::BindFields(binder);
    lineContent = binder.RequiredNode("lineContent");
    line = binder.Required<eng::LineRenderer>("line");
    high = binder.RequiredNode("high");
    low = binder.RequiredNode("low");
    binder.Value("worthHigh", worthHigh);
}
