/*
 * Drives a two-tab shop in which the player spends fate on job levels and card upgrades. Opening
 * wires the buttons, builds the job list, makes sure a card offer exists and shows the card tab.
 * Costs, checks and payments are left to PlayerProxy: the panel passes on the request, shows a
 * notice on refusal and redraws the page on success. Job buttons report back through the
 * FatePanelJobOpen event, whose handler picks the job that the job page draws and the level-up
 * button acts on. The child views are tracked in vectors, which must be emptied through
 * CloseJobButtons and CloseOffer before they are filled again.
 */
#include "game/story/FatePanel.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/motion/Tweens.h"
#include "game/data/DataManager.h"
#include "game/data/setting/ItemSetting.h"
#include "game/data/setting/ItemTreeSetting.h"
#include "game/data/setting/JobSetting.h"
#include "game/framework/ABManager.h"
#include "game/framework/AudioManager.h"
#include "game/framework/CommonUtil.h"
#include "game/framework/EventCenter.h"
#include "game/framework/PanelManager.h"
#include "game/framework/PathConstant.h"
#include "game/model/CardDrawer.h"
#include "game/model/DymanicProxy.h"
#include "game/model/GrammarText.h"
#include "game/model/ItemProxy.h"
#include "game/model/PlayerProxy.h"
#include "game/story/FateItemTreeSingle.h"
#include "game/story/FateJobSingle.h"
#include "proto/SaveData.pb.h"

namespace {

constexpr const char* kFateShort = "命运之砂数量不足！";
constexpr const char* kFateShortForCard = "命运之砂数量不足！无法强化！";
constexpr const char* kJobLocked = "该职业尚未解锁，请在开始游戏页面解锁后方可升级";
constexpr const char* kCardUpgraded = "卡牌升级成功！";

PanelManager& Manager() { return PanelManager::Instance(); }
PlayerProxy& Player() { return *DataManager::PlayerProxy; }

// Adding and removing a listener both build their handler here, so the two calls name the same
// panel and method and the removal finds what was added.
EventCenter::Handler FateCountHandler(FatePanel* panel) { return EventCenter::Handler::Bind(panel, &FatePanel::ShowFateCount); }
EventCenter::Handler JobOpenHandler(FatePanel* panel) { return EventCenter::Handler::Bind(panel, &FatePanel::OpenJobPanel); }

// When the sprite can't be loaded the image keeps the one it already shows, so a missing picture
// leaves the old state on screen rather than a blank.
void ShowPicture(eng::Image* image, const std::string& name) {
    if (const auto picture = ABManager::Instance().LoadResource<eng::Sprite>(PathConstant::GetUIPicPath(FatePanel::PictureBundle), name))
        image->SetSprite(*picture);
}

// "bg_myzs_tiao_1_2": the lit (1) or dark (0) form of picture `index`.
std::string StagePicture(const char* stem, bool lit, int32_t index) {
    return std::string(stem) + (lit ? "1_" : "0_") + std::to_string(index);
}

// The vector holds plain pointers to items that itemDic still holds, and it lives only for this
// call.
float AllCardsWeight() {
    std::vector<const ItemProxy*> every;
    for (const auto& [id, item] : DataManager::DymanicProxy->itemDic) every.push_back(item.get());
    return CardDrawer::TotalWeight(every);
}

}  // namespace

eng::Args FatePanel::MakeArgs(ProtoBuf::PlayerModel* playerModel) { return {playerModel}; }

// The model travels as argument 0, in step with MakeArgs. mutable_fatedata creates the submessage
// when the save has none, so fateData is null only when playerModel is null. It points into the
// model, so changes made to the record there are seen here without another fetch.
void FatePanel::DataInit(const eng::Args& args) {
    playerModel = eng::Arg<ProtoBuf::PlayerModel*>(args, 0, "FatePanel");
    fateData = playerModel ? playerModel->mutable_fatedata() : nullptr;
}

void FatePanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    // The rows are appended below, so without this a second opening of the same panel would list
    // the jobs twice.
    jobList.clear();
    AddBtnListener(btn_gm, [] { Player().ChangeFate(DeveloperFate); });
    AddBtnListener(btn_jobGameStyleInfo, [] { Manager().OpenGameDesInfoPanel(GameDesInfoType::职业升级); });
    AddBtnListener(btn_cardGameStyleInfo, [] { Manager().OpenGameDesInfoPanel(GameDesInfoType::卡牌升级); });
    AddBtnListener(btn_UnlockOrLevelUp, [this] { JobLevelUp(); });
    AddBtnListener(btn_JobContent, [this] { OpenJobContent(); });
    AddBtnListener(btn_CardContent, [this] { OpenCardContent(); });
    AddBtnListener(btn_random, [this] { ItemTreeRandom(true); });
    AddBtnListener(btn_showUpDesContent, [this] { ShowUpDesContent(); });
    // The index is captured by value: each button keeps its own offer number after the loop has
    // ended.
    for (size_t i = 0; i < btn_chooseList.size(); ++i) AddBtnListener(btn_chooseList[i], [this, i] { ChooseCard(i); });

    EventCenter::AddListener(EventDef::PlayerDataChange, FateCountHandler(this));
    ShowFateCount({});
    // Zero seconds places both tabs at rest at once, so the slide started by OpenCardContent below
    // begins from a known position.
    SlideTabs(JobTabRestX, CardTabRestX, 0.f);
    for (const JobSetting& row : DataManager::Instance().jobList)
        if (CommonUtil::ToBool(row.isShowUp)) jobList.push_back(&row);
    // A save without an offer gets a free first one, and ItemTreeRandom then redraws the page
    // itself. An existing offer is only redrawn, so closing and reopening the shop does not give
    // new cards.
    if (!fateData || fateData->itemtreecardlist().empty()) ItemTreeRandom(false);
    else RefreshCardPage();
    EventCenter::AddListener(EventDef::FatePanelJobOpen, JobOpenHandler(this));
    OpenCardContent();
}

void FatePanel::OnCloseIng() {
    PanelBase::OnCloseIng();
    EventCenter::RemoveListener(EventDef::PlayerDataChange, FateCountHandler(this));
    EventCenter::RemoveListener(EventDef::FatePanelJobOpen, JobOpenHandler(this));
    CloseJobButtons();
    CloseOffer();
}

// The argument is ignored: the method serves both as the event handler and as a direct call with
// empty arguments, and it reads the current balance each time. The balance is converted to an
// integer before it is shown.
void FatePanel::ShowFateCount(const eng::Args&) {
    txt_fateCount->SetText(std::to_string(CommonUtil::ToInt32(Player().FateCount())));
}

// ---- Tabs.

void FatePanel::SlideTabs(float jobX, float cardX, float seconds) {
    // A quick change of tab can arrive while the last slide is still running; left alive, the old
    // tween would go on writing the same x as the new one.
    jobTabSlide.Kill();
    cardTabSlide.Kill();
    if (seconds <= 0.f) {
        for (auto [tab, x] : {std::pair{btn_JobContent, jobX}, std::pair{btn_CardContent, cardX}}) {
            eng::RectTransform& rect = tab->GetNode()->Transform();
            // Only x changes; the y set in the template is read back and kept.
            rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
        }
        return;
    }
    jobTabSlide = eng::Tweens::AnchorPosX(btn_JobContent->GetNode(), jobX, seconds);
    cardTabSlide = eng::Tweens::AnchorPosX(btn_CardContent->GetNode(), cardX, seconds);
}

void FatePanel::OpenCardContent() {
    SlideTabs(JobTabRestX, 0.f, TabSlideSeconds);
    // The button of the open tab is disabled and the other enabled, so a press can only switch to
    // the tab that is hidden.
    btn_CardContent->SetInteractable(false);
    btn_JobContent->SetInteractable(true);
    cardContent->SetActive(true);
    jobContent->SetActive(false);
}

