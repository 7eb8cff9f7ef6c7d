/*
 * Answers an animation's named events: OnAnimationEvent looks the name up in a table and calls the
 * matching method, which plays a one-shot sound or switches the icon's node. Awake, Show and Close
 * each run Bind first, so the icon is found whichever of them comes first.
 */
#include "game/home/MainPanelItemUseAtrCtl.h"

#include <utility>

#include "engine/core/Node.h"
#include "engine/motion/Animator.h"
#include "game/framework/AudioManager.h"

namespace {

void Play(AudioClipName clip) { AudioManager::Instance().PlayOnshootAudio(clip, 1); }

}  // namespace

void MainPanelItemUseAtrCtl::Bind() {
    // Once the icon is found, later calls end here, so the sprite setter is installed once. After
    // a failed search the icon stays null and the next call searches again.
    if (icon) return;
    if (eng::Node* node = GetNode()->Find("icon")) icon = node->GetComponent<eng::Image>();
    if (!icon) {
        eng::Log::Error("物品使用动画 {} 缺少图标", GetNode()->Name());
        return;
    }
    if (eng::Animator* animator = GetComponent<eng::Animator>()) {
        // The setter outlives this call, so it holds a reference that is tested on each frame; a
        // frame without an image to draw on is dropped.
        eng::CompRef<eng::Image> target(icon);
        animator->SetSpriteSetter([target](const eng::Sprite& frame) {
            if (target) target->SetSprite(frame);
        });
    }
}

void MainPanelItemUseAtrCtl::UseCard() { Play(AudioClipName::UseCard); }
void MainPanelItemUseAtrCtl::GetItem() { Play(AudioClipName::GetItem); }
void MainPanelItemUseAtrCtl::Eat() { Play(AudioClipName::Eat); }
void MainPanelItemUseAtrCtl::Drink() { Play(AudioClipName::Drink); }
void MainPanelItemUseAtrCtl::UsePill() { Play(AudioClipName::UsePill); }
void MainPanelItemUseAtrCtl::AddSan() { Play(AudioClipName::AddSan); }
void MainPanelItemUseAtrCtl::UseTemp() { Play(AudioClipName::AddTemp); }

void MainPanelItemUseAtrCtl::Show() {
    Bind();
    if (icon) icon->GetNode()->SetActive(true);
}

void MainPanelItemUseAtrCtl::Close() {
    Bind();
    // Only the icon's node is switched off. This component's own node is left as it is, so a later
    // Show event can still arrive.
    if (icon) icon->GetNode()->SetActive(false);
}

void MainPanelItemUseAtrCtl::OnAnimationEvent(const std::string& name) {
    static const std::pair<const char*, void (MainPanelItemUseAtrCtl::*)()> events[] = {
        {"UseCard", &MainPanelItemUseAtrCtl::UseCard}, {"GetItem", &MainPanelItemUseAtrCtl::GetItem},
        {"Eat", &MainPanelItemUseAtrCtl::Eat},         {"Drink", &MainPanelItemUseAtrCtl::Drink},
        {"UsePill", &MainPanelItemUseAtrCtl::UsePill}, {"AddSan", &MainPanelItemUseAtrCtl::AddSan},
        {"UseTemp", &MainPanelItemUseAtrCtl::UseTemp}, {"Show", &MainPanelItemUseAtrCtl::Show},
        {"Close", &MainPanelItemUseAtrCtl::Close},
    };
    // Names must match exactly, including case; the first match ends the search.
    for (const auto& [event, handler] : events)
        if (name == event) return (this->*handler)();
}
