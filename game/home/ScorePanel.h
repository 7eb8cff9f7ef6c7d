#pragma once
#include "game/model/TripCost.h"
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/ItemType.h"
#include "game/framework/PanelBase.h"
#include "game/model/NewDayInfo.h"
#include "game/model/PlotData.h"
#include "proto/SaveData.pb.h"

class BagItemSingle;
class ScoreSliderCtl;

// The home screen of a run, the cell: the four needs as bars with their base and desire lines,
// money, day, weekday and weather, the characters at the market today and those offering work,
// the statuses and blessings, the bag by item type and the draws. It redraws the role on
// RoleDataChange, the world on WorldDataChange and the bag on RoleBagDataChange, floats the
// changes of a card's use over the bars (ItemEffect) and plays the use animation
// (ItemUseIconAtrCtl).
//
// The role shown is the run's role record given at opening. Once that record is no longer the
// installed save's (the run ended and its records were replaced), the role and the bag are not
// redrawn any more; the game-over screen opens from a redraw only for the call that ends the
// run, so a stale role never opens it a second time.
class ScorePanel : public PanelBase {
    ENG_COMPONENT(ScorePanel)
public:
    // The need bars in the order food, water, sanity, temperature.
    static constexpr int NeedCount = 4;
    // The characters of the presence icons, in the order of `npcList`.
    static constexpr int32_t FirstNpcId = 101;
    static constexpr int NpcCount = 5;
    // A work event offered today (NpcProxy::IsHaveWorkingEvt).
    static constexpr int32_t WorkingToday = 2;
    static constexpr int32_t DeveloperStart = 1001;
    static constexpr float IdlePoseTime = 10.f;
    // The tutorial's demo card, shown while a tutorial is installed and its first step is
    // unfinished.
    static constexpr int32_t DemoCardId = 102;
    // The SSR card: counted in txt_cardCount, never listed.
    static constexpr int32_t SsrCardId = 101;

    // ---- Widgets.
    eng::Image *food = nullptr, *water = nullptr, *san = nullptr, *temperature = nullptr;
    eng::Text *txt_food = nullptr, *txt_water = nullptr, *txt_san = nullptr, *txt_temperature = nullptr;
    eng::Image *img_foodBorder = nullptr, *img_waterBorder = nullptr, *img_sanBorder = nullptr, *img_tempBorder = nullptr;
    ScoreSliderCtl *foodSlider = nullptr, *waterSlider = nullptr, *sanSlider = nullptr, *temperatureSlider = nullptr;
    eng::Button *btn_foodDes = nullptr, *btn_waterDes = nullptr, *btn_sanDes = nullptr, *btn_temperatureDes = nullptr,
                *btn_mnyDes = nullptr, *btn_ssrDes = nullptr;
    eng::Text *txt_MNY = nullptr, *txt_cardCount = nullptr, *txt_day = nullptr, *txt_date = nullptr,
              *txt_weather = nullptr, *txt_tipsContent = nullptr, *txt_ssrTipsContent = nullptr,
              *txt_sickRate = nullptr, *txt_drawSingleCardMNY = nullptr, *txt_drawTenCardMNY = nullptr;
    eng::Button *btn_foodType = nullptr, *btn_waterType = nullptr, *btn_sanType = nullptr, *btn_pillType = nullptr,
                *btn_temperatureType = nullptr;
    eng::Node *cardBagContent = nullptr, *statusContent = nullptr, *statusRectContent = nullptr,
              *haxContent = nullptr, *npcWorkingContent1 = nullptr, *npcWorkingContent2 = nullptr;
    // The presence icons of characters 101 to 105 (the children of the template's "npcList").
    std::vector<eng::Node*> npcList;
    eng::Button *btn_head = nullptr, *btn_book = nullptr, *btn_hopital = nullptr, *btn_toMousePanel = nullptr,
                *btn_single = nullptr, *btn_tenfold = nullptr, *gm_toMarket = nullptr, *btn_nextDay = nullptr;
    eng::Node* obj_hopital = nullptr;
    eng::Image* img_mouseFill = nullptr;
    eng::Node* img_laoshugantan = nullptr;
    eng::Button *btn_gm_AddMNY = nullptr, *btn_gm_AddSSR = nullptr, *btn_gm_AddDay = nullptr,
                *btn_gm_AddDrawCardCount = nullptr, *btn_gm_OpenWorkingEvt = nullptr, *btn_gm_OpenSpecialEvt = nullptr,
                *btn_gm_AddXiaoDiTradeCount = nullptr;
    eng::Node *img_gantan = nullptr, *img_baodong = nullptr, *img_marketLock = nullptr;
    eng::Image* img_highLight = nullptr;
    // The idle poses (the children of the template's "roleIconStatusList").
    std::vector<eng::Node*> roleIconStatusList;
    eng::Animator* itemAtr = nullptr;
    eng::Node* itemAtrObj = nullptr;
    // Tutorial anchors.
    eng::Node *Attribute = nullptr, *BaseLine = nullptr, *DesireLine = nullptr, *StatusContent = nullptr,
              *middleContent = nullptr;

    // ---- State while open.
    ProtoBuf::RoleData* role = nullptr;
    int32_t bagDisplayType = static_cast<int32_t>(ItemType::Food);
    std::vector<BagItemSingle*> curItemList;
    int perviewIndex = -1;
    float curTime = 0;
    int32_t workingId = DeveloperStart;
    int32_t specialId = DeveloperStart;