// Unlike the card tab, which is drawn on opening and after changes, this tab rebuilds its buttons
// on every visit, so they are made from the current fate record.
void FatePanel::OpenJobContent() {
    SlideTabs(0.f, CardTabRestX, TabSlideSeconds);
    btn_JobContent->SetInteractable(false);
    btn_CardContent->SetInteractable(true);
    jobContent->SetActive(true);
    cardContent->SetActive(false);
    // Views from an earlier visit must go first, or the new buttons would be added after the old
    // ones.
    CloseJobButtons();
    for (size_t i = 0; i < jobList.size(); ++i) {
        // The index handed to the view is the job's place in jobList, the second of the two values
        // that OpenJobPanel expects.
        auto* job = Manager().OpenSingleView<FateJobSingle>(
            jobButtonContent, true, FateJobSingle::MakeArgs(jobList[i], static_cast<int32_t>(i), fateData));
        if (!job) continue;
        fateJobSinglesList.push_back(job);
        jobButtonList.push_back(job->btn_chooseThis);
        jobButtonRectList.push_back(job->jobRectContent);
    }
    // The first job is chosen by a direct call with the same argument types as the event: a
    // JobSetting pointer, then an int32_t. With no listed job nothing is chosen and currentConfig
    // is left as it was.
    if (!jobList.empty()) OpenJobPanel(eng::Args{jobList.front(), int32_t{0}});
}

// The slides are stopped before the views are closed, because they move nodes that belong to those
// views. The three lists describe the same views and are cleared together; a view that is already
// closed is not closed again.
void FatePanel::CloseJobButtons() {
    for (eng::Tween& slide : jobButtonSlides) slide.Kill();
    jobButtonSlides.clear();
    for (FateJobSingle* job : fateJobSinglesList)
        if (job->IsOpen()) job->Closed();
    fateJobSinglesList.clear();
    jobButtonList.clear();
    jobButtonRectList.clear();
}

// ---- Jobs.

void FatePanel::OpenJobPanel(const eng::Args& args) {
    AudioManager::Instance().PlayOnshootAudio(AudioClipName::Click, 1);
    currentConfig = eng::Arg<const JobSetting*>(args, 0, "FatePanel");
    const auto index = static_cast<size_t>(eng::Arg<int32_t>(args, 1, "FatePanel"));
    if (!currentConfig) return;
    const ProtoBuf::JobData* job = Player().ReturnJobData(CommonUtil::ToInt32(currentConfig->id));
    // A job without a saved record is shown at level 1 and counts as locked.
    unlockCount = job ? job->unlockcount() : 1;
    curJobIsLock = !job || job->islock();
    // Slides from the previous choice may still be moving these buttons, so they end before new
    // ones start. The chosen button goes to 0 and the others to -74, whichever was chosen before.
    for (eng::Tween& slide : jobButtonSlides) slide.Kill();
    jobButtonSlides.clear();
    for (size_t i = 0; i < jobButtonRectList.size(); ++i)
        jobButtonSlides.push_back(
            eng::Tweens::AnchorPosX(jobButtonRectList[i], i == index ? 0.f : JobButtonRestX, JobButtonSlideSeconds));
    RefreshJobPage();
}

