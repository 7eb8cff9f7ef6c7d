#pragma once
#include <cstdint>

#include "engine/core/Routine.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Text.h"
#include "game/framework/SingleViewBase.h"

struct AchieveSetting;
class AchieveCompletePanel;

// One achievement toast: the achievement's title slides in from the right with the achievement
// sound, stays ShowSeconds, slides back out and closes.
class AchieveCompleteSingle : public SingleViewBase {
    ENG_COMPONENT(AchieveCompleteSingle)
public:
    static constexpr float HiddenX = 400.f;
    static constexpr float SlideSeconds = 0.5f;
    static constexpr float ShowSeconds = 5.f;

    eng::Text* txt_title = nullptr;
    eng::Text* txt_description = nullptr;
    eng::Node* rectContent = nullptr;
    int32_t achieveId = 0;
    const AchieveSetting* config = nullptr;
    // The height it stands at (or slides to).
    float Y = 0.f;
    AchieveCompletePanel* parent = nullptr;
    // Sliding out: a move up keeps it going out, and it still closes when the slide ends.
    bool isCLosing = false;

    // [achieveId, AchieveCompletePanel]
    static eng::Args MakeArgs(int32_t achieveId, AchieveCompletePanel* panel);
    void DataInit(const eng::Args& args) override;
    void OnOpenIng() override;
    void OnCloseIng() override;

    // Slides to `height`, shown or (while leaving) out to the right.
    void MoveUp(float height);

protected:
    void BindFields(TemplateBinder& binder) override;

private:
    eng::Routine Show();
    void SlideTo(float x, float height);

    eng::Tween slide;
};
