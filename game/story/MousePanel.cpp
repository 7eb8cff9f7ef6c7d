/*
 * Presents the mouse's rewards in one of two layouts, chosen at each opening by
 * MouseLadder::IsGraded. MouseLadder works out the rungs, grades and effect texts from the run's
 * RoleData, while this panel draws them and passes the effects to MouseSingleView::PayReward. The
 * old layout collects one rung and closes; the graded one keeps a list of row views that are
 * refreshed in place. Both layouts start the same type of video, and OnAdReward checks the track
 * again to decide what it earns.
 */
#include "game/story/MousePanel.h"

#include "engine/core/Log.h"
#include "game/data/DataManager.h"
#include "game/data/SDKManager.h"
#include "game/framework/AudioManager.h"
#include "game/framework/EventCenter.h"
#include "game/framework/PanelManager.h"
#include "game/model/DymanicProxy.h"
#include "game/model/ItemProxy.h"
#include "game/model/MouseLadder.h"
#include "game/model/RoleProxy.h"
#include "game/story/MouseSingleView.h"
#include "proto/SaveData.pb.h"

namespace {

// Returns the live record of the run, not a copy, so changes MouseLadder makes through it land in
// the run's data.
ProtoBuf::RoleData& Role() { return *DataManager::GetRoleModel()->mutable_role(); }

}  // namespace

void MousePanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    AudioManager::Instance().PlayOnshootAudio(AudioClipName::Zhi, 1);
    eng::Log::Info("初始化");
    EventCenter::AddListener(EventDef::AdReward, EventCenter::Handler::Bind(this, &MousePanel::OnAdReward));
    AddBtnListener(btn_oldCloseBtn, [this] { Closed(); });
    AddBtnListener(btn_oldGet, [this] { GetOldReward(1); });
    AddBtnListener(btn_oldADget, [this] { SDKManager::Instance().WatchRewardAD(ADRewardType::Mouse, std::nullopt, this); });
    AddBtnListener(btn_newCloseBtn, [this] { Closed(); });
    AddBtnListener(btn_newADWatch, [this] { SDKManager::Instance().WatchRewardAD(ADRewardType::Mouse, std::nullopt, this); });
    AddBtnListener(btn_getAll, [this] { GetAllReward(); });
    // The buttons of both tracks are wired above whichever is shown; only the group matching the
    // run is made active, so the other track's buttons stay out of reach.
    const bool graded = MouseLadder::IsGraded(Role());
    oldRewardContent->SetActive(!graded);
    newRewardContent->SetActive(graded);
    if (graded) {
        eng::Log::Info("新版本奖励");
        ShowNew();
    } else {
        eng::Log::Info("老版本奖励");
        ShowOld();
    }
}

void MousePanel::OnCloseIng() {
    PanelManager::Instance().CloseAllSingleViewFromSelf(newRewardSingleContent);
    // The list holds plain pointers to rows that the line above has closed, so it is emptied with
    // them and a later Refresh loop cannot reach a closed row.
    mouseSingleList.clear();
    EventCenter::Call(EventDef::RoleBagDataChange);
    EventCenter::Call(EventDef::RoleDataChange);
    EventCenter::RemoveListener(EventDef::AdReward, EventCenter::Handler::Bind(this, &MousePanel::OnAdReward));
    PanelBase::OnCloseIng();
}

void MousePanel::OnAdReward(const eng::Args& args) {
    // Videos watched for other rewards raise the same event and must not pay here.
    if (SDKManager::Reward(args).type != ADRewardType::Mouse) return;
    if (!MouseLadder::IsGraded(Role())) {
        // On the old track the video pays the rung at once, three times over, and closes the
        // panel. On the graded track it pays nothing itself and only opens the video column.
        GetOldReward(VideoMultiplier);
        return;
    }
    // The flag is set before the rows refresh, because each row reads it to decide on its lock and
    // its video gift button. It is saved straight away, so the unlock does not wait for a gift to
    // be taken.
    DataManager::RoleProxy->SetIsGetMousePlayCard(true);
    DataManager::Instance().SaveData();
    obj_newADWatch->SetActive(false);
    for (MouseSingleView* row : mouseSingleList) row->Refresh();
}

// ---- The old track

