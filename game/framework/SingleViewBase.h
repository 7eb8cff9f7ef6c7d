#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Args.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "game/framework/PoolType.h"
#include "game/framework/TemplateBinder.h"
#include "game/framework/TemplateBinding.h"

// The base of every small pooled view (a card, a row, a badge, a notice): the same four
// overridable steps as a panel, plain button wiring and the same return to the pool.
class SingleViewBase : public eng::Component {
    ENG_COMPONENT(SingleViewBase)
public:
    // Template settings.
    bool ifBlockTimeFlow = false;
    PoolType ObjectType = PoolType::None;
    // True lets views of this kind stand side by side; false keeps at most one open.
    bool cannotRepeat = true;
    bool isTemp = false;

    SingleViewBase() = default;
    // A copy binds its own widgets and starts with no listeners.
    SingleViewBase(const SingleViewBase& other);
    ~SingleViewBase() override;

    virtual void DataInit(const eng::Args& args);
    virtual void OnOpenIng();
    virtual void OnCloseIng();
    virtual void Clear();

    // Adds the listener to the button's click, unless this view already wired the button.
    virtual void AddBtnListener(eng::Button* btn, std::function<void()> listener);
    void RemoveBtnClick();
    void HideObj(bool isTemp);
    // Closes the view: the manager forgets it, OnCloseIng, the listeners go, the object goes
    // back to the pool, Clear. A view that is not open is left alone.
    void Closed();
    bool IsOpen() const { return opened_; }

    // Finds the view's widgets by name; true when every required one is there (once per object).
    bool Bind();
    const std::vector<std::string>& MissingFields() const { return binding_.Missing(); }

protected:
    // Views bind their own widgets here; the base reads the template settings.
    virtual void BindFields(TemplateBinder& binder);
    void Awake() override { Bind(); }

private:
    friend class PanelManager;

    std::vector<std::pair<eng::CompRef<eng::Button>, std::function<void()>>> btnListenerDic;
    bool opened_ = false;
    TemplateBinding binding_;
};
