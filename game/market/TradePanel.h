#pragma once
#include <cstdint>
#include <string>

#include "engine/motion/Animator.h"
#include "engine/ui/Text.h"
#include "game/framework/NPCType.h"
#include "game/framework/NpcShotType.h"
#include "game/framework/OrderedMap.h"
#include "game/framework/PanelBase.h"
#include "game/market/ShelveData.h"
#include "game/market/TempItemData.h"
#include "game/story/DialogInfo.h"

class NpcProxy;

// What the trade screens of the yard's characters share: a shelf of lines that may be chosen
// and a cart of lines chosen, moved between by the shelf's and the cart's views (ShelveChange,
// CartChange) and answered with ShelveUpdate and CartUpdate; and the character's typed line.
// Nothing reaches the saved game before the screen's own deal: moves change only the lines and
// the screen's scratch copy of the bag, and closing without a deal changes nothing.
//
// A move never takes a shelf line below 0 and never changes an unlimited line; a cart line
// exists while its count is above 0 and is a copy of the shelf line it came from.
class TradePanel : public PanelBase {
public:
    eng::Node* shelvesContent = nullptr;
    eng::Node* cartContent = nullptr;
    eng::Animator* npcAnimator = nullptr;
    eng::Text* txt_content = nullptr;
    eng::Node* npcRectTransform = nullptr;

    NPCType npc = NPCType::None;
    // Item id -> line, in the order the lines were put there.
    OrderedMap<int32_t, ShelvePtr> shelveDataDic;
    OrderedMap<int32_t, ShelvePtr> cartDic;
    // Seconds per typed character of the character's line and the pause after it; template values.
    float speed = 0.05f;
    float waitSecond = 0.2f;
    DialogInfo dialogInfo;

    // ShelveChange [line, n]: n cards of the line into the cart (after TakeLimit).
    void ChooseThisBag(const eng::Args& args);
    // CartChange [line, n]: n cards of the cart line back onto the shelf.
    void ChooseCartItem(const eng::Args& args);
    // The screen's total after every move.
    virtual void CalculateTotalPrice() = 0;

protected:
    // Opening: listens to the moves. Closing: every shelf and cart view closed, both lines
    // emptied, the moves no longer heard; the character's line stops.
    void OnOpenIng() override;
    void OnCloseIng() override;

    // The shelf built again: a line per stack of the copy of the bag, from `makeLine`, each shown
    // by a shelf view of this screen's character.
    template <typename MakeLine>
    void OpenShelves(const TempItemList& copy, MakeLine makeLine) {
        ClearShelves();
        for (const TempItemPtr& stack : copy) AddShelf(makeLine(*stack));
    }
    void AddShelf(ShelvePtr line);
    // A line of the stack's item with its count; prices are the screen's.
    static ShelvePtr LineOf(const TempItemData& stack);

    // How many of the n cards asked for are taken; 0 takes none.
    virtual int32_t TakeLimit(int32_t n) const { return n; }
    // The shelf line a move of item `id` takes from or gives back to; a screen with a line kept
    // apart from the shelf answers with it.
    virtual const ShelvePtr* FindShelf(int32_t id) const { return shelveDataDic.Find(id); }
    // The screen's copy of the bag after n cards went into the cart, or came back.
    virtual void OnTaken(int32_t id, int32_t n) = 0;
    virtual void OnGivenBack(int32_t id, int32_t n) = 0;

    // Types the character's line of that kind (none: nothing is said), holding the expression on
    // the animator while typing and its negation afterwards. `bubble`, when given, is shown.
    void Talk(const NpcProxy* speaker, NpcShotType type, eng::Node* bubble = nullptr);
    // Types `text` with the expression `expression` while typing and `rest` before and after.
    void Talk(std::string text, int32_t expression, float rest, eng::Node* bubble = nullptr);
    // A line is being typed or its pause after it has not ended.
    bool IsTalking() const { return talking_ != 0; }

    void BindFields(TemplateBinder& binder) override;

private:
    void ClearShelves();
    void Listen(bool on);
    eng::Routine TypeLine();
    void SetStatus(float status);

    eng::RoutineHandle talking_ = 0;
    float restStatus_ = 0.f;
};
