/*
 * Runs the two set-up pages on one shared next button, whose meaning follows isTalentPage. The job
 * page reads the job table and the player's lock records; the talent page reads the offer kept in
 * the player record and collects picks that live in the panel alone. Buttons, confirm dialogs and
 * rewarded videos all end in the same few steps: unlock a job, roll an offer, or start the run.
 * Whatever changes the lock records or rolls an offer also writes the save, then redraws the page
 * from the record. Starting must read the job and the picks before closing, which empties the
 * lists.
 */
#include "game/home/RoleBuildPanel.h"

#include <algorithm>
#include <optional>
#include <string>

#include <fmt/ranges.h>

#include "engine/core/Log.h"
#include "game/data/DataManager.h"
#include "game/data/GameRandom.h"
#include "game/data/SDKManager.h"
#include "game/data/setting/JobSetting.h"
#include "game/data/setting/TalentSetting.h"
#include "game/framework/ABManager.h"
#include "game/framework/ADRewardType.h"
#include "game/framework/CommonUtil.h"
#include "game/framework/EventCenter.h"
#include "game/framework/PanelManager.h"
#include "game/framework/PathConstant.h"
#include "game/home/TalentSelectSingle.h"
#include "game/model/PlayerProxy.h"
#include "game/story/ComicPanel.h"

namespace {

constexpr const char* PictureBundle = "rolebuildui";
// These values are stored in the saved offer as talenttype and compared again when it is redrawn,
// so changing them would misread offers already saved.
constexpr int32_t GoodTalent = 1;
constexpr int32_t BadTalent = 0;

// Gives the live record inside the save, not a copy: an edit through it takes effect at once but
// needs SaveData to be written out.
ProtoBuf::PlayerModel& Player() { return *DataManager::PlayerProxy->saveData->mutable_playermodel(); }

std::shared_ptr<const eng::Sprite> Picture(const std::string& name) {
    return ABManager::Instance().LoadResource<eng::Sprite>(PathConstant::GetUIPicPath(PictureBundle), name);
}

// A picture that could not be loaded leaves the image showing its previous one.
void ShowPicture(eng::Image* image, const std::shared_ptr<const eng::Sprite>& sprite) {
    if (sprite) image->SetSprite(*sprite);
}

// Draws a uniform entry of the pool and takes it out; nullopt (logged) when the pool is empty.
std::optional<int32_t> TakeRandom(std::vector<int32_t>& pool, const char* kind) {
    if (pool.empty()) {
        eng::Log::Error("可选的{}天赋不足四个", kind);
        return std::nullopt;
    }
    // The upper bound has to be exclusive: a pool of 5 needs an index from 0 to 4. Erasing the
    // drawn entry keeps one roll from offering the same entry twice.
    const auto index = static_cast<size_t>(GameRandom::Range(0, static_cast<int32_t>(pool.size())));
    const int32_t id = pool[index];
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
    return id;
}

// Appends without saving; TalentRandom saves once after both kinds are drawn.
void AddToOffer(int32_t id, int32_t type) {
    ProtoBuf::TalentData& talent = *Player().add_randomtalentlist();
    talent.set_talentid(id);
    talent.set_talenttype(type);
}

}  // namespace

eng::Args RoleBuildPanel::MakeArgs(int32_t gameModel) { return {gameModel}; }

void RoleBuildPanel::DataInit(const eng::Args& args) {
    gameModel = eng::Arg<int32_t>(args, 0, "RoleBuildPanel");
    eng::Log::Info("当前游戏模式：{}", gameModel);
}

void RoleBuildPanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    buildJobList.clear();
    // The table's order is the carousel's order, and an index into this list is also what the
    // unlock video carries, so the list must not be reordered while the panel is open.
    for (const JobSetting& row : DataManager::Instance().jobList) {
        const int32_t id = CommonUtil::ToInt32(row.id);
        eng::Log::Info("{}", id);
        buildJobList.push_back({id, Picture("img_job_" + std::to_string(id)), row.buildDes.value_or("")});
    }
    jobIndex = 0;
    txt_unlockCost->SetText(std::to_string(unlockCost) + "命运之砂");
    ShowTalentPage(false);
    ShowJob();

    AddBtnListener(btn_nextJob, [this] { StepJob(1); });
    AddBtnListener(btn_nextJobImg, [this] { StepJob(1); });
    AddBtnListener(btn_lastJob, [this] { StepJob(-1); });
    AddBtnListener(btn_lastJobImg, [this] { StepJob(-1); });
    // The video's reward arrives later as an event, so the index travels along as text: job 3 is
    // sent as "3" and parsed back in OnUnlockReward. Paying with fate instead unlocks the job
    // shown when the player confirms.
    AddBtnListener(btn_unlock, [this] {
        PanelManager::Instance().OpenADConfirmPanel(
            "确认", "是否消耗" + std::to_string(unlockCost) + "点命运之砂解锁新职业？", [this] { UnlockWithFate(); },
            [this] { SDKManager::Instance().WatchRewardAD(ADRewardType::UnlockNewJob, std::to_string(jobIndex), this); });
    });
    AddBtnListener(btn_random, [this] {
        // Read at each click, since every paid roll raises it; a price taken once at opening would
        // go stale after the first.
        const int32_t price = DataManager::Instance().saveData()->worldmodel().talentneedfatecount();
        PanelManager::Instance().OpenADConfirmPanel("确认", "是否消耗" + std::to_string(price) + "点命运之砂进行刷新?",
                                                    [this] { RandomWithFate(); },
                                                    [this] { SDKManager::Instance().WatchRewardAD(ADRewardType::GetFate, std::nullopt, this); });
    });
    AddBtnListener(btn_next, [this] { Next(); });
    AddBtnListener(btn_closed, [this] {
        OpenStartPanel();
        Closed();
    });
    // Both handlers hear every rewarded video, and each ignores the types that aren't its own.
    // Closing has to remove the same two pairs of object and method.
    EventCenter::AddListener(EventDef::AdReward, EventCenter::Handler::Bind(this, &RoleBuildPanel::OnRandomReward));
    EventCenter::AddListener(EventDef::AdReward, EventCenter::Handler::Bind(this, &RoleBuildPanel::OnUnlockReward));
}

void RoleBuildPanel::OnCloseIng() {
    PanelBase::OnCloseIng();
    ShowTalentPage(false);
    PanelManager::Instance().CloseAllSingleViewFromSelf(goodTalentContent);
    PanelManager::Instance().CloseAllSingleViewFromSelf(badTalentContent);
    // The talent page may have left the button disabled and with the start picture. Opening resets
    // neither, so without these two lines the next job page could come up with a button that can't
    // be pressed.
    btn_next->SetInteractable(true);
    SetNextSprite(NextSprite);
    buildJobList.clear();
    goodBuildTalentList.clear();
    badBuildTalentList.clear();
    selectedGoodTalentList.clear();
    selectedBadTalentList.clear();
    selectedTalentList.clear();
    EventCenter::RemoveListener(EventDef::AdReward, EventCenter::Handler::Bind(this, &RoleBuildPanel::OnRandomReward));
    EventCenter::RemoveListener(EventDef::AdReward, EventCenter::Handler::Bind(this, &RoleBuildPanel::OnUnlockReward));
}

// Without a save the start menu gets a null role; with one, mutable_role creates the role record
// if it isn't there yet.
void RoleBuildPanel::OpenStartPanel() {
    PanelManager& manager = PanelManager::Instance();
    ProtoBuf::SaveData* save = DataManager::Instance().saveData();
    ProtoBuf::RoleData* role = save ? save->mutable_rolemodel()->mutable_role() : nullptr;
    manager.OpenPanel(EnumName(PoolType::StartPanel), manager.GetParentOfPanel(PanelType::MainPanel), true, eng::Args{role});
}

// ---- The job page.

