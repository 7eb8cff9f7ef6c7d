#pragma once
#include "engine/render/Sprite.h"

#include <array>
#include <memory>
#include <utility>

// The pictures of one look of the market scene (one per weather).
struct MarketPanelUIProxy {
    using SpritePtr = std::shared_ptr<const eng::Sprite>;

    SpritePtr sence1, sence2, house, eave, garbage, postBox, chair, switchBtn, stone, caoduo, paiyi, tiesi;

    // Each field with its asset-name prefix; the weather's number follows the prefix.
    static constexpr auto Fields() {
        return std::to_array<std::pair<SpritePtr MarketPanelUIProxy::*, const char*>>({
            {&MarketPanelUIProxy::sence1, "img_ff_bg_"},
            {&MarketPanelUIProxy::sence2, "img_ff_snow_"},
            {&MarketPanelUIProxy::house, "img_ff_qiangbi_"},
            {&MarketPanelUIProxy::eave, "img_ff_wuyan_"},
            {&MarketPanelUIProxy::garbage, "img_ff_xiangzi_"},
            {&MarketPanelUIProxy::postBox, "img_ff_baozhi_"},
            {&MarketPanelUIProxy::chair, "img_ff_yizi_"},
            {&MarketPanelUIProxy::switchBtn, "img_ff_jiaoyi_"},
            {&MarketPanelUIProxy::stone, "img_ff_stone_"},
            {&MarketPanelUIProxy::caoduo, "img_ff_caoduo_"},
            {&MarketPanelUIProxy::paiyi, "img_ff_paiyi_"},
            {&MarketPanelUIProxy::tiesi, "img_ff_tiesi_"}});
    }
};
