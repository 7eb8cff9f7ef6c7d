#pragma once
#include <cstdint>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/SingleViewBase.h"

class NpcProxy;

// One character's favour on the role sheet: the name and a bar filled to favour / 100, which
// takes the full-bar picture at exactly 100.
class NpcLikeSingle : public SingleViewBase {
    ENG_COMPONENT(NpcLikeSingle)
public:
    NpcProxy* npc = nullptr;
    eng::Text* txt_npcName = nullptr;
    eng::Image* likeContent = nullptr;

    // [NpcProxy]
    static eng::Args MakeArgs(NpcProxy* npc);
    void DataInit(const eng::Args& args) override;
    void OnOpenIng() override;

protected:
    void BindFields(TemplateBinder& binder) override;
};
