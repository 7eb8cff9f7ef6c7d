#pragma once
#include <functional>

#include "engine/ui/Button.h"
#include "game/framework/ScreenBase.h"

// The base of every small pooled view (a card, a row, a badge, a notice): the screen steps of
// ScreenBase with plain button wiring (no sound, no tutorial check). Several views of a kind
// may stand side by side unless the template sets cannotRepeat false.
class SingleViewBase : public ScreenBase {
    ENG_COMPONENT(SingleViewBase)
public:
    // Template setting: true lets views of this kind stand side by side; false keeps at most
    // one open.
    bool cannotRepeat = true;

    SingleViewBase() = default;
    SingleViewBase(const SingleViewBase& other) = default;
    ~SingleViewBase() override;

    // Adds the listener to the button's click, unless this view already wired the button.
    virtual void AddBtnListener(eng::Button* btn, std::function<void()> listener);
    void RemoveBtnClick() { UnwireButtons(); }

protected:
    // Reads the view's template settings.
    void BindFields(TemplateBinder& binder) override;

private:
    void RaiseClosed() override;
    void RemoveListeners() override { RemoveBtnClick(); }
};
