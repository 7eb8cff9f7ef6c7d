#pragma once
#include "game/model/YardTrade.h"
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/NPCType.h"
#include "game/framework/PanelBase.h"
#include "game/market/CardFace.h"

class NpcProxy;
class ThiefPanelSingle;

// The thief's blind boxes, opened from the characters' menu on the main layer with [NPCType]
// (the menu has released the yard's lock and offers the trade only while the thief has not
// traded today). Two boxes of five cards and a price (that many cards of one item) come from the
// thief's payload: the player turns up to four cards in all, then picks a box; with enough price
// cards in the bag every card turns over, the chosen box is dealt out, and the deal pays the
// price, adds the five cards to the bag and ends the thief's trading for the day. Turned cards
// are written back to the payload at once, so they stay turned on a later visit until the boxes
// are refilled (for fate, or for a rewarded video).
class ThiefPanel : public PanelBase {
    ENG_COMPONENT(ThiefPanel)
public:
    static constexpr int32_t MaxOpenTimes = 4;
    static constexpr size_t BoxSize = 5;
    // The first row of a box holds its entries 1 to 3, the second the rest.
    static constexpr size_t BoxFirstRowLength = 3;
    // The result rows: three cards first, then four a row.
    static constexpr size_t ResultFirstRowLength = 3;
    static constexpr size_t ResultRowLength = 4;
    static constexpr int32_t TradedToday = YardTrade::ThiefTradedToday;
    static constexpr int32_t DealLike = YardTrade::ThiefDealLike;
    static constexpr float RevealSeconds = 1.5f;
    static constexpr float DealSeconds = 0.2f;
    static constexpr float DealScale = 2.f;
    static constexpr float FlashSeconds = 0.1f;
    static constexpr float TypeSeconds = 1.f;
    static constexpr float TipsSeconds = 5.f;
    static constexpr float BackdropAlpha = 0.7f;
    static constexpr const char* PriceColour = "#FF1C1C";
    // The price panel: the price item as a small card.
    static constexpr CardFace::Variant PriceVariant{CardFace::Strip::None, CardFace::NameColour::ByType,
                                                    CardFace::EffectArea::None, CardFace::Description::None,
                                                    CardFace::Weight::None, false, false};

    // ---- Widgets.
    // The two rows of each box, and the rows of the result.
    std::vector<eng::Node*> box1Rows, box2Rows, rowContentList;
    eng::Button* btn_choose1 = nullptr;
    eng::Button* btn_choose2 = nullptr;
    eng::Button* btn_checkAndClose = nullptr;
    eng::Button* btn_reRadom = nullptr;
    eng::Button* btn_hidden = nullptr;
    eng::Button* btn_showUp = nullptr;
    eng::Button* btn_gameDesInfo = nullptr;
    eng::Text* txt_openTimes = nullptr;
    // The speech bubble and its text.
    eng::Node* obj_tips = nullptr;
    eng::Text* txt_tips = nullptr;
    CardFace priceFace;
    eng::Text* txt_priceCount = nullptr;
    // The result overlay, its backdrop and the part that btn_hidden hides.
    eng::Node* endContent = nullptr;
    eng::Image* img_endBG = nullptr;
    eng::Node* hidden = nullptr;

    // ---- State.
    NPCType npc = NPCType::None;
    NpcProxy* thiefProxy = nullptr;
    // Entries "id:side" of each box, in payload order.
    std::vector<std::string> box1List, box2List;
    std::vector<ThiefPanelSingle*> box1SingleList, box2SingleList;
    int32_t openTimes = 0;
    std::string priceStr;
    int32_t priceId = 0;
    int32_t price = 0;
    std::string priceContent;
    std::string tipsContent;
    std::vector<int32_t> finalList;

    // [NPCType]
    static eng::Args MakeArgs(NPCType type);
    void DataInit(const eng::Args& args) override;
    void OnOpenIng() override;
    void OnCloseIng() override;

    // Reads the payload into the boxes, the counter, the price panel and the thief's line.
    void IntialBlindBox();
    // EventDef::ThiefPanelOnOpenCard [box type (0 box 1, 1 box 2), index]: turns the card and
    // writes the payload, or flashes the counter once four cards are turned.
    void OnOpenCard(const eng::Args& args);
    // EventDef::AdReward: a GetFate reward refills the boxes.
    void AdReward(const eng::Args& args);
    // Box 1 (true) or box 2: refused with the thief's line unless one bag entry of the price
    // item holds the price; otherwise every card turns and the chosen box is dealt out.
    void Check(bool isFrist);
    void EndAndClose();
    // The thief has traded today, the payload is emptied, the price leaves the bag and the
    // chosen cards enter it; the screen closes.
    void Deal();
    void TryToRandom();
    void UseFateToRandom();
    void WatchADToRandom();
    void ReRadom();
    // Shows the result (true) or hides it, so the boxes behind it can be looked at.
    void ShowResult(bool shown);
    // Back to the empty screen: at every closing and every refill.
    void Initial();
    // The boxes' entries and the price part, into the thief's payload; saves.
    void SaveThiefInfo();
    // The thief says `content` in his bubble.
    void TestTape(const std::string& content);
    // The counter text: "翻牌机会" + chances left + "/4".
    static std::string OpenTimesText(int32_t openTimes);

protected:
    void BindFields(TemplateBinder& binder) override;

private:
    void OpenBox(const std::vector<std::string>& entries, int32_t boxType, const std::vector<eng::Node*>& rows,
                 std::vector<ThiefPanelSingle*>& views);
    void ShowPrice();
    bool CanPay() const;
    void ChooseInteractable(bool interactable);
    eng::Routine Reveal(bool isFrist);
    eng::Routine Animation();
    eng::Routine HideTips();
    void StopRoutines();

    eng::Tween flash_;
    eng::Tween typing_;
    eng::RoutineHandle reveal_ = 0;
    eng::RoutineHandle dealing_ = 0;
    eng::RoutineHandle tips_ = 0;
};
