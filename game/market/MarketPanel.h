#pragma once
#include <cstdint>
#include <vector>

#include "engine/motion/ParticleEmitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/framework/PanelBase.h"
#include "game/market/MarketNpcCtl.h"
#include "game/market/MarketTalkGroupCtl.h"
#include "proto/SaveData.pb.h"

// The prison yard, opened on the main layer by the home screen's trip (and by the start menu
// when a saved game resumes in the market) with the run's role. It shows the yard in today's
// weather and is the hub of the order board, the card exchange, the newspaper, the
// cross-promotion link, the daily-pass offer and the released gambler's notice; each entry that
// respects the sub-screen lock (SettingConstant::isSelected) raises MarketPanelSelected [true]
// before it opens its screen, and that screen raises [false] when it closes. The market stays
// open underneath.
//
// The home button asks the curtain (MaskPanelUseToHome) to run ToHome while the screen is
// covered: the home screen opens, the fatigue status is added and, outside the tutorial, the
// day's theft roll, the pickpocket roll of job 1003 and the beating are rolled; their popups
// queue over the home screen. The market keeps nothing between visits but its pooled object.
class MarketPanel : public PanelBase {
    ENG_COMPONENT(MarketPanel)
public:
    static constexpr int32_t MarketDialogue = 10004;
    static constexpr float TalkInterval = 10.f;
    static constexpr float FrostFadeTime = 2.f;

    // ---- Widgets. The yard's figures and talk groups stand in "npcList" and "TalkGroupList".
    eng::Image *img_scene1 = nullptr, *img_scene2 = nullptr, *img_eave = nullptr, *img_postBox = nullptr,
               *img_chair = nullptr, *img_paiyi = nullptr, *img_switch = nullptr, *img_stone = nullptr,
               *img_caoduo = nullptr, *img_house = nullptr, *img_garbage = nullptr;
    eng::Image* img_freeze = nullptr;
    eng::ParticleEmitter *xuehua1 = nullptr, *xuehua2 = nullptr, *bigXuehua1 = nullptr, *bigXuehua2 = nullptr,
                         *storm1 = nullptr, *storm2 = nullptr;
    eng::Node *newsPaper = nullptr, *newsPaperTopic = nullptr, *Yuzu = nullptr;
    eng::Button *btn_order = nullptr, *btn_changeCard = nullptr, *btn_newsPaper = nullptr, *btn_toHome = nullptr,
                *btn_shareGame = nullptr, *btn_gambelLeaveBtn = nullptr, *btn_happyPlay = nullptr;
    eng::Node *obj_shareGame = nullptr, *obj_happyPlayBtn = nullptr;
    eng::Image* img_shareGameIcon = nullptr;
    // The figures below "npcList" and the talk groups below "TalkGroupList", in template order.
    std::vector<MarketNpcCtl*> npcList;
    std::vector<MarketTalkGroupCtl*> TalkGroupList;

    // ---- State while open.
    ProtoBuf::RoleData* role = nullptr;
    // A talk group is speaking; the chatter clock stands still.
    bool isTalk = false;
    // Seconds since the last chatter attempt; kept across visits.
    float curTime = 0;

    // [the run's role record]
    static eng::Args MakeArgs(ProtoBuf::RoleData* role);
    void DataInit(const eng::Args& args) override;
    void OnOpenIng() override;
    void OnCloseIng() override;

    // ---- Entries.
    void OpenOrder();
    // Refused with a notice for an infected role, whether or not the lock is set.
    void ToSwitchPanel();
    void OpenNewsPaper();
    void OpenLinkPanel();
    // The released gambler's notice; every tap counts achievement 1042.
    void GambelLeave();
    // The daily-pass offer; it ignores the lock.
    void OpenHappyPlay();
    void GoHome();
    // The entries' rule: nothing while the lock is set, else MarketPanelSelected [true] and the
    // screen by class name on the main layer (the lock released again when it cannot open);
    // false when the lock turned the entry away. The figures' taps use it too.
    static bool OpenLockedEntry(const char* screen, const eng::Args& args);

    // ---- The way home, run by the curtain; nothing while the lock is set.
    void ToHome();

    // ---- Listeners.
    void OnMarketPanelSelected(const eng::Args& args);
    void ShareGameUpdate(const eng::Args& args = {});
    void OnGetHappyCard(const eng::Args& args);
    void HappyCardInitial(const eng::Args& args = {});
    // WorldDataChange: nothing to redraw.
    void UpdateUI(const eng::Args& args);
    // Every frame while open: every TalkInterval seconds one available talk group may speak
    // one of its conversations, chosen at random.
    void TryToTalk();

    // ---- Scenery.
    void InitailWeather();
    void MarketSceneInital(int32_t weather);

protected:
    void BindFields(TemplateBinder& binder) override;

private:
    void ShowNewsPaper();
    void ShowGambelLeave();
    void PlayMusic();
    void Frost();
    std::vector<eng::ParticleEmitter*> Particles() const;
};
