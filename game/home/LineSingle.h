#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/ui/LineRenderer.h"
#include "game/framework/SingleViewBase.h"

class ItemProxy;

// One item's price line on the newspaper's stock page: last week's close, then Monday up to
// today; later days stay hidden. The drawing area is 7 days wide and `worthHigh` worth high (the
// template's value, 50 without one), over the item's worth without the track's offset. With job 1002 the week's high and low are marked once
// they have been reached.
class LineSingle : public SingleViewBase {
    ENG_COMPONENT(LineSingle)
public:
    static constexpr int32_t TrendJob = 1002;
    static constexpr float DaysAcross = 7;
    static constexpr float DefaultWorthHigh = 50;

    eng::Node* lineContent = nullptr;
    eng::LineRenderer* line = nullptr;
    eng::Node* high = nullptr;
    eng::Node* low = nullptr;

    // Template value: the worth at the top of the drawing area.
    float worthHigh = DefaultWorthHigh;
    std::vector<int32_t> values;
    int32_t today = 0;
    int32_t itemId = 0;
    std::string colour;
    ItemProxy* item = nullptr;
    // Every value's point, drawn or not.
    std::vector<eng::Vec2> points;

    // [track values, weekday 1 to 7, item id, line colour as "#RRGGBB"]
    static eng::Args MakeArgs(std::vector<int32_t> values, int32_t weekday, int32_t itemId, std::string colour);
    void DataInit(const eng::Args& args) override;
    void OnOpenIng() override;
    void OnCloseIng() override;

    // The number of points drawn: today + 1, within the track.
    size_t DrawnCount() const;

protected:
    void BindFields(TemplateBinder& binder) override;

private:
    void MarkExtremes();
    // Shows the mark at the point of `index` when that point is drawn.
    void Mark(eng::Node* mark, size_t index);
};
