/*
 * Runs one tutorial step from its table row and focus. DataInit stores both, then OnOpenIng lifts
 * objects above the mask, tells the focused panel, and shows either the finger page or the
 * introduction page. Using a hooked object or pressing next calls FinishTheGuide, which goes
 * through GuideManager and comes back as a close. OnCloseIng undoes what the opening changed on
 * foreign objects, working from the lifts and hooked lists, so whatever the opening alters there
 * must be recorded in one of them.
 */
#include "game/home/GuideTipsPanel.h"

#include <string>

#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/data/DataManager.h"
#include "game/data/setting/GuideSetting.h"
#include "game/framework/CommonUtil.h"
#include "game/framework/GameUpdateMgr.h"
#include "game/framework/LongPressBtn.h"
#include "game/framework/TemplateBinder.h"
#include "game/framework/TipsPlacement.h"
#include "game/home/BagItemSingle.h"
#include "game/home/GuideManager.h"
#include "game/model/PlayerProxy.h"

namespace {

// The tip stands this far above or below the finger, on the side of the screen's middle.
constexpr float kTipOffset = 200.f;

// The tip's text with each written "\n" turned into a line break.
std::string WithLineBreaks(std::string text) {
    // The two written characters shrink to one, so at + 1 is the first character after the new
    // break: in "ab\ncd" the match at 2 is replaced and the search goes on from 3.
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) text.replace(at, 2, "\n");
    return text;
}

// Interpolates between opposite corners of the world rectangle. With corners (100, 200) and (300,
// 260), the fraction (0.5, 1) gives (200, 260). The z of 0 is a filler; the caller keeps its own
// depth.
eng::Vec3 PointOf(const eng::Node* node, eng::Vec2 fraction) {
    const auto corners = node->Transform().WorldCorners();
    return {corners[0].x + (corners[2].x - corners[0].x) * fraction.x, corners[0].y + (corners[2].y - corners[0].y) * fraction.y, 0};
}

}  // namespace

// The focus is taken by value, so the overlay keeps its own copy when the manager erases the
// registration. The order and exact types must match what DataInit reads.
eng::Args GuideTipsPanel::MakeArgs(const GuideSetting* setting, std::optional<GuideFocusInfo> focus) {
    return {setting, std::move(focus)};
}

void GuideTipsPanel::DataInit(const eng::Args& args) {
    curSetting = eng::Arg<const GuideSetting*>(args, 0, "GuideTipsPanel");
    curFocusInfo = eng::Arg<std::optional<GuideFocusInfo>>(args, 1, "GuideTipsPanel");
    // Without a row the id is 0, and the row helpers below fall back to an unforced introduction
    // with direction -1.
    settingId = curSetting ? CommonUtil::ToInt32(curSetting->id) : 0;
}

bool GuideTipsPanel::IsForced() const { return curSetting && curSetting->isForced.value_or("") == "1"; }
bool GuideTipsPanel::IsFingerStep() const { return curSetting && curSetting->guideType.value_or("") == "1"; }
int GuideTipsPanel::Direction() const { return curSetting ? CommonUtil::ToInt32(curSetting->direction.value_or("")) : -1; }

// Resolved through the reference on each call, so a panel destroyed while the overlay is open
// reads as null.
PanelBase* GuideTipsPanel::FocusedPanel() const {
    eng::Node* panel = curFocusInfo ? curFocusInfo->focusedPanel.Get() : nullptr;
    return panel ? panel->GetComponent<PanelBase>() : nullptr;
}

// The finger and the box follow the first object alone; the others in the list are still lifted
// and hooked.
eng::Node* GuideTipsPanel::FirstFocused() const {
    return curFocusInfo && !curFocusInfo->focusedButton.empty() ? curFocusInfo->focusedButton.front().Get() : nullptr;
}

// The finger, the tip and the box draw above the lifted objects and take the pointer first.
void GuideTipsPanel::RaisePage(eng::Node* page) {
    eng::Canvas* canvas = page->GetComponent<eng::Canvas>();
    if (!canvas) canvas = page->AddComponent<eng::Canvas>();
    canvas->SetOverrideSorting(true);
    // One above the lifted objects, 3 + 1 = 4. A canvas added on an earlier opening is found again
    // and reused.
    canvas->SetSortingOrder(kLiftedSortingOrder + 1);
    if (!page->GetComponent<eng::GraphicRaycaster>()) page->AddComponent<eng::GraphicRaycaster>();
}

void GuideTipsPanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    RaisePage(guideContent);
    RaisePage(introduceContent);
    PanelBase* panel = FocusedPanel();
    // Without a panel nothing is lifted, hooked or notified; the finger page is shown alone.
    if (!panel) return FingerPage();
    // A forced step lifts just its own objects and leaves the rest of the screen beneath the mask.
    // Otherwise the whole panel is lifted.
    if (IsForced()) {
        for (const eng::NodeRef& object : curFocusInfo->focusedButton)
            if (object) LiftAboveMask(object.Get());
    } else {
        LiftAboveMask(panel->GetNode());
    }
    panel->OnNewGuideFocused(settingId);
    if (IsFingerStep()) {
        HookUses();
        FingerPage();
    } else {
        // The introduction hooks no object and starts no WatchFocus, so the next button is its own
        // way to finish.
        AddBtnListener(btn_next, [this] { FinishTheGuide(); });
        IntroducePage();
    }
}

// Records the state of the canvas and raycaster before changing it, since PutBackLifts has no
// other source for the old values. Components that are missing are added, and the had flags
// remember that.
void GuideTipsPanel::LiftAboveMask(eng::Node* node) {
    Lift lift;
    lift.node = eng::NodeRef(node);
    eng::Canvas* canvas = node->GetComponent<eng::Canvas>();
    lift.hadCanvas = canvas != nullptr;
    if (!canvas) canvas = node->AddComponent<eng::Canvas>();
    lift.canvasEnabled = canvas->Enabled();
    lift.overrideSorting = canvas->OverrideSorting();
    lift.sortingOrder = canvas->SortingOrder();
    canvas->SetEnabled(true);
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(kLiftedSortingOrder);
    lift.canvas = canvas;
    eng::GraphicRaycaster* raycaster = node->GetComponent<eng::GraphicRaycaster>();
    lift.hadRaycaster = raycaster != nullptr;
    if (!raycaster) raycaster = node->AddComponent<eng::GraphicRaycaster>();
    lift.raycasterEnabled = raycaster->Enabled();
    raycaster->SetEnabled(true);
    lift.raycaster = raycaster;
    lifts.push_back(lift);
}

// The engine removes no component: an added canvas or raycaster is switched off instead.
void GuideTipsPanel::PutBackLifts() {
    // A component that existed gets its old enabled state; one added by the lift ends disabled,
    // because its had flag is false. If the same node is lifted again later, that leftover canvas
    // is found disabled, recorded so, and switched off again at the close. References whose object
    // is gone are skipped.
    for (const Lift& lift : lifts) {
        if (eng::Canvas* canvas = lift.canvas.Get()) {
            canvas->SetOverrideSorting(lift.overrideSorting);
            canvas->SetSortingOrder(lift.sortingOrder);
            canvas->SetEnabled(lift.hadCanvas && lift.canvasEnabled);
        }
        if (eng::GraphicRaycaster* raycaster = lift.raycaster.Get()) raycaster->SetEnabled(lift.hadRaycaster && lift.raycasterEnabled);
    }
    // Emptied so that a later close does not write these old values again.
    lifts.clear();
}

void GuideTipsPanel::HookUses() {
    const auto finish = eng::Delegate<void()>::Bind(this, &GuideTipsPanel::FinishTheGuide);
    for (const eng::NodeRef& ref : curFocusInfo->focusedButton) {
        eng::Node* object = ref.Get();
        if (!object) continue;
        // The long press wins when an object has both components, so a plain click on it does not
        // end the step through onClick.
        if (auto* longPress = object->GetComponent<LongPressBtn>()) longPress->longPressCallBack.Add(finish);
        else if (auto* button = object->GetComponent<eng::Button>()) button->onClick.Add(finish);
        if (auto* card = object->GetComponent<BagItemSingle>()) {
            eng::Log::Info("添加引导按钮");
            card->clickCallBack = [this] { FinishTheGuide(); };
        }
        // Remembered separately from the focus, which lets UnhookUses touch only what was hooked;
        // after an introduction the list is empty and it does nothing.
        hooked.push_back(ref);
    }
}

