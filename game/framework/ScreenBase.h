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

// What panels (PanelBase) and small views (SingleViewBase) share: the four overridable steps
// (DataInit, OnOpenIng, OnCloseIng, Clear), the close sequence back to the pool, the record of
// wired buttons and the binding of the widgets against the template. Screens derive from one of
// the two families, never from this class directly; PanelManager opens both.
class ScreenBase : public eng::Component {
public:
    // Template settings.
    bool ifBlockTimeFlow = false;
    bool isTemp = false;
    // The kind, set by the opener; None until then.
    PoolType ObjectType = PoolType::None;

    // A copy keeps the template settings, binds its own widgets and starts with no listeners.
    ScreenBase(const ScreenBase& other);
    ~ScreenBase() override;

    // Reads the arguments of the open. Empty in the base.
    virtual void DataInit(const eng::Args& args);
    // The base steps count the screen as stopping the game clock (ifBlockTimeFlow) and stop
    // counting it; overrides call them.
    virtual void OnOpenIng();
    virtual void OnCloseIng();
    virtual void Clear();

    // Closes the screen: the manager forgets it (its family's close event), OnCloseIng, the
    // listeners go, the object goes back to the pool, Clear. A screen that is not open is left
    // alone.
    void Closed();
    // Returns the object to the pool as ObjectType, or when that is None as the kind named
    // like the object.
    void HideObj(bool isTemp);
    bool IsOpen() const { return opened_; }

    // Finds the screen's widgets by name; true when every required one is there. Runs once per
    // object (the manager calls it before DataInit).
    bool Bind();
    const std::vector<std::string>& MissingFields() const { return binding_.Missing(); }

protected:
    ScreenBase() = default;

    // Counts the screen as open without the manager: for the boot loading screen, which the
    // start-up object drives itself, so that Closed closes it like any other.
    void OpenedByItsScene() { opened_ = true; }

    // Screens bind their own widgets here and call their base's; the base reads the settings.
    virtual void BindFields(TemplateBinder& binder);
    void Awake() override { Bind(); }

    // Adds `onClick` to the button's click and records the button with `listener`; a button
    // already recorded (or none) is left as it is.
    void WireButton(eng::Button* btn, std::function<void()> listener, std::function<void()> onClick);
    // Removes every listener of each recorded button that still exists; forgets them all.
    void UnwireButtons();

    // Step 1 of Closed: raises the family's close event with the screen in slot 0, typed as
    // the family's base, which is what the event's listeners read.
    virtual void RaiseClosed() = 0;
    // Step 3 of Closed: the family's listener removal.
    virtual void RemoveListeners() = 0;

private:
    friend class PanelManager;

    std::vector<std::pair<eng::CompRef<eng::Button>, std::function<void()>>> btnListenerDic;
    bool opened_ = false;
    TemplateBinding binding_;
};
