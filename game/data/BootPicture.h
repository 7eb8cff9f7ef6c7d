#pragma once
#include "engine/core/Component.h"

// The plain picture shown while the game starts: the night sky over the yard and the title.
class BootPicture : public eng::Component {
    ENG_COMPONENT(BootPicture)
public:
    static constexpr const char* kTitle = "霜院";
    static constexpr const char* kSubtitle = "正在进入监狱……";

protected:
    void Render(eng::RenderContext& ctx) override;
};