void GuideTipsPanel::UnhookUses() {
    // Bound again from the same object and method so that Remove can match the delegate HookUses
    // added. A lambda would give nothing to compare. The component choice below must mirror
    // HookUses as well.
    const auto finish = eng::Delegate<void()>::Bind(this, &GuideTipsPanel::FinishTheGuide);
    for (const eng::NodeRef& ref : hooked) {
        eng::Node* object = ref.Get();
        if (!object) continue;
        if (auto* longPress = object->GetComponent<LongPressBtn>()) longPress->longPressCallBack.Remove(finish);
        else if (auto* button = object->GetComponent<eng::Button>()) button->onClick.Remove(finish);
        if (auto* card = object->GetComponent<BagItemSingle>()) card->clickCallBack = {};
    }
    hooked.clear();
}

// Zero leaves the finger pointing up and the angles turn it from there: direction 2 gives 90,
// which points left. Values outside 0 to 3, such as the box placements 4 to 6, give nullopt.
std::optional<float> GuideTipsPanel::FingerRotation(int direction) {
    switch (static_cast<FingerDirection>(direction)) {
        case FingerDirection::Up: return 0.f;
        case FingerDirection::Down: return 180.f;
        case FingerDirection::Left: return 90.f;
        case FingerDirection::Right: return 270.f;
        default: return std::nullopt;
    }
}

// A forced step dims the screen around its objects; any other leaves it clear (its colour kept).
void GuideTipsPanel::DimForStep() {
    eng::Color mask = bg_forceMask->GetColor();
    mask.a = IsForced() ? kForcedMaskAlpha : 0.f;
    bg_forceMask->SetColor(mask);
}

void GuideTipsPanel::FingerPage() {
    guideContent->SetActive(true);
    introduceContent->SetActive(false);
    trans_finger->SetActive(true);
    DimForStep();

    const int direction = Direction();
    const std::optional<float> rotation = FingerRotation(direction);
    trans_finger_anim->SetActive(rotation.has_value());
    trans_finger_anim->Transform().SetLocalRotationZ(rotation.value_or(0.f));
    // A row without a scale counts as "1", the normal size.
    const float scale = curSetting ? CommonUtil::ToFloat(curSetting->pointScale.value_or("1")) : 1.f;
    trans_finger->Transform().SetLocalScale({scale, scale});
    txt_guideTips->SetText(curSetting ? curSetting->guideTips.value_or("") : "");
    // The finger must be moved before the half of the screen is judged, since that test reads its
    // new position. Without an object it stays where it was.
    if (const eng::Node* first = FirstFocused()) {
        const eng::Vec3 at = first->Transform().Position();
        trans_finger->Transform().SetPosition({at.x, at.y, trans_finger->Transform().Position().z});
    }
    // The tip goes towards the middle of the screen, away from the edge the object is near.
    const eng::Camera* camera = eng::Camera::Main();
    // With the camera at y 0 and the finger at y -120 the tip gets +200 and stands above; at y 120
    // it gets -200. Without a camera it takes the lower side.
    const bool lowerHalf = camera && trans_finger->Transform().Position().y < camera->GetNode()->Transform().Position().y;
    eng::Node* tipPlate = txt_guideTips->GetNode()->Parent();
    tipPlate->Transform().SetAnchoredPosition({0, lowerHalf ? kTipOffset : -kTipOffset});
    KeepInView(tipPlate);

    // FingerPage may run more than once per opening, so the flag keeps the updater from being
    // added twice, and OnCloseIng removes exactly what was added.
    if (!watching) {
        GameUpdateMgr::Instance().AddUpdater(GameUpdateMgr::Updater::Bind(this, &GuideTipsPanel::WatchFocus),
                                             GameUpdateMgr::UpdaterType::Update);
        watching = true;
    }
}

void GuideTipsPanel::WatchFocus() {
    if (!IsOpen()) return;
    const eng::Node* first = FirstFocused();
    const PanelBase* panel = FocusedPanel();
    // Direction -1 hides the finger, so such a step may lack an object; the panel is required
    // either way. ActiveInHierarchy also catches an object hidden through a parent.
    const bool objectGone = Direction() != -1 && (!first || !first->ActiveInHierarchy());
    const bool panelGone = !panel || !panel->GetNode()->ActiveInHierarchy();
    // Closes without finishing, so nothing is recorded here and the step stays ongoing, except for
    // the one OnCloseIng always finishes.
    if (objectGone || panelGone) Closed();
}

