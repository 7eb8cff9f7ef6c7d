#pragma once
#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "game/framework/SingleViewBase.h"

// One segment of the drag arrow's body: `width` wide, its picture tinted white at `alpha`.
class ArrowNodeSingle : public SingleViewBase {
    ENG_COMPONENT(ArrowNodeSingle)
public:
    eng::Node* content = nullptr;
    eng::Image* img = nullptr;
    float width = 0;
    float alpha = 1;

    // [float width, float alpha]
    static eng::Args MakeArgs(float width, float alpha);
    void DataInit(const eng::Args& args) override;
    void OnOpenIng() override;
    // The segment's width (its height stays).
    void SetWidth(float value);

protected:
    void BindFields(TemplateBinder& binder) override;
};
