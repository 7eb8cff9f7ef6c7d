#pragma once
#include <optional>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/GameDataSource.h"
#include "game/framework/GameDesInfoType.h"
#include "game/framework/PanelBase.h"

// A help text from the help table: its title and its content, the two characters "\n" of a
// table cell shown as a line break.
class DesInfoPanel : public PanelBase {
    ENG_COMPONENT(DesInfoPanel)
public:
    eng::Text* txt_title = nullptr;
    eng::Text* txt_content = nullptr;
    eng::Button* btn_close2 = nullptr;
    // The scrolled box of the content; it grows with the text.
    eng::Node* contentRect = nullptr;
    GameDesInfoType type{};
    std::optional<GameDataSource::DesInfo> config;

    // [type]: the help text's row id is the type's value.
    static eng::Args MakeArgs(GameDesInfoType type);
    void DataInit(const eng::Args& args) override;
    void OnOpenIng() override;

protected:
    void BindFields(TemplateBinder& binder) override;
};
