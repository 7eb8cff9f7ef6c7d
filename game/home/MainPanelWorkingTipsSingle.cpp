/*
 * Shows one character's work mark, makes it hop on a timer and opens the work event on a tap.
 * DataInit has to set the character before OnOpenIng looks up the mark. Opening registers
 * UpdateTime as a per-frame updater, which calls Hop when the time is up; closing removes the
 * updater and kills a running hop.
 */
#include "game/home/MainPanelWorkingTipsSingle.h"

#include "engine/core/Delegate.h"
#include "engine/core/Time.h"
#include "engine/motion/Tweens.h"
#include "game/data/DataManager.h"
#include "game/framework/GameUpdateMgr.h"
#include "game/model/DymanicProxy.h"
#include "game/model/NpcProxy.h"
#include "game/model/SpecialEventManager.h"
#include "game/model/WorldProxy.h"

eng::Args MainPanelWorkingTipsSingle::MakeArgs(NPCType npc) { return {npc}; }

void MainPanelWorkingTipsSingle::DataInit(const eng::Args& args) {
    npc = eng::Arg<NPCType>(args, 0, "MainPanelWorkingTipsSingle");
}

void MainPanelWorkingTipsSingle::OnOpenIng() {
    SingleViewBase::OnOpenIng();
    if (const DymanicProxy* rules = DataManager::DymanicProxy.get()) {
        // Without an entry or a sprite for this character, the image keeps the sprite it already
        // has.
        const auto mark = rules->MainPanelWorkingDic.find(npc);
        if (mark != rules->MainPanelWorkingDic.end() && mark->second) img_npcWorkingIcon->SetSprite(*mark->second);
    }
    curTime = 0;
    yPotion = 0;
    eng::Vec3 rest = animationContent->Transform().LocalPosition();
    // A hop killed by closing can leave the content raised, so opening puts it back to rest. Only
    // y changes; x and z keep their values.
    rest.y = yPotion;
    animationContent->Transform().SetLocalPosition(rest);
    AddBtnListener(btn_openThisWorking, [this] { OpenThisWorking(); });
    GameUpdateMgr::Instance().AddUpdater(GameUpdateMgr::Updater::Bind(this, &MainPanelWorkingTipsSingle::UpdateTime),
                                         GameUpdateMgr::UpdaterType::Update);
}

void MainPanelWorkingTipsSingle::OnCloseIng() {
    SingleViewBase::OnCloseIng();
    // The updater is bound again from the same object and method as in OnOpenIng; the two calls
    // must stay a matching pair.
    GameUpdateMgr::Instance().RemoveUpdater(GameUpdateMgr::Updater::Bind(this, &MainPanelWorkingTipsSingle::UpdateTime),
                                            GameUpdateMgr::UpdaterType::Update);
    hop_.Kill();
}

void MainPanelWorkingTipsSingle::UpdateTime() {
    curTime += eng::Time::DeltaTime();
    if (curTime < HopEvery) return;
    // The excess is dropped, not carried over: after a frame that ends at 5.03 s the next hop is
    // again a full 5 s away, and one very long frame gives a single hop.
    curTime = 0;
    Hop();
}

void MainPanelWorkingTipsSingle::Hop() {
    hop_.Kill();
    hop_ = eng::Tweens::NewSequence();
    // The targets are absolute heights (20, 0, 20, 0), so repeated hops do not drift. The whole
    // sequence takes 0.1 + 0.2 + 0.1 + 0.2 = 0.6 s, well within HopEvery.
    hop_.Append(eng::Tweens::LocalMoveY(animationContent, yPotion + HopHeight, 0.1f))
        .Append(eng::Tweens::LocalMoveY(animationContent, yPotion, 0.2f))
        .Append(eng::Tweens::LocalMoveY(animationContent, yPotion + HopHeight, 0.1f))
        .Append(eng::Tweens::LocalMoveY(animationContent, yPotion, 0.2f));
}

void MainPanelWorkingTipsSingle::OpenThisWorking() {
    // Looked up at the tap, so the event opened is the one the character holds at that moment.
    const NpcProxy* character = DataManager::WorldProxy ? DataManager::WorldProxy->GetNpc(npc) : nullptr;
    if (!character) {
        eng::Log::Error("打工事件的角色不存在：{}", EnumName(npc));
        return;
    }
    SpecialEventManager::Instance().OpenWorkingEvt(character->WorkingEvtId());
}

void MainPanelWorkingTipsSingle::BindFields(TemplateBinder& binder) {
    SingleViewBase::BindFields(binder);
    btn_openThisWorking = binder.Required<eng::Button>("btn_openThisWorking");
    img_npcWorkingIcon = binder.Required<eng::Image>("img_npcWorkingIcon");
    animationContent = binder.RequiredNode("animationContent");
}
