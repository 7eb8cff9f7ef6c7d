/*
 * Shows the picture of one recommended game and, on a tap, leads the player to its store page. The
 * game id passed through MakeArgs and DataInit picks the picture, the store page and the list
 * entry to complete. Closing tells the market through MarketPanelSelected, whether or not the link
 * was followed.
 */
#include "game/story/LinkPanel.h"

#include <string>

#include "engine/core/Log.h"
#include "game/data/DataManager.h"
#include "game/data/StoreLink.h"
#include "game/framework/AchieveType.h"
#include "game/framework/EventCenter.h"
#include "game/framework/PanelManager.h"
#include "game/model/DymanicProxy.h"
#include "game/model/PlayerProxy.h"
#include "proto/SaveData.pb.h"

eng::Args LinkPanel::MakeArgs(int32_t shareGameId) { return {shareGameId}; }

void LinkPanel::DataInit(const eng::Args& args) { shareGameId = eng::Arg<int32_t>(args, 0, "LinkPanel"); }

void LinkPanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    const auto& pictures = DataManager::DymanicProxy->LinkUIBGDic;
    const auto found = pictures.find(shareGameId);
    // The entry may exist with no picture loaded; both cases clear the image, so a picture from an
    // earlier game does not stay up.
    if (found != pictures.end() && found->second) {
        img_icon->SetSprite(*found->second);
    } else {
        eng::Log::Warn("图片资源未加载成功: {}", shareGameId);
        img_icon->SetSprite({});
    }
    AddBtnListener(btn_link, [this] { Link(); });
}

void LinkPanel::OnCloseIng() {
    PanelBase::OnCloseIng();
    EventCenter::Call(EventDef::MarketPanelSelected, eng::Args{false});
}

void LinkPanel::Link() {
    PlayerProxy& progress = *DataManager::PlayerProxy;
    // Read before GetAchievement counts this follow. With UnpaidFollows at 2, a stored count of 0
    // or 1 pays nothing and a count of 2, the third follow, pays the bonus. A missing record
    // counts as no follows.
    const ProtoBuf::AchieveData* counter = progress.ReturnAchievementInfo(AchieveType::这TM是彩蛋);
    if (counter && counter->count() >= UnpaidFollows)
        PanelManager::Instance().OpenEventHappenPanel("获得奖励", std::string(BonusEffect), std::nullopt);
    progress.GetAchievement(AchieveType::这TM是彩蛋, false);
    StoreLink::Open(std::to_string(shareGameId));
    progress.CompleteShareGame(shareGameId);
    Closed();
}

void LinkPanel::BindFields(TemplateBinder& binder) {
    PanelBase::BindFields(binder);
    img_icon = binder.Required<eng::Image>("img_icon");
    btn_link = binder.Required<eng::Button>("btn_link");
}
