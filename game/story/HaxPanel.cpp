/*
 * Lets the player take one of the blessings offered in the role's save. Opening places a HaxSingle
 * in a slot for each offer; a press there comes back as the ChooseHax event, and the panel closes
 * if SpecialEventManager accepts the choice. Closing clears the offers, saves, and then tells the
 * other listeners to redraw.
 */
#include "game/story/HaxPanel.h"

#include <string>

#include "engine/core/Log.h"
#include "game/data/DataManager.h"
#include "game/framework/AudioManager.h"
#include "game/framework/EventCenter.h"
#include "game/framework/PanelManager.h"
#include "game/model/PlayerProxy.h"
#include "game/model/SpecialEventManager.h"
#include "game/story/HaxSingle.h"
#include "proto/SaveData.pb.h"

void HaxPanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    EventCenter::AddListener(EventDef::ChooseHax, EventCenter::Handler::Bind(this, &HaxPanel::ChooseHax));
    EventCenter::AddListener(EventDef::PlayerDataChange, EventCenter::Handler::Bind(this, &HaxPanel::ShowFateCount));
    const auto& offers = DataManager::GetRoleModel()->role().haxchooselist();
    for (int i = 0; i < offers.size(); ++i) {
        // Offers beyond the number of slots are logged and not shown; with four offers and three
        // slots, the fourth is left out.
        if (static_cast<size_t>(i) >= contentList.size()) {
            eng::Log::Error("祝福选项{}个，界面只有{}个位置", offers.size(), contentList.size());
            break;
        }
        PanelManager::Instance().OpenSingleView<HaxSingle>(contentList[static_cast<size_t>(i)], true, HaxSingle::MakeArgs(offers[i]));
    }
    ShowFateCount();
    AudioManager::Instance().PlayOnshootAudio(AudioClipName::PanelShowUp, 1);
}

void HaxPanel::ShowFateCount(const eng::Args&) {
    txt_fateCount->SetText(std::to_string(static_cast<int64_t>(DataManager::PlayerProxy->FateCount())));
}

void HaxPanel::ChooseHax(const eng::Args& args) {
    AudioManager::Instance().PlayOnshootAudio(AudioClipName::Click, 1);
    const int32_t id = eng::Arg<int32_t>(args, 0, "HaxPanel.ChooseHax");
    eng::Log::Info("选择了祝福{}", id);
    // A refused choice leaves the panel open with its offers intact, so another can be picked.
    if (!SpecialEventManager::Instance().ChooseHax(id)) return;
    Closed();
}

void HaxPanel::OnCloseIng() {
    for (eng::Node* slot : contentList) PanelManager::Instance().CloseAllSingleViewFromSelf(slot);
    // The list is cleared before the save, so the stored game holds no pending offers, and before
    // the events, so their listeners read the cleared role.
    DataManager::GetRoleModel()->mutable_role()->clear_haxchooselist();
    DataManager::Instance().SaveData();
    EventCenter::Call(EventDef::RoleBagDataChange);
    EventCenter::Call(EventDef::RoleDataChange);
    EventCenter::Call(EventDef::WorldDataChange);
    // This drops every ChooseHax listener, not just this panel's, so another object can't count on
    // its own surviving the close.
    EventCenter::RemoveAllListener(EventDef::ChooseHax);
    EventCenter::RemoveListener(EventDef::PlayerDataChange, EventCenter::Handler::Bind(this, &HaxPanel::ShowFateCount));
    PanelBase::OnCloseIng();
}

void HaxPanel::BindFields(TemplateBinder& binder) {
    PanelBase::BindFields(binder);
    txt_fateCount = binder.Required<eng::Text>("txt_fateCount");
    // Emptied first so that binding again doesn't list the slots twice.
    contentList.clear();
    if (eng::Node* slots = binder.RequiredNode("contentList"))
        for (size_t i = 0; i < slots->ChildCount(); ++i) contentList.push_back(slots->Child(i));
}
