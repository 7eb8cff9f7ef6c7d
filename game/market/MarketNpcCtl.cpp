/*
 * Drives one figure of the yard, from its activation to the market's closing. OnEnable binds the
 * widgets, wires the tap and the world listener and reads the body's size, which the bob in Talk
 * and StopBob rely on. UpdateUI may hide the figure again, yet its listener stays, so a later
 * world change can bring it back and run OnEnable once more. Initial undoes all of this and leaves
 * the object active for the next opening.
 */
#include "game/market/MarketNpcCtl.h"

#include "engine/core/RectTransform.h"
#include "engine/motion/Sequence.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Utf8.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/data/DataManager.h"
#include "game/framework/AudioManager.h"
#include "game/framework/EnumTable.h"
#include "game/market/MarketPanel.h"
#include "game/market/NPCSelectPanel.h"
#include "game/model/NpcProxy.h"
#include "game/model/WorldProxy.h"
#include "proto/SaveData.pb.h"

namespace {

// The one value of IsHaveWorkingEvt that lights the work marker.
constexpr int32_t kOffersWork = 2;

}  // namespace

// Each setter returns whether the value was usable; an unusable one leaves the field at its
// default. The number is cast without a range check, and IsCharacter sorts it later.
void MarketNpcCtl::TemplateProperties(eng::ComponentRegistry::Binder<MarketNpcCtl>& binder) {
    binder.Property("npcType", [](MarketNpcCtl& figure, const eng::TemplateValue& value) {
        const auto number = value.Int();
        if (number) figure.type = static_cast<NPCType>(*number);
        return number.has_value();
    });
    binder.Property("passType", [](MarketNpcCtl& figure, const eng::TemplateValue& value) {
        const auto name = value.String();
        const auto passer = name ? EnumFromName<PasserType>(*name) : std::nullopt;
        if (passer) figure.passType = *passer;
        return passer.has_value();
    });
}

// Relies on the enum keeping the trading characters together between Gangs and Thief, both
// included; a type outside that span gets no tap.
bool MarketNpcCtl::IsCharacter() const {
    const auto id = static_cast<int32_t>(type);
    return id >= static_cast<int32_t>(NPCType::Gangs) && id <= static_cast<int32_t>(NPCType::Thief);
}

void MarketNpcCtl::Bind() {
    // The button doubles as the mark of a finished binding, so repeated calls cost nothing.
    if (btn_click) return;
    eng::Node* self = GetNode();
    const auto find = [self](const char* name) { return self->Find(name); };
    if (eng::Node* tap = find("btn_click")) btn_click = tap->GetComponent<eng::Button>();
    bodyRectContent = find("bodyRectContent");
    dialougeContent = find("dialougeContent");
    dialougeRect = dialougeContent ? dialougeContent->Find("dialougeRect") : nullptr;
    if (eng::Node* text = dialougeRect ? dialougeRect->Find("txt_dialouge") : nullptr)
        txt_dialouge = text->GetComponent<eng::Text>();
    workingContent = find("workingContent");
    if (!btn_click || !dialougeContent || !dialougeRect || !txt_dialouge)
        eng::Log::Error("市场人物 {} 缺少点击区、对话框或对话文字", self->Name());
}

// Built the same way for adding and removing, so that the two match.
EventCenter::Handler MarketNpcCtl::WorldListener() { return EventCenter::Handler::Bind(this, &MarketNpcCtl::UpdateUI); }

void MarketNpcCtl::OnEnable() {
    Bind();
    // Initial activates the object with resetting_ set, and nothing may be wired then.
    if (!btn_click || resetting_) return;
    GetNode()->SetActive(true);
    // Becoming active again (a hidden figure shown by UpdateUI) must not wire a second tap.
    const auto tap = eng::Signal<>::Handler::Bind(this, &MarketNpcCtl::OnTap);
    btn_click->onClick.Remove(tap);
    if (IsCharacter()) btn_click->onClick.Add(tap);
    else btn_click->GetNode()->SetActive(false);
    textSpeed = TextSpeed;
    // Removing before adding keeps a single registration however often the object is activated.
    EventCenter::RemoveListener(EventDef::WorldDataChange, WorldListener());
    EventCenter::AddListener(EventDef::WorldDataChange, WorldListener());
    UpdateUI();
    if (bodyRectContent) {
        width = bodyRectContent->Transform().Size().x;
        height = bodyRectContent->Transform().Size().y;
        to = height - BobDepth;
    }
}

