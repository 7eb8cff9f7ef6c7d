#pragma once
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/SingleViewBase.h"
#include "proto/SaveData.pb.h"

// One card the selected order needs: the item's icon, its card-class badge and "held/needed".
// The tutorial's needed card shows the needed count on both sides and no badge.
class OrderItemSingle : public SingleViewBase {
    ENG_COMPONENT(OrderItemSingle)
public:
    eng::Image* img_item = nullptr;
    eng::Image* img_class = nullptr;
    eng::Text* txt_count = nullptr;

    ProtoBuf::ItemData need;
    bool isNewGuide = false;

    // [ItemData need, tutorial]
    static eng::Args MakeArgs(const ProtoBuf::ItemData& need, bool isNewGuide);
    void DataInit(const eng::Args& args) override;
    void OnOpenIng() override;

protected:
    void BindFields(TemplateBinder& binder) override;
};
