/*
 * Shows one help text chosen by its type: DataInit looks the row up and OnOpenIng fills the title
 * and the content from it. A missing row is logged and leaves both texts empty, so the panel still
 * opens.
 */
#include "game/framework/DesInfoPanel.h"

#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace {

// Turns each backslash followed by 'n' into one line break: the four characters a\nb become three.
// A backslash before another character, or at the end, stays.
std::string WithLineBreaks(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

eng::Args DesInfoPanel::MakeArgs(GameDesInfoType type) { return {type}; }

void DesInfoPanel::DataInit(const eng::Args& args) {
    type = eng::Arg<GameDesInfoType>(args, 0, "DesInfoPanel");
    config = GameDataSource::Get().GameStyleDesInfo(static_cast<int>(type));
    if (!config) eng::Log::Error("找不到帮助说明{}", static_cast<int>(type));
}

void DesInfoPanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    txt_title->SetText(config ? config->title : "");
    txt_content->SetText(config ? WithLineBreaks(config->content) : "");
    eng::RectTransform& box = contentRect->Transform();
    // Measured only after the content is set, since the height comes from that text; the width is
    // kept.
    box.SetSize({box.Size().x, txt_content->PreferredHeight()});
    AddBtnListener(btn_close2, [this] { Closed(); });
}

void DesInfoPanel::BindFields(TemplateBinder& binder) {
    PanelBase::BindFields(binder);
    txt_title = binder.Required<eng::Text>("txt_title");
    txt_content = binder.Required<eng::Text>("txt_content");
    btn_close2 = binder.Required<eng::Button>("btn_close2");
    contentRect = binder.RequiredNode("contentRect");
}