// These numbers are separate from FingerDirection: 1 to 3 hang the box below the object's right
// corner, middle and left corner, 4 to 6 set it above them, and any other value centres it. For an
// object from (100, 200) to (300, 260), direction 1 puts the box's upper left corner at (300,
// 200).
GuideTipsPanel::BoxPlacement GuideTipsPanel::BoxPlacementOf(int direction) {
    switch (direction) {
        case 1: return {{1, 0}, {0, 1}};
        case 2: return {{0.5f, 0}, {0.5f, 1}};
        case 3: return {{0, 0}, {1, 1}};
        case 4: return {{1, 1}, {0, 0}};
        case 5: return {{0.5f, 1}, {0.5f, 0}};
        case 6: return {{0, 1}, {1, 0}};
        default: return {{0.5f, 0.5f}, {0.5f, 0.5f}};
    }
}

void GuideTipsPanel::IntroducePage() {
    introduceContent->SetActive(true);
    guideContent->SetActive(false);
    DimForStep();
    txt_info->SetText(WithLineBreaks(curSetting ? curSetting->guideTips.value_or("") : ""));
    if (const eng::Node* first = FirstFocused()) {
        const BoxPlacement placement = BoxPlacementOf(Direction());
        // The pivot goes first because SetPosition places the pivot; changing it afterwards would
        // leave the box off the chosen point.
        content->Transform().SetPivot(placement.pivot);
        const eng::Vec3 at = PointOf(first, placement.anchor);
        content->Transform().SetPosition({at.x, at.y, content->Transform().Position().z});
    }
    KeepInView(content);
    eng::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
}

// The node is moved by as much as it stands out of the view, on each axis, whatever its pivot.
void GuideTipsPanel::KeepInView(eng::Node* node) {
    const TipsPlacement::ViewBorders view = TipsPlacement::CameraView();
    leftBorder = view.left;
    rightBorder = view.right;
    topBorder = view.top;
    downBorder = view.down;
    eng::RectTransform& box = node->Transform();
    // The box's depth is saved and restored, so only x and y are corrected.
    const float z = box.Position().z;
    eng::Vec3 placed = TipsPlacement::KeepInside(box.Position(), box.WorldCorners(), view);
    placed.z = z;
    box.SetPosition(placed);
}

// The manager records the step, starts the next one and closes this overlay, so no Closed() is
// needed here.
void GuideTipsPanel::FinishTheGuide() {
    eng::Log::Info("完成指引");
    GuideManager::Instance().RemoveNewGuideListener(settingId, true);
}

// Reached by finished and interrupted steps alike, so the cleanup cannot rely on the step having
// been completed.
void GuideTipsPanel::OnCloseIng() {
    if (settingId == GuideManager::kAlwaysFinishedStep) {
        eng::Log::Info("id为10001强制完成");
        DataManager::PlayerProxy->FinishNewGuideById(settingId);
    }
    // Objects are restored and unhooked before the panel hears of the end, so its handler sees
    // them in their own state.
    PutBackLifts();
    UnhookUses();
    if (PanelBase* panel = FocusedPanel()) panel->OnNewGuideDefocused();
    if (watching) {
        GameUpdateMgr::Instance().RemoveUpdater(GameUpdateMgr::Updater::Bind(this, &GuideTipsPanel::WatchFocus),
                                                GameUpdateMgr::UpdaterType::Update);
        watching = false;
    }
    PanelBase::OnCloseIng();
}

void GuideTipsPanel::BindFields(TemplateBinder& binder) {
    PanelBase::BindFields(binder);
    btn_next = binder.Required<eng::Button>("btn_next");
    guideContent = binder.RequiredNode("guideContent");
    trans_finger = binder.RequiredNode("trans_finger");
    trans_finger_anim = binder.RequiredNode("trans_finger_anim");
    txt_guideTips = binder.Required<eng::Text>("txt_guideTips");
    bg_forceMask = binder.Required<eng::Image>("bg_forceMask");
    introduceContent = binder.RequiredNode("introduceContent");
    content = binder.RequiredNode("content");
    txt_info = binder.Required<eng::Text>("txt_info");
}
