/*
 * Draws one grade as a pair of gift columns and takes a gift when its button is tapped. The
 * grade's configuration arrives once through the arguments, while the gift states are read from
 * the run's record on every Refresh. Both columns go through the same ShowGift, ShowState and
 * BindColumn helpers, differing only in the values passed. OnOpenIng fills in the fixed parts, and
 * Refresh alone handles what can change afterwards; MousePanel calls it too, after a video or a
 * collect-all.
 */
#include "game/story/MouseSingleView.h"

#include <string>

#include "engine/core/Log.h"
#include "game/data/DataManager.h"
#include "game/framework/PanelManager.h"
#include "game/model/DymanicProxy.h"
#include "game/model/ItemProxy.h"
#include "game/model/MouseLadder.h"
#include "proto/SaveData.pb.h"

namespace {

constexpr const char* kRewardText = "从小老鼠那获得了";

ProtoBuf::RoleData& Role() { return *DataManager::GetRoleModel()->mutable_role(); }

}  // namespace

eng::Args MouseSingleView::MakeArgs(const MouseRewardData& grade) { return {grade}; }

void MouseSingleView::DataInit(const eng::Args& args) { config = eng::Arg<MouseRewardData>(args, 0, "MouseSingleView"); }

void MouseSingleView::OnOpenIng() {
    SingleViewBase::OnOpenIng();
    // Ids count from 0 and the player sees grades from 1, so id 0 reads 1.
    txt_grade->SetText(std::to_string(config.id + 1));
    infoData = MouseLadder::GradeRecord(Role(), config.id);
    if (!infoData) eng::Log::Error("本局没有小老鼠奖励等级{}", config.id);
    // The items come from the run's record and the counts from the configuration. With no record
    // the item passed is 0.
    ShowGift(normalColumn, infoData ? infoData->normalitem() : 0, config.normalRewardCount);
    ShowGift(adColumn, infoData ? infoData->aditem() : 0, config.adRewardCount);
    AddBtnListener(normalColumn.btn_gift, [this] { GetGift(false); });
    AddBtnListener(adColumn.btn_gift, [this] { GetGift(true); });
    Refresh();
}

void MouseSingleView::ShowGift(const Column& column, int32_t item, int32_t count) {
    // Exactly one of the two groups is active. The count goes to the labels of both, so it is
    // right whichever group shows.
    const bool fate = item == MouseLadder::FateItem;
    column.card->GetNode()->SetActive(!fate);
    column.fate->GetNode()->SetActive(fate);
    const std::string text = "x" + std::to_string(count);
    column.txt_cardCount->SetText(text);
    column.txt_fateCount->SetText(text);
    // Fate has no ItemProxy, so the face is left alone; going on would log an error for a card
    // that is not meant to exist.
    if (fate) return;
    if (const ItemProxy* proxy = DataManager::DymanicProxy->Item(item)) column.face.Fill(*proxy);
    else eng::Log::Error("小老鼠奖励的卡牌{}不存在", item);
}

void MouseSingleView::Refresh() {
    // Looked up again each time rather than kept from opening, so the row shows what the run's
    // data holds now. A missing record counts as NotReached, which leaves no gift to take.
    infoData = MouseLadder::GradeRecord(Role(), config.id);
    const int32_t normal = infoData ? infoData->normalgiftstatus() : MouseLadder::NotReached;
    const int32_t ad = infoData ? infoData->adgiftstatus() : MouseLadder::NotReached;
    const bool unlocked = Role().isgetmouseplaycard();
    // The normal gift's status dims both columns: while it is NotReached, card and fate groups
    // alike are drawn at half opacity.
    const float alpha = normal == MouseLadder::NotReached ? LockedAlpha : 1.f;
    for (const Column* column : {&normalColumn, &adColumn}) {
        column->card->SetAlpha(alpha);
        column->fate->SetAlpha(alpha);
    }
    img_adIslock->GetNode()->SetActive(!unlocked);
    // The normal column needs no video, so it is passed as unlocked. The mask follows
    // config.isUnlock from the row's arguments, while the button follows the recorded status.
    ShowState(normalColumn, normal, true, config.isUnlock);
    ShowState(adColumn, ad, unlocked, config.isUnlock);
}

void MouseSingleView::ShowState(const Column& column, int32_t status, bool unlocked, bool reached) {
    // For example, a video gift at Reached has no button while the column is locked; once the
    // run's flag is set, the next Refresh shows it. At Taken the button goes and the taken mark
    // appears.
    column.btn_gift->GetNode()->SetActive(unlocked && status == MouseLadder::Reached);
    column.img_mask->GetNode()->SetActive(!reached);
    column.img_isGet->GetNode()->SetActive(reached && status == MouseLadder::Taken);
}

void MouseSingleView::GetGift(bool video) {
    // TakeGift records the gift as taken and returns its effect; an empty text means there was
    // nothing to take. The row is redrawn in both cases, so the button matches the record.
    const std::string effect = MouseLadder::TakeGift(Role(), config.id, video);
    if (!effect.empty()) PayReward(effect);
    Refresh();
}

// Static, so that MousePanel can pay old rungs and collected hauls through the same popup and
// wording.
void MouseSingleView::PayReward(const std::string& effect) {
    PanelManager::Instance().OpenEventHappenPanel(kRewardText, effect, std::nullopt);
}

void MouseSingleView::BindColumn(TemplateBinder& binder, Column& column, const char* prefix) {
    const std::string p = prefix;
    // Builds widget names from the column's prefix: with "ad", Card becomes adCard and the count
    // label becomes txt_adCardCount. A renamed template widget must keep this pattern in both
    // columns.
    const auto named = [&p](const char* rest) { return p + rest; };
    column.card = binder.Required<eng::CanvasGroup>(named("Card"));
    column.fate = binder.Required<eng::CanvasGroup>(named("Fate"));
    column.cardContent = binder.RequiredNode(named("CardContent"));
    column.fateContent = binder.RequiredNode(named("FateContent"));
    if (column.cardContent) column.face.Bind(binder, FaceVariant, column.cardContent);
    column.txt_cardCount = binder.Required<eng::Text>("txt_" + named("CardCount"));
    column.txt_fateCount = binder.Required<eng::Text>("txt_" + named("FateCount"));
    column.btn_gift = binder.Required<eng::Button>("btn_" + named("Gift"));
    column.img_isGet = binder.Required<eng::Image>("img_" + named("IsGet"));
    column.img_mask = binder.Required<eng::Image>("img_" + named("Mask"));
}

void MouseSingleView::BindFields(TemplateBinder& binder) {
    SingleViewBase::BindFields(binder);
    BindColumn(binder, normalColumn, "normal");
    BindColumn(binder, adColumn, "ad");
    img_adIslock = binder.Required<eng::Image>("img_adIslock");
    txt_grade = binder.Required<eng::Text>("txt_grade");
}
