#pragma once
#include <string>

#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/SingleViewBase.h"

// The floating notice: its text stays fully visible for disappearTime, fades out over half
// a second, and the notice closes disappearTime after the fade began. Several notices stand
// side by side, each on its own timer.
class NoticeSingleView : public SingleViewBase {
    ENG_COMPONENT(NoticeSingleView)
public:
    static constexpr float FadeTime = 0.5f;
    float disappearTime = 1;
    // The text of the view's first child.
    eng::Text* noticeInfo = nullptr;

    // [text]
    static eng::Args MakeArgs(std::string text);
    void DataInit(const eng::Args& args) override;
    void OnOpenIng() override;

protected:
    void BindFields(TemplateBinder& binder) override;

private:
    eng::Routine ShowTips();
    // A reused notice shows at full opacity again.
    void SetAlpha(float alpha);
};