    // [the run's role record]
    static eng::Args MakeArgs(ProtoBuf::RoleData* role);
    void DataInit(const eng::Args& args) override;
    void OnOpenIng() override;
    void OnCloseIng() override;

    // Redraws (also the listeners of RoleDataChange and WorldDataChange).
    void RoleUIInitial(const eng::Args& = {});
    void WorldUIInitial(const eng::Args& = {});
    // Shows the bag tab of that item type (2 food, 3 water, 4 sanity, 5 pills, 6 warmth).
    void OpenBag(int32_t type);
    void StatusUIRefresh();
    // Plays the plots one after another, each until its screen has closed, then runs the
    // callback (at once for an empty list); no list ends at once without the callback. Start
    // it with StartRoutine: it owns its list.
    eng::Routine StartPlot(std::optional<std::vector<PlotData>> plotDataList, std::function<void()> callback);
    // Shows the market call.
    void ForceToMarket();

    // The draws: a warning first when the sanity lost on a draw without an SSR card could end
    // the run, then the payment (refused with "金钱不足") and the draw screen.
    void RewardSingleCard();
    void RewardtenfoldCard();

    // Listeners.
    void RoleBagInitial(const eng::Args& args);
    void RoleHiddenValueChange(const eng::Args& args);
    void ItemUseIconAtrCtl(const eng::Args& args);

    // ---- The market trip and the night.
    // The night's plots, queued by CheckPlot; the morning report's record of the night.
    std::vector<PlotData> plotDataList;
    NewDayInfo info;

    // The market button: refused during a riot; when the weather's cost of going out would
    // empty the role's body warmth or sanity, the choice between paying it at once (which ends
    // the run) and a video instead; otherwise the market curtain with ToMarket.
    void GoToMarket();
    // Under the market curtain: the day's first outing counted, the market opened, the
    // weather's costs charged through the event popup, the home screen closed.
    void ToMarket();
    // The market-trip video's reward: the market opened with no curtain, cost or outing count.
    // Rewards of other videos are not this screen's and are ignored.
    void ADToMarket(const eng::Args& args);
    // The sleep button: refused while a character waits at the market; a warning when a need
    // would not last the night; the underling's Sunday gift or the riot's robbery first, when
    // due; then the sleep curtain with NextDay.
    void CheckIsCanNextDay();
    // The night under the sleep curtain: the end-of-run check, the model's night, the calendar
    // and the characters, then the plots and the morning (NewDay); saves. A night that ends the
    // run stops at once and leaves the game-over screen to the model.
    void NextDay();
    // Queues the night's plots; true when the warden's debt is due and cannot be paid.
    bool CheckPlot();
    // Plays the queued plots, then the morning step opens the report; the characters whose first
    // day has come and whose first-appearance plot is unplayed call the role to the market.
    void NewDay();

protected:
    void BindFields(TemplateBinder& binder) override;

private:
    struct NeedView;
    std::vector<NeedView> NeedViews() const;

    // The role record while it is the installed save's; null (logged once) once it is not.
    ProtoBuf::RoleData* CurrentRole();
    void WireButtons();
    void WireDeveloperButtons();
    void Listen(bool on);
    void PlayMusic();
    void ShowTutorialCardOrDailyGift();
    void HappyPlayCardGet();
    void CheckIsAttributeEnough(const ProtoBuf::RoleData& current);
    void LineUpdate();
    void ShowHax(const ProtoBuf::RoleData& current);
    void ShowDrawPrices();
    void ShowBars(const ProtoBuf::RoleData& current);
    void ShowMoney(const ProtoBuf::RoleData& current);
    void ShowMouseLadder(const ProtoBuf::RoleData& current);
    void ShowWorkingBubbles();
    void ShowPresence();
    // The warning before `count` draws when they may empty sanity (CardDrawer::WarnsOfSanity);
    // then `draw`.
    void ConfirmDraw(int32_t count, void (ScorePanel::*draw)());
    // Pays `cost` and opens the draw screen with `cards`, or refuses with the notice.
    void PayAndDraw(int32_t cost, int32_t cards);
    void RoleStatusShowUp();
    void RoleStatusUpdate();
    eng::Button* TabButton(int32_t type) const;

    bool staleRoleLogged_ = false;

    // ---- Card use: a bag card dropped on the role, and the role lit as the drop target.
public:
    // Listener of UseItem [int itemId, int count]: uses the cards through the item's model;
    // a card the model refuses (it has no use effect) stays in the bag and nothing else
    // happens. Otherwise the use animation plays, the item is recorded as used in this run,
    // the cards leave the bag and the role and the bag are redrawn. A use that ends the run
    // and replaces its records touches nothing more.
    void UseItem(const eng::Args& args);
    // Listener of DragItem [bool]: while a card is dragged the role's highlight pulses.
    void RoleHomeHightLight(const eng::Args& args);
    // Appends "id," to the used-item record unless the id is in it already.
    static void RecordItemUse(ProtoBuf::RoleData& role, int32_t itemId);

private:
    void ListenCardUse(bool on);
    eng::Sequence highLight_;

    // ---- The market trip and the night.
    void WireNightButtons();
    // Whether the market-trip video's reward is heard.
    void ListenForMarketVideo(bool on);
    void OfferMarketVideo(const TripCost& cost);
    void OpenMarket();
    // The warning for the first need that would not last the night; empty when none.
    std::string SleepWarning(const ProtoBuf::RoleData& current) const;
    void Sleep();
    void CallToMarketOnFirstAppearances();
};
