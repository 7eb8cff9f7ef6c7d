#pragma once
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/SingleViewBase.h"
#include "game/market/CardFace.h"
#include "game/model/MouseRewardData.h"

namespace ProtoBuf {
class MouseRewardInfoData;
}

// One grade of the graded reward ladder: its number, and two columns, the normal gift and the
// video gift, each a card face (or the fate group for fate) with its count, its take button
// while the gift is ready, its taken mark, and a mask while the grade is not reached. The video
// column carries a lock until the run's video column is unlocked.
class MouseSingleView : public SingleViewBase {
    ENG_COMPONENT(MouseSingleView)
public:
    static constexpr float LockedAlpha = 0.5f;
    static constexpr CardFace::Variant FaceVariant{CardFace::Strip::None, CardFace::NameColour::ByType, CardFace::EffectArea::None,
                                                   CardFace::Description::Always, CardFace::Weight::None, false, false};

    // A column's widgets; the Part's normal* and ad* names are the members of normalColumn and
    // adColumn (normalFace.img_bg is img_normalBg, and so on).
    struct Column {
        eng::CanvasGroup* card = nullptr;  // the card group (normalCard, adCard)
        eng::CanvasGroup* fate = nullptr;  // the fate group (normalFate, adFate)
        eng::Node* cardContent = nullptr;
        eng::Node* fateContent = nullptr;
        CardFace face;
        eng::Text* txt_cardCount = nullptr;
        eng::Text* txt_fateCount = nullptr;
        eng::Button* btn_gift = nullptr;
        eng::Image* img_isGet = nullptr;
        eng::Image* img_mask = nullptr;
    };
    Column normalColumn, adColumn;
    eng::Image* img_adIslock = nullptr;
    eng::Text* txt_grade = nullptr;
    MouseRewardData config;
    // The run's record of the grade; null (logged) when the run has none.
    ProtoBuf::MouseRewardInfoData* infoData = nullptr;

    // [MouseRewardData]
    static eng::Args MakeArgs(const MouseRewardData& grade);
    void DataInit(const eng::Args& args) override;
    void OnOpenIng() override;

    // Shows the gifts' states again.
    void Refresh();
    // Takes the column's ready gift through the event popup.
    void GetGift(bool video);
    // Opens the event popup that pays a ladder gift's effect text.
    static void PayReward(const std::string& effect);

protected:
    void BindFields(TemplateBinder& binder) override;

private:
    static void BindColumn(TemplateBinder& binder, Column& column, const char* prefix);
    static void ShowGift(const Column& column, int32_t item, int32_t count);
    static void ShowState(const Column& column, int32_t status, bool unlocked, bool reached);
};
