#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Node.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/PanelBase.h"

namespace ProtoBuf {
class FateData;
class PlayerModel;
}  // namespace ProtoBuf
class FateItemTreeSingle;
class FateJobSingle;
struct JobSetting;

// The fate shop, opened from the start menu between runs: fate ("命运之砂") buys job levels and
// card upgrades that later runs start with. Two tabs:
// - jobs: the listed jobs (isShowUp "1", in table order) down the left; the chosen one shows its
//   four perks as bars lit up to its level and the price of the next level; a locked job is
//   unlocked on the run set-up screen, not here, and level 4 is the top;
// - cards: an offer of three upgrades (kept in the save between visits, replaced by a purchase
//   or the paid re-roll), each with its price and the card before and after; when every upgrade
//   is bought up the offer is empty and a badge says so.
// Every refusal is a floating notice and pays nothing. The shop only changes the player's fate
// record; the run set-up and the start of a run apply it.
class FatePanel : public PanelBase {
    ENG_COMPONENT(FatePanel)
public:
    static constexpr int32_t PerkCount = 4;
    static constexpr int32_t OfferSize = 3;
    static constexpr float TabSlideSeconds = 0.1f;
    // The tab buttons' anchored x: the job tab's at 0 while shown, else 180; the card tab's at 0
    // while shown, else -180.
    static constexpr float JobTabRestX = 180.f;
    static constexpr float CardTabRestX = -180.f;
    static constexpr float JobButtonRestX = -74.f;
    static constexpr float JobButtonSlideSeconds = 0.1f;
    static constexpr float DeveloperFate = 100.f;
    static constexpr const char* PictureBundle = "fateui";

    eng::Button* btn_JobContent = nullptr;
    eng::Button* btn_CardContent = nullptr;
    eng::Text* txt_fateCount = nullptr;
    eng::Node* jobContent = nullptr;
    eng::Button* btn_jobGameStyleInfo = nullptr;
    eng::Node* jobButtonContent = nullptr;
    eng::Node* jobSkillContent = nullptr;
    std::vector<const JobSetting*> jobList;
    std::vector<eng::Button*> jobButtonList;
    std::vector<eng::Node*> jobButtonRectList;
    std::vector<FateJobSingle*> fateJobSinglesList;
    std::array<eng::Text*, PerkCount> skillTextList{};
    std::array<eng::Image*, PerkCount> skillImageList{};
    std::array<eng::Image*, PerkCount - 1> skillGuanList{};
    eng::Button* btn_UnlockOrLevelUp = nullptr;
    eng::Text* txt_cost = nullptr;
    const JobSetting* currentConfig = nullptr;
    int32_t unlockCount = 0;
    int32_t jobCost = 0;
    bool curJobIsLock = false;
    eng::Button* btn_cardGameStyleInfo = nullptr;
    eng::Node* maxCount = nullptr;
    eng::Node* cardContent = nullptr;
    eng::Node* cardShowUpContent = nullptr;
    eng::Button* btn_random = nullptr;
    eng::Button* btn_showUpDesContent = nullptr;
    std::array<eng::Button*, OfferSize> btn_chooseList{};
    std::array<eng::Text*, OfferSize> txt_chooseList{};
    std::vector<int32_t> cardCostList;
    std::vector<FateItemTreeSingle*> curCardList;
    eng::Node* priceContent = nullptr;
    ProtoBuf::PlayerModel* playerModel = nullptr;
    ProtoBuf::FateData* fateData = nullptr;
    eng::Button* btn_gm = nullptr;

    // [PlayerModel]
    static eng::Args MakeArgs(ProtoBuf::PlayerModel* playerModel);
    void DataInit(const eng::Args& args) override;
    void OnOpenIng() override;
    void OnCloseIng() override;

    void OpenCardContent();
    // Lists the jobs again and chooses the first.
    void OpenJobContent();
    // EventDef.FatePanelJobOpen [JobSetting, int index]: chooses that job.
    void OpenJobPanel(const eng::Args& args);
    void JobLevelUp();
    // A new offer; paid (the re-roll) it costs 1 fate.
    void ItemTreeRandom(bool paid);
    // Buys offer `index` for its price.
    void ChooseCard(size_t index);
    // Flips the saved before/after switch and applies it.
    void ShowUpDesContent();
    void ShowFateCount(const eng::Args& args);

protected:
    void BindFields(TemplateBinder& binder) override;

private:
    void SlideTabs(float jobX, float cardX, float seconds);
    void RefreshJobPage();
    void RefreshCardPage();
    void ApplyOldDes();
    void CloseJobButtons();
    void CloseOffer();

    eng::Tween jobTabSlide, cardTabSlide;
    std::vector<eng::Tween> jobButtonSlides;
};
