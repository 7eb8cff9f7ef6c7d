#pragma once
#include <cstdint>

#include "engine/core/Node.h"
#include "engine/core/NodeRef.h"
#include "engine/motion/Sequence.h"
#include "engine/ui/Text.h"
#include "game/framework/SingleViewBase.h"

// The floating number over a need bar when a card changes that need: red "-N", green "+N" (0
// is written "+0"). It starts on its bar, moves to the main layer, rises half a world unit in
// one second while its text fades in and out, and closes; closed, it goes back under its bar
// with a transparent text.
class AdditionSingle : public SingleViewBase {
    ENG_COMPONENT(AdditionSingle)
public:
    static constexpr float RiseHeight = 0.5f;
    static constexpr float RiseTime = 1.f;

    eng::Text* txt_num = nullptr;
    // The bar it floats over.
    eng::NodeRef parent;
    int32_t delta = 0;

    // [delta, the bar]
    static eng::Args MakeArgs(int32_t delta, eng::Node* bar);
    void DataInit(const eng::Args& args) override;
    void OnOpenIng() override;
    void OnCloseIng() override;

protected:
    void BindFields(TemplateBinder& binder) override;

private:
    eng::Sequence rise_;
};
