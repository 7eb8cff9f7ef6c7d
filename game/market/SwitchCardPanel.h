#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/ItemType.h"
#include "game/framework/PanelBase.h"
#include "game/market/TempItemData.h"

class ChooseCardSingle;
namespace ProtoBuf {
class RoleData;
}
struct SwitchNPCSetting;

// The market's card exchange, opened by the yard on the main layer with [RoleData] (not used)
// under the yard's lock. The player lays exactly four cards of a copy of the bag on the table;
// their worth today is the score, by which a passing trader comes and lays up to four cards of
// his own. The deal swaps the four for his (with the hypnotist's upgrades and the trader's extra
// effect) and may infect the role; sending him away brings another of the same score, or an
// infection that ends the visit. Before the deal only the infection statuses reach the save.
class SwitchCardPanel : public PanelBase {
    ENG_COMPONENT(SwitchCardPanel)
public:
    static constexpr int32_t TableSize = 4;
    static constexpr float PrayerBonus = 100.f;
    static constexpr int32_t HandPictures = 4;
    static constexpr int32_t ThugsFriendly = 4;  // deals with the thugs after which they stop counting favour
    static constexpr int32_t ThugsFavourStep = 20;
    static constexpr int32_t InfectionStatus = 10015;
    static constexpr int32_t MarkedStatus = 10021;

    eng::Node* title = nullptr;
    eng::Node* upContent = nullptr;      // the table and the confirm button
    eng::Node* downContent = nullptr;    // the copy of the bag
    eng::Node* bagContent = nullptr;
    eng::Node* slotContent = nullptr;
    eng::Node* roleCardContent = nullptr;  // the player's cards on the mat
    eng::Node* npcCardContent = nullptr;   // the trader's cards on the mat
    eng::Image* img_npcBody = nullptr;
    eng::Image* img_npcHand = nullptr;
    eng::Node* talkContent = nullptr;
    eng::Text* txt_talk = nullptr;
    eng::Node* switchContent = nullptr;  // the deal and send-away buttons
    eng::Node* infectedContent = nullptr;
    eng::Text* txt_infectedRate = nullptr;
    eng::Node* prayContent = nullptr;
    eng::Image* img_pray = nullptr;
    eng::Button* btn_confirm = nullptr;
    eng::Button* btn_check = nullptr;
    eng::Button* btn_random = nullptr;
    eng::Button* btn_pray = nullptr;
    eng::Button* btn_prayFood = nullptr;
    eng::Button* btn_prayWater = nullptr;
    eng::Button* btn_praySan = nullptr;
    eng::Button* btn_prayPill = nullptr;
    eng::Button* btn_gameStyleDesInfo = nullptr;

    std::vector<ChooseCardSingle*> tempBag;
    std::vector<ChooseCardSingle*> tempSlot;
    TempItemList slotList;
    TempItemList npcslotList;
    const SwitchNPCSetting* switchNPC = nullptr;
    float switchScore = 0.f;
    ItemType needType = ItemType::None;
    float addProba = 0.f;
    bool isReRamdon = false;
    bool isOpenPray = false;
    std::string currenTalkContent;
    // Seconds per typed character of the trader's line and the pause after it.
    float speed = 0.05f;
    float waitSecond = 0.2f;

    // [RoleData] (not used)
    static eng::Args MakeArgs(ProtoBuf::RoleData* role);
    void OnOpenIng() override;
    void OnCloseIng() override;

    void UpdateSlot(const TempItemList& list);
    void UpdateBag(const TempItemList& list);
    void Confirm();
    void GenerateNpcSlot();
    void ReRandom();
    void Pray();
    void NeedThisItemType(ItemType type);
    void CompleteTalk();
    void EndTalk();

protected:
    void BindFields(TemplateBinder& binder) override;

private:
    eng::Routine StartSwicth();
    eng::Routine NpcInitial();
    eng::Routine ShowCard(eng::Node* area, TempItemList list);
    eng::Routine SendAway();
    eng::Routine Deal();
    eng::Routine Talk(std::string text);
    void ShowExchange();
    void ShowInfectedRate();
    void SetPrayButton(ItemType type, bool shown);
    void ResetPlaces();
    void DealInfluence();
    void Infect(const char* content);
    std::vector<int32_t> TableIds() const;
    void Listen(bool on);
    void Run(eng::Routine routine);

    std::vector<eng::RoutineHandle> running_;
    eng::RoutineHandle talking_ = 0;
};