void MousePanel::ShowOld() {
    const std::string* rung = MouseLadder::OldRung(Role());
    // Two cases end the track: the End marker, and a status with no configured rung, which is
    // logged as an error too. Both show the same closing text and hide the reward groups and
    // buttons.
    const bool end = !rung || *rung == MouseLadder::End;
    if (!rung) eng::Log::Error("小老鼠奖励阶段{}没有配置", Role().curmousepanelstatus());
    if (end) {
        for (eng::Node* group : {buttonContent, cardContent, fateCoutent}) group->SetActive(false);
        txt_progress->SetText("本局游戏奖励已全部领完");
        return;
    }
    const std::vector<MouseLadder::Gift> gifts = MouseLadder::Gifts(*rung);
    // Only the rung's first gift is shown. A rung without gifts gives an empty letter and a count
    // of 0 instead of reading past the end of the list.
    rewardItem = gifts.empty() ? "" : gifts[0].letter;
    rewardCount = gifts.empty() ? 0 : gifts[0].count;
    const int32_t drawn = Role().totaldrawcardtime();
    const int32_t needed = MouseLadder::Needed(*rung);
    // With 7 draws made and 10 needed the text ends in 7/10 and the buttons stay hidden; at 10 or
    // more they appear. The draw count is not capped, so 12 draws read 12/10.
    txt_progress->SetText("抽卡次数" + std::to_string(drawn) + "/" + std::to_string(needed));
    curItemId = MouseLadder::OldRungItem(Role(), rewardItem);
    // Fate has no card behind it, so no ItemProxy is looked up and the fate group is shown in
    // place of the card.
    const bool fate = curItemId == MouseLadder::FateItem;
    const ItemProxy* item = fate ? nullptr : DataManager::DymanicProxy->Item(curItemId);
    if (!fate && !item) eng::Log::Error("小老鼠奖励{}没有卡牌", *rung);
    // Collecting needs enough draws and something to show. A card id with no ItemProxy is logged
    // and hides the card and the buttons, so the rung cannot be collected from here.
    buttonContent->SetActive(drawn >= needed && (fate || item));
    cardContent->SetActive(item != nullptr);
    fateCoutent->SetActive(fate);
    if (item) face.Fill(*item);
    // Both labels get the single amount; the video's multiplier is applied in CollectOld and not
    // shown here.
    txt_cardCount->SetText("x" + std::to_string(rewardCount));
    txt_fateCount->SetText("x" + std::to_string(rewardCount));
}

void MousePanel::GetOldReward(int32_t multiplier) {
    // CollectOld updates the run and returns the effect to pay. An empty effect opens no popup,
    // but the panel closes either way, so the next rung is drawn on the next opening.
    const std::string effect = MouseLadder::CollectOld(Role(), multiplier);
    if (!effect.empty()) MouseSingleView::PayReward(effect);
    Closed();
}

// ---- The graded track

void MousePanel::ShowNew() {
    obj_newADWatch->SetActive(!Role().isgetmouseplaycard());
    ShowRows();
    ShowProgress();
}

void MousePanel::ShowRows() {
    // Old rows are closed and forgotten before new ones are opened, which keeps the list equal to
    // the rows on screen.
    PanelManager::Instance().CloseAllSingleViewFromSelf(newRewardSingleContent);
    mouseSingleList.clear();
    // A row that fails to open comes back null and is left out, so loops over the list need no
    // null check.
    for (const MouseRewardData& grade : MouseLadder::Grades(Role()))
        if (MouseSingleView* row = PanelManager::Instance().OpenSingleView<MouseSingleView>(newRewardSingleContent, true, MouseSingleView::MakeArgs(grade)))
            mouseSingleList.push_back(row);
}

void MousePanel::ShowProgress() {
    const MouseLadder::Progress progress = MouseLadder::NewProgress(Role());
    txt_progressGrade->SetText(progress.grade);
    txt_newProgress->SetText(progress.text);
    img_newProgressFill->SetFillAmount(progress.fill);
}

void MousePanel::GetAllReward() {
    // The gifts are taken in the records first, then the rows are redrawn from them, and the
    // popups come last. Cards share one getItem effect and fate is summed into one getFate effect:
    // a haul of 7 fate pays getFate:7. A part with nothing in it opens no popup.
    const MouseLadder::Haul haul = MouseLadder::TakeAll(Role());
    for (MouseSingleView* row : mouseSingleList) row->Refresh();
    if (!haul.cards.empty()) MouseSingleView::PayReward("getItem:" + haul.cards);
    if (haul.fate > 0) MouseSingleView::PayReward("getFate:" + std::to_string(haul.fate));
}

void MousePanel::BindFields(TemplateBinder& binder) {
    PanelBase::BindFields(binder);
    oldRewardContent = binder.RequiredNode("oldRewardContent");
    btn_oldCloseBtn = binder.Required<eng::Button>("btn_oldCloseBtn");
    txt_progress = binder.Required<eng::Text>("txt_progress");
    buttonContent = binder.RequiredNode("buttonContent");
    btn_oldGet = binder.Required<eng::Button>("btn_oldGet");
    btn_oldADget = binder.Required<eng::Button>("btn_oldADget");
    cardContent = binder.RequiredNode("cardContent");
    // The face's widgets are looked up under cardContent, so binding is skipped when that node is
    // not found. It uses the rows' FaceVariant, so both tracks draw cards alike.
    if (cardContent) face.Bind(binder, MouseSingleView::FaceVariant, cardContent);
    fateCoutent = binder.RequiredNode("fateCoutent");
    txt_cardCount = binder.Required<eng::Text>("txt_cardCount");
    txt_fateCount = binder.Required<eng::Text>("txt_fateCount");
    newRewardContent = binder.RequiredNode("newRewardContent");
    btn_newCloseBtn = binder.Required<eng::Button>("btn_newCloseBtn");
    btn_newADWatch = binder.Required<eng::Button>("btn_newADWatch");
    obj_newADWatch = binder.RequiredNode("obj_newADWatch");
    btn_getAll = binder.Required<eng::Button>("btn_getAll");
    newRewardSingleContent = binder.RequiredNode("newRewardSingleContent");
    img_newProgressFill = binder.Required<eng::Image>("img_newProgressFill");
    txt_progressGrade = binder.Required<eng::Text>("txt_progressGrade");
    txt_newProgress = binder.Required<eng::Text>("txt_newProgress");
}