// Draws the chosen job from currentConfig and unlockCount, so both must be set first. At
// unlockCount 2, bars 0 and 1 are lit and bars 2 and 3 dark; of the pictures between them, 1 is
// lit while 2 and 3 are dark.
void FatePanel::RefreshJobPage() {
    jobCost = PlayerProxy::JobLevelUpCost(unlockCount);
    txt_cost->SetText(std::to_string(jobCost));
    const std::vector<std::string_view> perks = GrammarText::Split(CommonUtil::Text(currentConfig->jobDes).View(), '|');
    for (int32_t i = 0; i < PerkCount; ++i) {
        // The description is cut at each '|'. With fewer than four parts the remaining texts are
        // emptied, so nothing stays from the job shown before; parts beyond the fourth are not
        // shown.
        skillTextList[i]->SetText(std::string(i < static_cast<int32_t>(perks.size()) ? perks[i] : std::string_view{}));
        ShowPicture(skillImageList[i], StagePicture("bg_myzs_tiao_", i < unlockCount, i));
    }
    // These pictures are numbered from 1 but stored from 0, hence a - 1.
    for (int32_t a = 1; a < PerkCount; ++a) ShowPicture(skillGuanList[a - 1], StagePicture("bg_myzs_guan_", a < unlockCount, a));
    btn_UnlockOrLevelUp->SetInteractable(unlockCount < PlayerProxy::MaxJobLevel);
}

// LevelUpJob decides the result, and each refusal returns before the level on the page changes.
// The top level gets no notice, since the button is already disabled there.
void FatePanel::JobLevelUp() {
    if (!currentConfig) return;
    switch (Player().LevelUpJob(CommonUtil::ToInt32(currentConfig->id))) {
        case PlayerProxy::FateBuy::Locked: return Manager().OpenFloatWindow(kJobLocked);
        case PlayerProxy::FateBuy::FateShort: return Manager().OpenFloatWindow(kFateShort);
        case PlayerProxy::FateBuy::TopLevel: return;
        case PlayerProxy::FateBuy::Bought: break;
    }
    // The page's copy of the level is raised by hand to match the purchase, because the record is
    // read only in OpenJobPanel. The refresh then shows the next price and lights one more bar.
    ++unlockCount;
    RefreshJobPage();
}

// ---- Card upgrades.

void FatePanel::ItemTreeRandom(bool paid) {
    if (!Player().ItemTreeRandom(paid)) return Manager().OpenFloatWindow(kFateShort);
    RefreshCardPage();
}

void FatePanel::CloseOffer() {
    for (FateItemTreeSingle* card : curCardList)
        if (card->IsOpen()) card->Closed();
    curCardList.clear();
    cardCostList.clear();
}

// Rebuilds the card page from the saved offer. Prices, views and texts are all made again, so call
// it after anything that changes the offer.
void FatePanel::RefreshCardPage() {
    CloseOffer();
    // An empty offer turns the page over: prices hidden, badge shown and the re-roll disabled, so
    // no fate can be spent on it from here.
    const bool empty = !fateData || fateData->itemtreecardlist().empty();
    priceContent->SetActive(!empty);
    maxCount->SetActive(empty);
    btn_random->SetInteractable(!empty);
    if (empty) return;
    // Worked out once per refresh and shared by the offered cards, since it goes through the whole
    // item dictionary.
    const float total = AllCardsWeight();
    // The bound of OfferSize protects txt_chooseList, which has three places, should the save hold
    // a longer list.
    for (int i = 0; i < fateData->itemtreecardlist_size() && i < OfferSize; ++i) {
        const int32_t id = fateData->itemtreecardlist(i);
        if (auto* card = Manager().OpenSingleView<FateItemTreeSingle>(cardShowUpContent, true,
                                                                      FateItemTreeSingle::MakeArgs(id, total, fateData)))
            curCardList.push_back(card);
        const ItemTreeSetting* row = DataManager::ReturnSettingByid<ItemTreeSetting>(id);
        // A price is added even when the row is missing, as 0, so that cardCostList keeps one
        // entry for each offer and its indexes match the offer's.
        cardCostList.push_back(row ? Player().ItemTreeCost(*row) : 0);
        txt_chooseList[static_cast<size_t>(i)]->SetText(std::to_string(cardCostList.back()));
    }
    // The views were just created, so the saved before/after switch has to be applied to them
    // again.
    ApplyOldDes();
}

