#include "game/home/NpcLikeSingle.h"

#include "game/data/DataManager.h"
#include "game/model/DymanicProxy.h"
#include "game/model/NpcProxy.h"

eng::Args NpcLikeSingle::MakeArgs(NpcProxy* npc) { return {npc}; }

void NpcLikeSingle::DataInit(const eng::Args& args) { npc = eng::Arg<NpcProxy*>(args, 0, "NpcLikeSingle"); }

void NpcLikeSingle::OnOpenIng() {
    SingleViewBase::OnOpenIng();
    if (!npc) return;
    txt_npcName->SetText(npc->Name());
    ShowLike(*likeContent, npc->Like());
}

void NpcLikeSingle::ShowLike(eng::Image& bar, int32_t like) {
    const float fill = static_cast<float>(like) / FullLike;
    bar.SetFillAmount(fill);
    const auto& pictures = DataManager::DymanicProxy->RoleInfoUIList;
    const size_t picture = fill == 1.f ? 1 : 0;
    if (picture < pictures.size() && pictures[picture]) bar.SetSprite(*pictures[picture]);
}

void NpcLikeSingle::BindFields(TemplateBinder& binder) {
    SingleViewBase::BindFields(binder);
    txt_npcName = binder.Required<eng::Text>("txt_npcName");
    likeContent = binder.Required<eng::Image>("likeContent");
}
