/*
 * Lets the player pick a game mode by its GameModelType value, which also indexes the widget
 * arrays and is the id of the mode's setting. Opening marks the locks, wires the buttons and
 * preselects a mode; a tap then moves the highlight and rewrites the texts through SelectModel.
 * Confirming hands gameModel to RoleBuildPanel, and returning goes back to the start panel.
 */
#include "game/home/GameModelPanel.h"

#include <string>

#include "game/data/DataManager.h"
#include "game/data/setting/GameModelSetting.h"
#include "game/framework/GameModelType.h"
#include "game/framework/PanelManager.h"
#include "game/home/RoleBuildPanel.h"
#include "game/model/PlayerProxy.h"
#include "proto/SaveData.pb.h"

namespace {

// PlayerProxy::IsOverEsayGame once a run has been won.
constexpr int32_t HardModeUnlocked = 2;
constexpr int32_t NormalMode = static_cast<int32_t>(GameModelType::普通模式);

// Setting texts mark a line break with "|": "a|b" is shown on two lines.
std::string LineBreaks(std::string text) {
    for (char& c : text)
        if (c == '|') c = '\n';
    return text;
}

}  // namespace

bool GameModelPanel::IsLocked(int32_t model) {
    switch (static_cast<GameModelType>(model)) {
        case GameModelType::困难模式: return DataManager::PlayerProxy->IsOverEsayGame() != HardModeUnlocked;
        case GameModelType::无尽模式: return true;
        default: return false;
    }
}

void GameModelPanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    for (int32_t model = 0; model < ModelCount; ++model) {
        // Clears highlights left by an earlier opening, so that only the preselected mode is lit
        // below.
        Highlight(model, false);
        lockObjs[model]->SetActive(IsLocked(model));
        // The mode is captured by value, as the loop variable is gone when the button is pressed.
        AddBtnListener(modelBtns[model], [this, model] { SelectModel(model); });
    }
    AddBtnListener(btn_check, [this] {
        PanelManager& manager = PanelManager::Instance();
        manager.OpenPanel<RoleBuildPanel>(manager.GetParentOfPanel(PanelType::MainPanel), true,
                                          RoleBuildPanel::MakeArgs(gameModel));
        Closed();
    });
    AddBtnListener(btn_return, [this] {
        RoleBuildPanel::OpenStartPanel();
        Closed();
    });
    const int32_t last = DataManager::PlayerProxy->saveData->playermodel().lastselectmodel();
    // The saved number is range-checked first because it indexes the highlight arrays. IsLocked
    // would not stop a bad one: for 7 it takes its default case and answers false.
    gameModel = last >= 0 && last < ModelCount && !IsLocked(last) ? last : NormalMode;
    Highlight(gameModel, true);
    ShowTexts();
}

void GameModelPanel::SelectModel(int32_t model) {
    if (model == gameModel) return;
    // The old highlight has to go off while gameModel still names the old mode.
    Highlight(gameModel, false);
    gameModel = model;
    Highlight(gameModel, true);
    ShowTexts();
}

void GameModelPanel::Highlight(int32_t model, bool on) {
    selectObjs[model]->SetActive(on);
    selectBgObjs[model]->SetActive(on);
}

void GameModelPanel::ShowTexts() {
    config = DataManager::ReturnSettingByid<GameModelSetting>(gameModel);
    // A mode without a setting, or a setting without the text, empties the label, so the previous
    // mode's words do not stay.
    txt_influenceDes->SetText(config ? LineBreaks(config->influenceDes.value_or("")) : "");
    txt_des->SetText(config ? config->des.value_or("") : "");
}

void GameModelPanel::BindFields(TemplateBinder& binder) {
    PanelBase::BindFields(binder);
    for (int model = 0; model < ModelCount; ++model) {
        // The widget suffix is the mode's value, so "btn_model0" to "btn_model3" have to follow
        // the order of GameModelType.
        const std::string index = std::to_string(model);
        modelBtns[model] = binder.Required<eng::Button>("btn_model" + index);
        lockObjs[model] = binder.RequiredNode("obj_lock" + index);
        selectObjs[model] = binder.RequiredNode("obj_select" + index);
        selectBgObjs[model] = binder.RequiredNode("obj_selectBg" + index);
    }
    txt_influenceDes = binder.Required<eng::Text>("txt_influenceDes");
    txt_des = binder.Required<eng::Text>("txt_des");
    btn_check = binder.Required<eng::Button>("btn_check");
    btn_return = binder.Required<eng::Button>("btn_return");
}