void FatePanel::ChooseCard(size_t index) {
    // The index must lie within both the drawn prices and the saved offer; a press on a place with
    // no card behind it does nothing.
    if (!fateData || index >= cardCostList.size() || static_cast<int>(index) >= fateData->itemtreecardlist_size()) return;
    const ItemTreeSetting* row = DataManager::ReturnSettingByid<ItemTreeSetting>(fateData->itemtreecardlist(static_cast<int>(index)));
    if (!row) return;
    // The card and its row are looked up before paying, because a purchase replaces the offer and
    // the same index would then mean another card.
    const ItemProxy* card = index < curCardList.size() ? curCardList[index]->itemProxy : nullptr;
    if (!Player().BuyItemTree(*row)) return Manager().OpenFloatWindow(kFateShortForCard);
    const std::string cardName = card && card->config ? card->config->itemName.value_or("") : "";
    // The message names the bought card, so it is put together before RefreshCardPage closes the
    // old views. An absent name or description adds empty text.
    Manager().OpenEventHappenPanel(kCardUpgraded, "cardInfo:" + cardName + row->influenceDes.value_or(""), std::nullopt);
    RefreshCardPage();
}

void FatePanel::ShowUpDesContent() {
    if (!playerModel) return;
    ProtoBuf::SettingData& setting = *playerModel->mutable_gamesetting();
    setting.set_isshowupitemtreeolddes(!setting.isshowupitemtreeolddes());
    ApplyOldDes();
}

// Brings every open card into line with the saved switch. Without a player model the old
// descriptions stay hidden.
void FatePanel::ApplyOldDes() {
    const bool shown = playerModel && playerModel->gamesetting().isshowupitemtreeolddes();
    for (FateItemTreeSingle* card : curCardList) card->ShowOldDes(shown);
}

void FatePanel::BindFields(TemplateBinder& binder) {
    PanelBase::BindFields(binder);
    btn_JobContent = binder.Required<eng::Button>("btn_JobContent");
    btn_CardContent = binder.Required<eng::Button>("btn_CardContent");
    txt_fateCount = binder.Required<eng::Text>("txt_fateCount");
    jobContent = binder.RequiredNode("jobContent");
    btn_jobGameStyleInfo = binder.Required<eng::Button>("btn_jobGameStyleInfo");
    jobButtonContent = binder.RequiredNode("jobButtonContent");
    jobSkillContent = binder.RequiredNode("jobSkillContent");
    for (int32_t i = 0; i < PerkCount; ++i) {
        skillTextList[i] = binder.Required<eng::Text>("txt_skill_" + std::to_string(i));
        skillImageList[i] = binder.Required<eng::Image>("img_skill_" + std::to_string(i));
    }
    // Starts at 1, matching the numbering RefreshJobPage uses: img_guan_1 to img_guan_3 fill
    // places 0 to 2.
    for (int32_t a = 1; a < PerkCount; ++a) skillGuanList[a - 1] = binder.Required<eng::Image>("img_guan_" + std::to_string(a));
    btn_UnlockOrLevelUp = binder.Required<eng::Button>("btn_UnlockOrLevelUp");
    txt_cost = binder.Required<eng::Text>("txt_cost");
    btn_cardGameStyleInfo = binder.Required<eng::Button>("btn_cardGameStyleInfo");
    maxCount = binder.RequiredNode("maxCount");
    cardContent = binder.RequiredNode("cardContent");
    cardShowUpContent = binder.RequiredNode("cardShowUpContent");
    btn_random = binder.Required<eng::Button>("btn_random");
    btn_showUpDesContent = binder.Required<eng::Button>("btn_showUpDesContent");
    for (size_t i = 0; i < btn_chooseList.size(); ++i) {
        btn_chooseList[i] = binder.Required<eng::Button>("btn_choose_" + std::to_string(i));
        txt_chooseList[i] = binder.Required<eng::Text>("txt_choose_" + std::to_string(i));
    }
    priceContent = binder.RequiredNode("priceContent");
    btn_gm = binder.Required<eng::Button>("btn_gm");
}
