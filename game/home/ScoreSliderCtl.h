#pragma once
#include "engine/core/Component.h"
#include "engine/core/Node.h"

// The two lines on a need bar: the base line (`line_lower`) and the desire line (`line_over`),
// children of the bar named so, placed at a percentage of the bar's width (`content`, the bar
// itself). A line moves only when its value differs from the one last applied; both start at 0,
// so a line at 0 stays where the template put it until another value comes.
class ScoreSliderCtl : public eng::Component {
    ENG_COMPONENT(ScoreSliderCtl)
public:
    ScoreSliderCtl() = default;
    // A clone finds the lines of its own bar.
    ScoreSliderCtl(const ScoreSliderCtl& other) : Component(other) {}

    eng::Node* line_lower = nullptr;
    eng::Node* line_over = nullptr;
    eng::Node* content = nullptr;
    float curMinValue = 0;
    float curMaxValue = 0;

    // minValue and maxValue are percentages of the bar: the base and the desire line.
    void LineRefreash(float minValue, float maxValue);

protected:
    void Awake() override { Bind(); }

private:
    void Bind();
};