void RoleBuildPanel::ShowJob() {
    if (buildJobList.empty()) return;
    const auto count = static_cast<int>(buildJobList.size());
    const BuildJobClass& job = buildJobList[static_cast<size_t>(jobIndex)];
    ShowPicture(img_job, job.img_job);
    ShowPicture(img_nextJob, buildJobList[static_cast<size_t>((jobIndex + 1) % count)].img_job);
    // Adding count before the modulo keeps the index from going negative: with five jobs and index
    // 0, the previous is (0 + 5 - 1) % 5 = 4. With a single job all three pictures are the same.
    ShowPicture(img_lastJob, buildJobList[static_cast<size_t>((jobIndex + count - 1) % count)].img_job);
    const JobSetting* row = DataManager::ReturnSettingByid<JobSetting>(job.jobId);
    txt_jobName->SetText(row ? row->jobName.value_or("") : "");
    txt_jobDes->SetText(job.jobDes);
    const auto& jobs = Player().fatedata().joblist();
    const auto record = std::find_if(jobs.begin(), jobs.end(), [&](const ProtoBuf::JobData& data) { return data.jobid() == job.jobId; });
    // A job without a record in the player's list counts as unlocked. Next relies on this flag, so
    // it must be refreshed whenever the shown job or its lock changes.
    isLock = record != jobs.end() && record->islock();
    obj_lock->SetActive(isLock);
}

void RoleBuildPanel::StepJob(int step) {
    if (buildJobList.empty()) return;
    const auto count = static_cast<int>(buildJobList.size());
    // In C++ the remainder keeps the sign of the dividend, hence the second round: with five jobs,
    // stepping back from 0 gives -1 % 5 = -1, then (-1 + 5) % 5 = 4.
    jobIndex = ((jobIndex + step) % count + count) % count;
    ShowJob();
}

void RoleBuildPanel::UnlockWithFate() {
    PlayerProxy& player = *DataManager::PlayerProxy;
    if (player.FateCount() < static_cast<float>(unlockCost)) return;
    // The fate is taken before UnlockJob, whose SaveData then comes after both the payment and the
    // unlock.
    player.ChangeFate(static_cast<float>(-unlockCost));
    UnlockJob(jobIndex);
}

void RoleBuildPanel::OnUnlockReward(const eng::Args& args) {
    const SDKManager::AdReward reward = SDKManager::Reward(args);
    if (reward.type == ADRewardType::UnlockNewJob) UnlockJob(CommonUtil::ToInt32(reward.extraContent.value_or("")));
}

// Takes a carousel index, not a job id. The range check matters because the index may come from a
// video's text rather than from the carousel itself.
void RoleBuildPanel::UnlockJob(int index) {
    if (index < 0 || index >= static_cast<int>(buildJobList.size())) {
        eng::Log::Error("解锁的职业序号{}不在职业列表中", index);
        return;
    }
    const int32_t jobId = buildJobList[static_cast<size_t>(index)].jobId;
    for (ProtoBuf::JobData& job : *Player().mutable_fatedata()->mutable_joblist())
        if (job.jobid() == jobId) job.set_islock(false);
    eng::Log::Info("职业解锁");
    DataManager::Instance().SaveData();
    // Redraws the job on show, which need not be the one just unlocked if the carousel was moved
    // while the video was pending; this also refreshes isLock.
    ShowJob();
}

// ---- The talent page.

void RoleBuildPanel::Next() {
    if (isTalentPage) return StartGame();
    if (isLock) return PanelManager::Instance().OpenFloatWindow("该职业尚未解锁！");
    ShowTalentPage(true);
    SetNextSprite(StartSprite);
    // A saved offer is shown again as it stands, so going back and forth can't be used to get a
    // free roll; rolling happens only when the record holds none.
    if (Offer().empty()) TalentRandom();
    else RedrawTalents();
}

void RoleBuildPanel::ShowTalentPage(bool shown) {
    isTalentPage = shown;
    jobContent->SetActive(!shown);
    talentContent->SetActive(shown);
    txt_next->SetText(shown ? "开始" : "下一步");
}

