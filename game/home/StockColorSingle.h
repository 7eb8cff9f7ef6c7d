#pragma once
#include <cstdint>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/SingleViewBase.h"

// One entry of the stock page's legend: the line colour's swatch and the item's name.
class StockColorSingle : public SingleViewBase {
    ENG_COMPONENT(StockColorSingle)
public:
    static constexpr const char* SwatchPrefix = "img_baozhi_gs_";

    eng::Image* img_color = nullptr;
    eng::Text* txt_itemName = nullptr;
    int32_t index = 0;
    std::string itemName;

    // [legend index, item name]
    static eng::Args MakeArgs(int32_t index, std::string itemName);
    void DataInit(const eng::Args& args) override;
    void OnOpenIng() override;

protected:
    void BindFields(TemplateBinder& binder) override;
};
