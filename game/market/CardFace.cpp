/*
 * Looks up the widgets of an item card below a node and later draws an item into them. Bind stores
 * the variant and leaves the pointers of unused widgets null; Fill reads that stored variant to
 * decide which parts to touch, so Bind has to run first. The helpers skip null widgets, so a face
 * with some of them missing still fills as far as it can. The static functions turn item data into
 * texts and colours without needing a bound face.
 */
#include "game/market/CardFace.h"

#include <fmt/format.h>

#include "engine/ui/LayoutRebuilder.h"
#include "game/data/setting/ItemSetting.h"
#include "game/framework/CommonUtil.h"
#include "game/framework/ItemUseEffectType.h"
#include "game/model/ItemProxy.h"

namespace {

// The widget T on the node `name` below `below`; recorded in `binder` when it is missing.
template <typename T>
T* Need(TemplateBinder& binder, const TemplateBinder& below, std::string_view name) {
    // The search runs on `below`, but a miss is noted in `binder`: `below` is a local of Bind, so
    // a record kept there would not reach the view.
    T* found = below.Optional<T>(name);
    if (!found) binder.Missing(name);
    return found;
}

eng::Node* NeedNode(TemplateBinder& binder, const TemplateBinder& below, std::string_view name) {
    eng::Node* found = below.Find(name);
    if (!found) binder.Missing(name);
    return found;
}

// The picture, or nothing drawn when there is none.
void Show(eng::Image* image, const ItemProxy::SpritePtr& sprite) {
    if (!image) return;
    // An empty sprite replaces the old one before the image is disabled, so a reused card holds no
    // picture of its previous item.
    image->SetSprite(sprite ? *sprite : eng::Sprite{});
    image->SetEnabled(sprite != nullptr);
}

void SetText(eng::Text* text, std::string value) {
    if (text) text->SetText(std::move(value));
}

void SetActive(eng::Node* node, bool active) {
    if (node) node->SetActive(active);
}

}  // namespace

void CardFace::Bind(TemplateBinder& binder, const Variant& variant, eng::Node* under) {
    variant_ = variant;
    const TemplateBinder below(under);
    root = under;
    img_bg = Need<eng::Image>(binder, below, "img_bg");
    img_icon = Need<eng::Image>(binder, below, "img_icon");
    txt_name = Need<eng::Text>(binder, below, "txt_name");
    img_effectBG = variant.strip != Strip::None ? Need<eng::Image>(binder, below, "img_effectBG") : nullptr;
    txt_effect = variant.effect != EffectArea::None ? Need<eng::Text>(binder, below, "txt_effect") : nullptr;
    // Only HiddenForSSR makes this node mandatory. Otherwise Find may give null, which SetActive
    // accepts; obj_des below follows the same pattern.
    obj_effect = variant.effect == EffectArea::HiddenForSSR ? NeedNode(binder, below, "obj_effect") : below.Find("obj_effect");
    const bool described = variant.description != Description::None;
    img_desBG = described ? Need<eng::Image>(binder, below, "img_desBG") : nullptr;
    txt_des = described ? Need<eng::Text>(binder, below, "txt_des") : nullptr;
    obj_des = variant.description == Description::SSROnly ? NeedNode(binder, below, "obj_des") : below.Find("obj_des");
    txt_proba = variant.weight != Weight::None ? Need<eng::Text>(binder, below, "txt_proba") : nullptr;
    img_border = variant.border ? Need<eng::Image>(binder, below, "img_border") : nullptr;
}

void CardFace::Fill(const ItemProxy& item) const {
    const ItemSetting* row = item.config;
    const bool ssr = item.ItemType() == SSRItemType;
    Show(img_bg, item.cardBG);
    Show(img_icon, item.icon);
    if (variant_.strip != Strip::None)
        Show(img_effectBG, variant_.strip == Strip::First ? item.cardEffectBG1 : item.cardEffectBG2);
    if (variant_.border) Show(img_border, item.borderBG);

    if (txt_name) {
        if (variant_.name == NameColour::ByType) txt_name->SetColor(NameColourOf(item.ItemType()));
        // Type 0 stands here for any type other than SSRItemType, so even an SSR card gets the
        // plain colour.
        if (variant_.name == NameColour::Plain) txt_name->SetColor(NameColourOf(0));
        txt_name->SetText(row ? row->itemName.value_or("") : "");
    }
    if (variant_.effect != EffectArea::None) SetText(txt_effect, AnalaysEffectDes(item).value_or(""));
    if (variant_.effect == EffectArea::HiddenForSSR) SetActive(obj_effect, !ssr);

    if (variant_.description != Description::None) {
        Show(img_desBG, item.cardDesBG);
        SetText(txt_des, row ? DescriptionText(*row) : "");
    }
    if (variant_.description == Description::SSROnly) SetActive(obj_des, ssr);
    if (variant_.weight == Weight::DrawPercent) SetText(txt_proba, DrawPercentText(item));
    // This comes last because the layout depends on the texts and active nodes set above.
    if (variant_.rebuildLayout && root) eng::LayoutRebuilder::ForceRebuildLayoutImmediate(root);
}

void CardFace::ShowEffectArea() const { SetActive(obj_effect, true); }

std::optional<std::string> CardFace::AnalaysEffectDes(const ItemProxy& item) {
    const CommonUtil::Text des = item.config ? CommonUtil::Text(item.config->effectDes) : CommonUtil::Text(nullptr);
    if (des.Empty()) return std::nullopt;
    // Without a bracket the text is finished as written; with one, its wording is dropped and the
    // text is built from effectDic alone.
    if (des.View().find('[') == std::string_view::npos) return std::string(des.View());
    std::string text;
    for (const auto& [key, effect] : item.effectDic) {
        // If every effect is skipped here, the result is an empty string rather than nullopt; Fill
        // shows both as blank.
        if (effect.type == CommonUtil::ToInt32(ItemUseEffectType::MNY) || effect.type == CommonUtil::ToInt32(ItemUseEffectType::Status))
            continue;
        // Only the plus needs adding, since to_string already writes the minus of a negative
        // value.
        if (effect.value > 0) text += '+';
        text += std::to_string(effect.value) + "<sprite=" + std::to_string(effect.type) + ">";
    }
    return text;
}

std::string CardFace::DescriptionText(const ItemSetting& row) {
    std::string text = row.des.value_or("");
    // Two characters become one, so the search resumes just behind the new break: in a\nb the
    // match is at 1, and the next search starts at 2, on the b.
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) text.replace(at, 2, "\n");
    return text;
}

eng::Color CardFace::NameColourOf(int32_t itemType) {
    return *eng::Color::FromHex(itemType == SSRItemType ? SSRNameColour : PlainNameColour);
}

std::string CardFace::DrawPercentText(const ItemProxy& item) { return CommonUtil::ToText(item.DrawProba() * 100.f) + "%"; }

std::string CardFace::ShareText(float weight, float total) {
    // The guard avoids dividing by zero for an empty pool. A weight of 3 in a total of 4 gives
    // 75.0%.
    const float share = total > 0.f ? weight / total * 100.f : 0.f;
    return fmt::format("{:.1f}%", share);
}

std::string CardFace::CountText(int32_t count) { return "X" + std::to_string(count); }