void RoleBuildPanel::SetNextSprite(const char* sprite) { ShowPicture(img_next, Picture(sprite)); }

google::protobuf::RepeatedPtrField<ProtoBuf::TalentData>& RoleBuildPanel::Offer() {
    return *Player().mutable_randomtalentlist();
}

// Rolls and saves a whole new offer, replacing the old one. The two pools are refilled from the
// table each time, because drawing removes entries from them. A pool that runs out ends its loop
// early, and the offer is kept with the talents drawn so far.
void RoleBuildPanel::TalentRandom() {
    Offer().Clear();
    selectedGoodTalentList.clear();
    selectedBadTalentList.clear();
    goodBuildTalentList.clear();
    badBuildTalentList.clear();
    // Only the type text "1" counts as good; any other value, or none, puts the row among the bad
    // ones.
    for (const TalentSetting& row : DataManager::Instance().talentList)
        (row.type.value_or("") == "1" ? goodBuildTalentList : badBuildTalentList).push_back(CommonUtil::ToInt32(row.id));
    for (int i = 0; i < TalentsPerKind; ++i) {
        const std::optional<int32_t> id = TakeRandom(goodBuildTalentList, "好");
        if (!id) break;
        AddToOffer(*id, GoodTalent);
        const TalentSetting* row = DataManager::ReturnSettingByid<TalentSetting>(*id);
        // This is why the good talents are drawn first: if good talent 3 names 12 as its conflict,
        // 12 leaves the bad pool before any bad one is drawn. Only the good row's own conflict
        // field is looked at.
        if (row && !row->confictId.value_or("").empty()) std::erase(badBuildTalentList, CommonUtil::ToInt32(row->confictId));
    }
    for (int i = 0; i < TalentsPerKind; ++i) {
        const std::optional<int32_t> id = TakeRandom(badBuildTalentList, "坏");
        if (!id) break;
        AddToOffer(*id, BadTalent);
    }
    DataManager::Instance().SaveData();
    RedrawTalents();
}

void RoleBuildPanel::RedrawTalents() {
    PanelManager& manager = PanelManager::Instance();
    manager.CloseAllSingleViewFromSelf(goodTalentContent);
    manager.CloseAllSingleViewFromSelf(badTalentContent);
    // The views are built anew, so the old picks are dropped with them; the update at the end then
    // disables the next button until four new picks are made.
    selectedGoodTalentList.clear();
    selectedBadTalentList.clear();
    for (const ProtoBuf::TalentData& talent : Offer()) {
        eng::Node* row = talent.talenttype() == GoodTalent ? goodTalentContent : badTalentContent;
        manager.OpenSingleView<TalentSelectSingle>(row, true, TalentSelectSingle::MakeArgs(talent, this));
    }
    UpdateNextButton();
}

bool RoleBuildPanel::TalentSelected(const ProtoBuf::TalentData& talent) {
    std::vector<int32_t>* selection = nullptr;
    const char* notice = nullptr;
    if (talent.talenttype() == GoodTalent) {
        selection = &selectedGoodTalentList;
        notice = "好天赋最多选择2项！";
    } else if (talent.talenttype() == BadTalent) {
        selection = &selectedBadTalentList;
        notice = "坏天赋最多选择2项！";
    }
    bool selected = false;
    if (selection) {
        // Erasing doubles as the test for an earlier pick: a count of 0 means the talent wasn't
        // chosen. With 4 and 9 chosen, clicking 9 removes it and returns false, clicking 7 then
        // adds it and returns true, and clicking 2 after that brings the notice and returns false.
        if (std::erase(*selection, talent.talentid()) == 0) {
            if (static_cast<int>(selection->size()) < ChosenPerKind) {
                selection->push_back(talent.talentid());
                selected = true;
            } else {
                PanelManager::Instance().OpenFloatWindow(notice);
            }
        }
    }
    UpdateNextButton();
    return selected;
}

void RoleBuildPanel::UpdateNextButton() {
    btn_next->SetInteractable(static_cast<int>(selectedGoodTalentList.size()) == ChosenPerKind &&
                              static_cast<int>(selectedBadTalentList.size()) == ChosenPerKind);
}

