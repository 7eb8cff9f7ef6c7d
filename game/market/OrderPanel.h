#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Text.h"
#include "game/framework/PanelBase.h"
#include "proto/SaveData.pb.h"

class OrderNpcSingle;

// The yard's weekly order board, opened by the yard with no arguments while the yard's lock is
// held (closing releases it). One card per order of the week (four, five with the daily pass);
// the selected order's needed cards against the bag, its reward by bonus tier and the progress;
// completing a filled order takes its cards from the bag and pays through the event popup. A
// rewarded video replaces the week's orders while the week has refreshes left. While a tutorial is
// installed and its order step is not finished, the board shows one demonstration order that
// takes no cards and pays 6.
class OrderPanel : public PanelBase {
    ENG_COMPONENT(OrderPanel)
public:
    static constexpr int BoardDialogue = 10006;
    static constexpr int32_t FullBoard = 5;
    static constexpr float FullBoardSpacing = 170;
    static constexpr float ShortBoardSpacing = -195;
    // The progress bar's height when the bag fills the order.
    static constexpr float FullProgress = 58;
    static constexpr int32_t GuideReward = 6;

    eng::Node* orderContent1 = nullptr;
    eng::HorizontalLayoutGroup* orderContent1Group = nullptr;
    eng::Node* orderContent2 = nullptr;
    eng::Node* orderInfoContent = nullptr;
    eng::Text* txt_baochou = nullptr;
    eng::Node* rect_complete = nullptr;
    eng::Button* btn_Complete = nullptr;
    eng::Button* btn_ad = nullptr;
    eng::Text* txt_refreashTimes = nullptr;
    eng::Button* btn_gameDesInfo = nullptr;
    eng::Node* obj_unlockHappyPlay = nullptr;
    eng::Button* btn_unlockHappyPlay = nullptr;

    // The selected order (a save record, or guideOrder), its position and its reward.
    ProtoBuf::OrderData* curOrder = nullptr;
    int32_t curIndex = -1;
    int32_t curBaoChou = 0;
    std::vector<OrderNpcSingle*> _npcList;
    bool isNewGuide = false;
    // The tutorial's demonstration order; never saved.
    ProtoBuf::OrderData guideOrder;

    void OnOpenIng() override;
    void OnCloseIng() override;

    // Builds the board from the week's orders and selects the first filled order not complete,
    // else the first not complete, else none.
    void Intial();
    // Ready: every needed card is in the bag in its count.
    static bool CheckIsOrderEnough(const ProtoBuf::OrderData& order);
    void OrderSelect(const eng::Args& args);
    void SelectOrder(int32_t index);
    // The selected order's reward and the bag's progress towards it.
    void OrderCompleteInitial();
    void Complete();
    void RequestRefresh();
    void OnReward(const eng::Args& args);
    void OnGetHappyCard(const eng::Args& args);

protected:
    void BindFields(TemplateBinder& binder) override;

private:
    void CloseViews();
    void ShowGuideOrder();
    void SetProgress(float fraction);
    // The board is built again once every listener of the daily pass has heard it (the yard
    // replaces the orders after the board hears the event).
    eng::Routine RebuildNextFrame();
};