void MarketNpcCtl::OnTap() {
    AudioManager::Instance().PlayOnshootAudio(AudioClipName::Click, 1);
    MarketPanel::OpenLockedEntry("NPCSelectPanel", NPCSelectPanel::MakeArgs(type));
}

void MarketNpcCtl::UpdateUI(const eng::Args&) {
    // A template built without a loaded model (the tools, the binding check) shows its figures.
    if (!DataManager::WorldProxy) return;
    const WorldProxy& world = *DataManager::WorldProxy;
    if (type == NPCType::None) {
        const auto passers = world.passerDic();
        // The pointer found leads into the local map, which therefore has to stay alive through
        // the test. An unknown passer-by is hidden like an absent one.
        ProtoBuf::PasserData* const* passer = passers.Find(passType);
        GetNode()->SetActive(passer && *passer && (*passer)->isavailable());
        return;
    }
    const NpcProxy* npc = world.GetNpc(type);
    if (!npc) {
        GetNode()->SetActive(false);
        return;
    }
    const bool released = type == NPCType::Gambler && npc->CurrentStatus() == NpcProxy::GamblerReleased;
    if (workingContent) workingContent->SetActive(npc->IsHaveWorkingEvt() == kOffersWork);
    GetNode()->SetActive(npc->IsAvailable() && !released);
}

// Puts the body back to the size OnEnable read, since a bob stopped halfway would leave it
// squeezed.
void MarketNpcCtl::StopBob() {
    if (!bodyRectContent) return;
    sequence.Kill();
    eng::Tweens::Kill(bodyRectContent);
    bodyRectContent->Transform().SetSizeDelta({width, height});
}

void MarketNpcCtl::Initial() {
    Bind();
    StopBob();
    if (btn_click) {
        btn_click->onClick.Remove(eng::Signal<>::Handler::Bind(this, &MarketNpcCtl::OnTap));
        // OnEnable hides a passer-by's tap area, so it is shown again here and decided anew at the
        // next opening.
        btn_click->GetNode()->SetActive(true);
    }
    EventCenter::RemoveListener(EventDef::WorldDataChange, WorldListener());
    if (dialougeContent) dialougeContent->SetActive(false);
    // Shown for the next visit without wiring it now: the next opening activates it again.
    resetting_ = true;
    GetNode()->SetActive(true);
    resetting_ = false;
}

// The text is taken by value because the routine outlives the call that starts it. A routine
// stopped partway never reaches its last lines; Initial then stops the bob and hides the bubble.
eng::Routine MarketNpcCtl::Talk(std::string content) {
    Bind();
    if (!txt_dialouge) co_return;
    txt_dialouge->SetText("");
    dialougeContent->SetActive(true);
    if (bodyRectContent) {
        // From a height of 200 the body shrinks to 197 and returns in 0.2 seconds, over and over
        // until StopBob.
        sequence = eng::Tweens::NewSequence();
        sequence.Append(eng::Tweens::Size(bodyRectContent, {width, to}, BobTime).SetEase(eng::Ease::Linear))
            .Append(eng::Tweens::Size(bodyRectContent, {width, height}, BobTime).SetEase(eng::Ease::Linear))
            .SetLoops(-1);
    }
    for (size_t end = 0; end < content.size();) {
        // Moves on by a whole character, so the shown part never ends inside one: 市场 is 6 bytes
        // and appears at 3 and then 6. The minimum below covers a damaged tail that would lead
        // past the end.
        eng::Utf8::Next(content, end);
        txt_dialouge->SetText(content.substr(0, std::min(end, content.size())));
        eng::LayoutRebuilder::ForceRebuildLayoutImmediate(dialougeRect->Transform());
        co_await eng::WaitSeconds{textSpeed};
    }
    StopBob();
    co_await eng::WaitSeconds{BubbleHold};
    dialougeContent->SetActive(false);
}
