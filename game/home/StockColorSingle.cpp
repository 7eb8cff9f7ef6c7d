/*
 * Fills one legend entry from the index and name in its arguments: DataInit stores them, and
 * OnOpenIng shows them on the widgets that BindFields found.
 */
#include "game/home/StockColorSingle.h"

#include "game/framework/PathConstant.h"
#include "game/model/PictureLoader.h"

eng::Args StockColorSingle::MakeArgs(int32_t index, std::string itemName) { return {index, std::move(itemName)}; }

void StockColorSingle::DataInit(const eng::Args& args) {
    index = eng::Arg<int32_t>(args, 0, "StockColorSingle");
    itemName = eng::Arg<std::string>(args, 1, "StockColorSingle");
}

void StockColorSingle::OnOpenIng() {
    SingleViewBase::OnOpenIng();
    // The index is part of the picture's name, so index 3 asks for img_baozhi_gs_3. When nothing
    // is found, an empty sprite replaces the one on the image.
    const auto swatch = PictureLoader::FromBundle(PathConstant::GetUIPicPath("paperui"), SwatchPrefix + std::to_string(index));
    img_color->SetSprite(swatch ? *swatch : eng::Sprite{});
    txt_itemName->SetText(itemName);
}

void StockColorSingle::BindFields(TemplateBinder& binder) {
    SingleViewBase::BindFields(binder);
    img_color = binder.Required<eng::Image>("img_color");
    txt_itemName = binder.Required<eng::Text>("txt_itemName");
}
