#pragma once
#include <cstdint>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/SingleViewBase.h"

// One card (or the money) an event gave or took: its icon and "x" + count. Item id -1 is money.
class EventHappenItemSingle : public SingleViewBase {
    ENG_COMPONENT(EventHappenItemSingle)
public:
    static constexpr int32_t MoneyId = -1;

    eng::Image* img_icon = nullptr;
    eng::Text* txt_count = nullptr;
    int32_t itemId = 0;
    int32_t count = 0;

    // [itemId, count]
    static eng::Args MakeArgs(int32_t itemId, int32_t count);
    void DataInit(const eng::Args& args) override;
    void OnOpenIng() override;

protected:
    void BindFields(TemplateBinder& binder) override;
};
