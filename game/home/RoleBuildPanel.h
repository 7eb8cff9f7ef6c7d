#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/PanelBase.h"
#include "proto/SaveData.pb.h"

struct TalentSetting;

// One job of the carousel: its id, its picture and its set-up description.
struct BuildJobClass {
    int32_t jobId = 0;
    std::shared_ptr<const eng::Sprite> img_job;
    std::string jobDes;
};

// The run set-up after the mode: two pages. The job page shows the jobs as a carousel (wrapping
// round both ways); a locked job is unlocked for fate or a rewarded video. The talent page shows
// the saved offer of four good and four bad talents (a new one is rolled when none is saved),
// of which exactly two of each are chosen; the offer is rolled again for fate, each paid re-roll
// of a run costing one more, or for a video. Starting hands the job, the good and then the bad
// talents and the mode to the run start and opens the intro comic.
//
// The offer stays in the player record until a run starts, so leaving and coming back shows the
// same eight talents; the choice among them does not stay. While open the panel hears rewarded
// videos: a job unlock (the carousel index in the extra text) and a free re-roll.
class RoleBuildPanel : public PanelBase {
    ENG_COMPONENT(RoleBuildPanel)
public:
    static constexpr int TalentsPerKind = 4;
    static constexpr int ChosenPerKind = 2;
    static constexpr const char* NextSprite = "btn_xztf_xiayibu";
    static constexpr const char* StartSprite = "btn_xztf_ry";

    int32_t gameModel = 0;
    std::vector<BuildJobClass> buildJobList;
    int jobIndex = 0;
    bool isLock = false;
    // Template setting: the fate price of unlocking a job.
    int32_t unlockCost = 100;
    std::vector<int32_t> goodBuildTalentList, badBuildTalentList;
    std::vector<int32_t> selectedGoodTalentList, selectedBadTalentList;
    std::vector<int32_t> selectedTalentList;
    // The talent page is shown (its next button starts the run).
    bool isTalentPage = false;

    eng::Node* jobContent = nullptr;
    eng::Node* talentContent = nullptr;
    eng::Image* img_job = nullptr;
    eng::Image* img_nextJob = nullptr;
    eng::Image* img_lastJob = nullptr;
    eng::Button* btn_nextJob = nullptr;
    eng::Button* btn_lastJob = nullptr;
    eng::Button* btn_nextJobImg = nullptr;
    eng::Button* btn_lastJobImg = nullptr;
    eng::Text* txt_jobName = nullptr;
    eng::Text* txt_jobDes = nullptr;
    eng::Node* obj_lock = nullptr;
    eng::Button* btn_unlock = nullptr;
    eng::Text* txt_unlockCost = nullptr;
    eng::Node* goodTalentContent = nullptr;
    eng::Node* badTalentContent = nullptr;
    eng::Button* btn_random = nullptr;
    eng::Button* btn_next = nullptr;
    eng::Image* img_next = nullptr;
    eng::Text* txt_next = nullptr;
    eng::Button* btn_closed = nullptr;

    // [int gameModel]
    static eng::Args MakeArgs(int32_t gameModel);
    void DataInit(const eng::Args& args) override;
    void OnOpenIng() override;
    void OnCloseIng() override;

    // Toggles the talent in its kind's selection (type 1 good, 0 bad, any other never chosen);
    // true when it is chosen now. A third pick of a kind is refused with its notice. The next
    // button is enabled exactly at two good and two bad.
    bool TalentSelected(const ProtoBuf::TalentData& talent);
    // A new offer: four good talents, then four bad ones, none excluded by a chosen good one;
    // the choice is emptied and the talent page redrawn.
    void TalentRandom();
    // The job page's next: a locked job gives a notice, otherwise the talent page opens.
    // The talent page's next starts the run.
    void Next();
    // Steps the carousel by one, wrapping round.
    void StepJob(int step);
    // Starts the run with the shown job, the chosen talents and the mode; opens the comic.
    void StartGame();
    // The paid unlock of the shown job; nothing with too little fate.
    void UnlockWithFate();
    // The paid re-roll; a notice with too little fate.
    void RandomWithFate();

    // Opens the start menu with the role record (the set-up screens' way back).
    static void OpenStartPanel();

protected:
    void BindFields(TemplateBinder& binder) override;

private:
    void ShowJob();
    void ShowTalentPage(bool shown);
    void RedrawTalents();
    void UnlockJob(int index);
    void UpdateNextButton();
    void SetNextSprite(const char* sprite);
    void OnUnlockReward(const eng::Args& args);
    void OnRandomReward(const eng::Args& args);
    // The current offer in the player record.
    static google::protobuf::RepeatedPtrField<ProtoBuf::TalentData>& Offer();
};
