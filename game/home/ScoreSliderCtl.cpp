/*
 * Moves two marker lines along a bar, finding them by child name and skipping values already
 * applied.
 */
#include "game/home/ScoreSliderCtl.h"

#include "engine/core/RectTransform.h"

namespace {

void PlaceLine(eng::Node* line, float width, float percent) {
    if (!line) return;
    eng::Vec3 position = line->Transform().LocalPosition();
    // A share of the bar's width: width 200 at 30 percent gives x = 60.
    position.x = width / 100 * percent;
    line->Transform().SetLocalPosition(position);
}

}  // namespace

void ScoreSliderCtl::Bind() {
    // LineRefreash also binds, so a refresh that comes before Awake still finds the lines.
    if (content) return;
    content = GetNode();
    line_lower = content->Find("line_lower");
    line_over = content->Find("line_over");
    if (!line_lower || !line_over) eng::Log::Error("需求条 {} 缺少基准线或期望线", content->Name());
}

void ScoreSliderCtl::LineRefreash(float minValue, float maxValue) {
    Bind();
    const float width = content->Transform().Size().x;
    if (minValue != curMinValue) {
        PlaceLine(line_lower, width, minValue);
        curMinValue = minValue;
    }
    if (maxValue != curMaxValue) {
        PlaceLine(line_over, width, maxValue);
        curMaxValue = maxValue;
    }
}
