/*
 * Shows one character's name and favour bar from the record given at opening; with a null record,
 * opening returns early and leaves both the name and the bar as they were.
 */
#include "game/home/NpcLikeSingle.h"

#include "game/market/FavourBar.h"
#include "game/model/NpcProxy.h"

eng::Args NpcLikeSingle::MakeArgs(NpcProxy* npc) { return {npc}; }

void NpcLikeSingle::DataInit(const eng::Args& args) { npc = eng::Arg<NpcProxy*>(args, 0, "NpcLikeSingle"); }

void NpcLikeSingle::OnOpenIng() {
    SingleViewBase::OnOpenIng();
    if (!npc) return;
    txt_npcName->SetText(npc->Name());
    FavourBar::Show(*likeContent, npc->Like());
}

void NpcLikeSingle::BindFields(TemplateBinder& binder) {
    SingleViewBase::BindFields(binder);
    txt_npcName = binder.Required<eng::Text>("txt_npcName");
    likeContent = binder.Required<eng::Image>("likeContent");
}