// The price is checked again here, as the confirm dialog only displays it. At a price of 5 the
// player pays 5, gets the new offer, and the next roll costs 6.
void RoleBuildPanel::RandomWithFate() {
    PlayerProxy& player = *DataManager::PlayerProxy;
    ProtoBuf::WorldModel& world = *DataManager::Instance().saveData()->mutable_worldmodel();
    const int32_t price = world.talentneedfatecount();
    if (player.FateCount() < static_cast<float>(price)) return PanelManager::Instance().OpenFloatWindow("命运之砂数量不足！");
    player.ChangeFate(static_cast<float>(-price));
    TalentRandom();
    world.set_talentneedfatecount(price + 1);
    // TalentRandom has already saved, but before the price went up; without this second save the
    // raised price would not be written here.
    DataManager::Instance().SaveData();
}

// The free roll leaves the price of the next paid one unchanged.
void RoleBuildPanel::OnRandomReward(const eng::Args& args) {
    if (SDKManager::Reward(args).type == ADRewardType::GetFate) TalentRandom();
}

// ---- The start.

void RoleBuildPanel::StartGame() {
    selectedTalentList = selectedGoodTalentList;
    selectedTalentList.insert(selectedTalentList.end(), selectedBadTalentList.begin(), selectedBadTalentList.end());
    // The offer is used up here, so the next set-up finds it empty and rolls a new one.
    Offer().Clear();
    // Must be read before Closed, because closing clears buildJobList.
    const int32_t jobId = buildJobList[static_cast<size_t>(jobIndex)].jobId;
    eng::Log::Info("职业{}天赋{}", jobId, fmt::join(selectedTalentList, ","));
    DataManager::Instance().NewGame(jobId, selectedTalentList, gameModel);
    PanelManager& manager = PanelManager::Instance();
    if (ComicPanel* comic = manager.OpenPanel<ComicPanel>(manager.GetParentOfPanel(PanelType::HitPanel), true, {}))
        comic->GetNode()->SetAsLastSibling();
    Closed();
}

void RoleBuildPanel::BindFields(TemplateBinder& binder) {
    PanelBase::BindFields(binder);
    // The template's value replaces the default price, and the label written at opening shows it,
    // so it has to be bound by then.
    binder.Setting("unlockCost", unlockCost);
    jobContent = binder.RequiredNode("jobContent");
    talentContent = binder.RequiredNode("talentContent");
    img_job = binder.Required<eng::Image>("img_job");
    img_nextJob = binder.Required<eng::Image>("img_nextJob");
    img_lastJob = binder.Required<eng::Image>("img_lastJob");
    btn_nextJob = binder.Required<eng::Button>("btn_nextJob");
    btn_lastJob = binder.Required<eng::Button>("btn_lastJob");
    // The side pictures are buttons too: the same nodes are bound once as images and once as
    // buttons, so a click on a neighbouring job steps to it. The next button is likewise bound a
    // second time as an image, to swap its picture.
    btn_nextJobImg = binder.Required<eng::Button>("img_nextJob");
    btn_lastJobImg = binder.Required<eng::Button>("img_lastJob");
    txt_jobName = binder.Required<eng::Text>("txt_jobName");
    txt_jobDes = binder.Required<eng::Text>("txt_jobDes");
    obj_lock = binder.RequiredNode("obj_lock");
    btn_unlock = binder.Required<eng::Button>("btn_unlock");
    txt_unlockCost = binder.Required<eng::Text>("txt_unlockCost");
    goodTalentContent = binder.RequiredNode("goodTalentContent");
    badTalentContent = binder.RequiredNode("badTalentContent");
    btn_random = binder.Required<eng::Button>("btn_random");
    btn_next = binder.Required<eng::Button>("btn_next");
    img_next = binder.Required<eng::Image>("btn_next");
    txt_next = binder.Required<eng::Text>("txt_next");
    btn_closed = binder.Required<eng::Button>("btn_closed");
}
