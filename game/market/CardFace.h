#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Node.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/TemplateBinder.h"

class ItemProxy;
struct ItemSetting;

// The face of an item card: one rule shared by every view that shows an item as a card (the
// drawn card, the catalogue, the exchange, the thief's boxes, the cart, the shelf and the bag).
// A view keeps one CardFace per face it shows, binds it in its BindFields with its variant and
// calls Fill in its CardInitial. The face's widgets carry these node names in the template:
//
//   img_bg (cardBG), img_icon (icon), txt_name (itemName)          every face
//   img_effectBG (the effect strip), txt_effect, obj_effect         by `strip` and `effect`
//   img_desBG (cardDesBG), txt_des, obj_des                         by `description`
//   txt_proba (the weight in percent)                               by `weight`
//   img_border (borderBG)                                           by `border`
//
// Only the widgets the variant uses are bound (and required). A pooled view that fills a new
// item sets again every part its variant touches; a picture the item lacks (an SSR card's
// strip and border, a picture missing from the bundles) is not drawn rather than left from
// the previous card.
class CardFace {
public:
    // The band behind the effect text.
    enum class Strip { None, First, Second };
    enum class NameColour {
        ByType,    // "#733500" on the SSR card (item type 1), "#D8DDDE" on all others
        Template,  // the template's colour is kept
        Plain,     // always "#D8DDDE"
    };
    enum class EffectArea {
        None,          // the face has no effect text
        HiddenForSSR,  // the text is filled; obj_effect is shown except on the SSR card
        Unchanged,     // the text is filled; obj_effect keeps what the template or view set
    };
    enum class Description {
        None,     // the face has no description
        Always,   // filled; obj_des keeps what the template or view set
        SSROnly,  // filled; obj_des is shown on the SSR card only
    };
    enum class Weight { None, DrawPercent };

    struct Variant {
        Strip strip = Strip::None;
        NameColour name = NameColour::ByType;
        EffectArea effect = EffectArea::None;
        Description description = Description::None;
        Weight weight = Weight::None;
        bool border = false;
        // The view's content is laid out again right after filling, so the effect and
        // description texts have their final size in the same frame.
        bool rebuildLayout = false;
    };

    static constexpr int32_t SSRItemType = 1;
    static constexpr const char* SSRNameColour = "#733500";
    static constexpr const char* PlainNameColour = "#D8DDDE";

    eng::Node* root = nullptr;  // the face's node, laid out again after filling
    eng::Image* img_bg = nullptr;
    eng::Image* img_icon = nullptr;
    eng::Image* img_effectBG = nullptr;
    eng::Image* img_desBG = nullptr;
    eng::Image* img_border = nullptr;
    eng::Text* txt_name = nullptr;
    eng::Text* txt_effect = nullptr;
    eng::Text* txt_des = nullptr;
    eng::Text* txt_proba = nullptr;
    eng::Node* obj_effect = nullptr;
    eng::Node* obj_des = nullptr;

    // Binds the widgets `variant` uses below `under`: the view's own node, or the node of a
    // second face the view shows (the bag card's drag face). Missing widgets are recorded in
    // `binder`, the view's binder.
    void Bind(TemplateBinder& binder, const Variant& variant, eng::Node* under);
    // Draws `item`'s face. An item without a row shows its pictures and empty texts.
    void Fill(const ItemProxy& item) const;
    // Shows the effect area again (a pooled view that hid it for an SSR card, when it closes).
    void ShowEffectArea() const;
    const Variant& GetVariant() const { return variant_; }

    // The effect text of an item: null for an empty or missing effectDes; effectDes itself when
    // it holds no "["; otherwise built from the item's current use effects in their order, each
    // need effect (money and statuses are left out) as its signed value ("+" above 0, nothing
    // for 0) followed by the need's inline sprite tag: "+20<sprite=1>-5<sprite=2>".
    static std::optional<std::string> AnalaysEffectDes(const ItemProxy& item);
    // The row's description with every "\n" written in the table (a backslash and an n) made a
    // line break.
    static std::string DescriptionText(const ItemSetting& row);
    // The name colour of an item type, by the rule of NameColour::ByType.
    static eng::Color NameColourOf(int32_t itemType);
    // DrawProba x 100 in the shortest form, then "%" ("5%", "2.5%").
    static std::string DrawPercentText(const ItemProxy& item);
    // `weight` as a share of `total` in percent with one decimal, then "%" (1 of 8: "12.5%");
    // "0.0%" when the total is not above 0.
    static std::string ShareText(float weight, float total);
    // A card count: "X" + count.
    static std::string CountText(int32_t count);

private:
    Variant variant_;
};
