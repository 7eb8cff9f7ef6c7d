#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Routine.h"
#include "engine/motion/ParticleEmitter.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/framework/PanelBase.h"
#include "game/model/CardDrawer.h"

class DrawCardSingle;

// The draw screen: deals the cards of a paid draw (one card or ten) into rows of four under the
// glow of the draw's kind (an SSR card, the fraudster's cheat, or plain), with the draw's fate,
// sanity and achievements, the double-card video for a ten-draw and, at the close, the totals and
// the ten-draw perks. The close button waits for the dealing; the skip switch deals at once.
class DrawCardPanel : public PanelBase {
    ENG_COMPONENT(DrawCardPanel)
public:
    static constexpr int32_t RowLength = 4;
    static constexpr float SpinSeconds = 10.f;
    static constexpr float DealSeconds = 0.2f;
    static constexpr float DealScale = 2.f;
    static constexpr int32_t DrawDialogue = 10003;
    static constexpr const char* ExtraCardText = "十连额外送一张不是常识吗？";
    static constexpr const char* ExtraCardEffect = "extraCard:1";

    eng::Button* btn_control = nullptr;
    eng::Button* btn_adDouble = nullptr;
    eng::Node* rotationContent = nullptr;
    eng::Node* rotation1 = nullptr;
    eng::Node* rotation2 = nullptr;
    eng::Image* img_guang1 = nullptr;
    eng::Image* img_guang2 = nullptr;
    eng::Image* img_guang3 = nullptr;
    eng::Image* img_rotate1 = nullptr;
    eng::Image* img_rotate2 = nullptr;
    eng::Node* fateContent = nullptr;
    eng::Text* txt_fateCount = nullptr;
    eng::ParticleEmitter* ps_light = nullptr;
    std::vector<eng::Node*> rowContentList;  // top row first
    eng::Toggle* isOverDrawAnimation = nullptr;

    int32_t count = 0;
    int32_t row = 0;
    int32_t currentCount = 0;
    CardDrawer::Draw draw;
    int32_t sanChangeValue = 0;
    std::vector<DrawCardSingle*> curSingleCardList;
    // The double-card reward came for this draw: a second one adds nothing.
    bool isDoubled = false;

    // [count]: 1 or 10 cards, already paid.
    static eng::Args MakeArgs(int32_t count);
    void DataInit(const eng::Args& args) override;
    void OnOpenIng() override;
    // The draw's cards, picked and put into the bag.
    void StartDrawCard();
    void OnCloseIng() override;

    // The double-card video's reward: every dealt card once more, the double marks on the cards
    // shown so far. Other rewards are not this screen's.
    void OnAdReward(const eng::Args& args);

protected:
    void BindFields(TemplateBinder& binder) override;

private:
    eng::Routine Animation(bool skip);
    void ShowGlow();
    void DealCard(int32_t id, bool skip);
    void OnSkipChanged(bool on);

    eng::Tween spin1, spin2;
};
