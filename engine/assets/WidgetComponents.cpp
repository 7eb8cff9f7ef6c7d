/*
 * Tells the component registry which template properties each widget takes, pairing a property
 * name with a TemplateValue reader and the setter or field that receives the result. Properties
 * shared by a family of widgets sit in templates that are applied to the binder before the widget
 * adds its own. TemplateBuilder applies properties in the order they are registered, whatever the
 * order in the template, so moving a line here can change how a template builds.
 */
#include "engine/assets/WidgetComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/motion/Animator.h"
#include "engine/motion/AnimatorController.h"
#include "engine/motion/ParticleEmitter.h"
#include "engine/motion/ParticlePreset.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LineRenderer.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace eng {
namespace {

using V = TemplateValue;

// Shared by Text and the layout groups. The names are compared exactly, so "middleCenter" fails,
// and the error lists the nine names allowed.
std::optional<Alignment> ReadAlignment(const V& v) {
    return v.Choice<Alignment>({{"UpperLeft", Alignment::UpperLeft}, {"UpperCenter", Alignment::UpperCenter},
                                {"UpperRight", Alignment::UpperRight}, {"MiddleLeft", Alignment::MiddleLeft},
                                {"MiddleCenter", Alignment::MiddleCenter}, {"MiddleRight", Alignment::MiddleRight},
                                {"LowerLeft", Alignment::LowerLeft}, {"LowerCenter", Alignment::LowerCenter},
                                {"LowerRight", Alignment::LowerRight}});
}

// [left, right, top, bottom]
std::optional<Padding> ReadPadding(const V& v) {
    // Borrows the four-number reader, so the rectangle's members carry other meanings here: [10,
    // 20, 5, 8] becomes left 10, right 20, top 5 and bottom 8.
    const auto r = v.Rectangle();
    if (!r) return std::nullopt;
    return Padding{r->x, r->y, r->w, r->h};
}

// Takes the binder by reference, so the caller goes on adding to the same component. The members
// belong to Graphic, so T has to be built on it.
template <typename T>
void GraphicProperties(ComponentRegistry::Binder<T>& b) {
    b.Property("color", Setter(&V::Colour, &Graphic::SetColor))
        .Property("raycastTarget", Field(&V::Bool, &Graphic::raycastTarget));
}

template <typename T>
void LayoutGroupProperties(ComponentRegistry::Binder<T>& b) {
    b.Property("padding", Field(&ReadPadding, &LayoutGroup::padding))
        .Property("childAlignment", Field(&ReadAlignment, &LayoutGroup::childAlignment));
}

// Does the registration itself, unlike the two templates above, and so is called once for each row
// type. Spacing is a single number here, where the grid below takes a pair.
template <typename T>
void RowProperties(ComponentRegistry& registry) {
    auto b = registry.Register<T>();
    LayoutGroupProperties(b);
    b.Property("spacing", Field(&V::Float, &HorizontalOrVerticalLayoutGroup::spacing))
        .Property("childControlWidth", Field(&V::Bool, &HorizontalOrVerticalLayoutGroup::childControlWidth))
        .Property("childControlHeight", Field(&V::Bool, &HorizontalOrVerticalLayoutGroup::childControlHeight))
        .Property("childForceExpandWidth", Field(&V::Bool, &HorizontalOrVerticalLayoutGroup::childForceExpandWidth))
        .Property("childForceExpandHeight", Field(&V::Bool, &HorizontalOrVerticalLayoutGroup::childForceExpandHeight));
}

void RegisterGraphics(ComponentRegistry& registry) {
    auto image = registry.Register<Image>();
    GraphicProperties(image);
    // The sprite comes first so that the later properties, nativeSize above all, find the picture
    // already set.
    image.Property("sprite", Setter(&V::Picture, &Image::SetSprite))
        .Property("imageType", Setter([](const V& v) {
            return v.Choice<Image::Type>({{"Simple", Image::Type::Simple}, {"Sliced", Image::Type::Sliced},
                                          {"Filled", Image::Type::Filled}});
        }, &Image::SetType))
        .Property("fillAmount", Setter(&V::Float, &Image::SetFillAmount))
        .Property("fillOrigin", Field([](const V& v) {
            return v.Choice<Image::FillOrigin>({{"Left", Image::FillOrigin::Left}, {"Right", Image::FillOrigin::Right}});
        }, &Image::fillOrigin))
        .Property("nativeSize", Setter(&V::Bool, [](Image& i, bool native) {
            // A command rather than a stored state: true runs it once while the component is being
            // set up, and false does nothing.
            if (native) i.SetNativeSize();
        }));

    auto raw = registry.Register<RawImage>();
    GraphicProperties(raw);
    // Read as a picture reference like any sprite, but only the texture is kept. The part of it to
    // show is given apart, in uvRect.
    raw.Property("texture", Setter(&V::Picture, [](RawImage& r, const Sprite& s) { r.SetTexture(s.texture); }))
        .Property("uvRect", Setter(&V::Rectangle, &RawImage::SetUvRect));

    auto text = registry.Register<Text>();
    GraphicProperties(text);
    text.Property("text", Setter(&V::String, &Text::SetText))
        .Property("fontSize", Setter(&V::Int, &Text::SetFontSize))
        .Property("alignment", Setter(&ReadAlignment, &Text::SetAlignment))
        .Property("wrap", Setter(&V::Bool, &Text::SetWrap))
        .Property("lineSpacing", Setter(&V::Float, &Text::SetLineSpacing))
        .Property("richText", Setter(&V::Bool, &Text::SetRichTextEnabled));

    auto line = registry.Register<LineRenderer>();
    GraphicProperties(line);
    // Positions are a list of pairs such as [[0, 0], [100, 50]]; one malformed pair makes the
    // whole property fail.
    line.Property("width", Setter(&V::Float, &LineRenderer::SetWidth))
        .Property("positions", Setter(&V::Points, &LineRenderer::SetPositions));
}

// Properties that point at another node, such as graphic, fillRect or content, are stored as text.
// They could not be looked up here: BuildNode adds a node's components before it makes the node's
// children.
void RegisterControls(ComponentRegistry& registry) {
    auto button = registry.Register<Button>();
    // Button adds nothing of its own, so its template may hold just the shared selectable
    // properties.
    SelectableProperties(button);

    auto toggle = registry.Register<Toggle>();
    SelectableProperties(toggle);
    toggle.Property("graphic", Field(&V::String, &Toggle::graphicPath))
        .Property("isOn", Setter(&V::Bool, [](Toggle& t, bool on) { t.SetIsOn(on, false); }));

    auto slider = registry.Register<Slider>();
    SelectableProperties(slider);
    // wholeNumbers and range stand before value so that both are in place when the value is set.
    // With "range": [0, 100] and "value": 30, SetRange(0, 100) runs first and SetValue gets 30
    // after it, even if the template lists value first.
    slider.Property("fillRect", Field(&V::String, &Slider::fillRectPath))
        .Property("handleRect", Field(&V::String, &Slider::handleRectPath))
        .Property("wholeNumbers", Field(&V::Bool, &Slider::wholeNumbers))
        .Property("range", Setter(&V::Vector, [](Slider& s, Vec2 r) { s.SetRange(r.x, r.y); }))
        .Property("value", Setter(&V::Float, [](Slider& s, float value) { s.SetValue(value, false); }));

    registry.Register<ScrollRect>().Property("content", Field(&V::String, &ScrollRect::contentPath));
}

void RegisterContainers(ComponentRegistry& registry) {
    registry.Register<Canvas>()
        .Property("overrideSorting", Setter(&V::Bool, &Canvas::SetOverrideSorting))
        .Property("sortingOrder", Setter(&V::Int, &Canvas::SetSortingOrder))
        .Property("sortingLayer", Setter(&V::String, &Canvas::SetSortingLayerName));
    // Registered without properties: a template may name it, but any key beside "type" is refused
    // as unknown.
    registry.Register<GraphicRaycaster>();
    registry.Register<CanvasGroup>()
        .Property("alpha", Setter(&V::Float, &CanvasGroup::SetAlpha))
        .Property("interactable", Field(&V::Bool, &CanvasGroup::interactable))
        .Property("blocksRaycasts", Field(&V::Bool, &CanvasGroup::blocksRaycasts));

    RowProperties<HorizontalLayoutGroup>(registry);
    RowProperties<VerticalLayoutGroup>(registry);
    auto grid = registry.Register<GridLayoutGroup>();
    LayoutGroupProperties(grid);
    // Cell size and spacing are [x, y] pairs, so a "spacing": 8 that suits a row fails on a grid
    // with: expected [x, y], not 8.
    grid.Property("cellSize", Field(&V::Vector, &GridLayoutGroup::cellSize))
        .Property("spacing", Field(&V::Vector, &GridLayoutGroup::spacing))
        .Property("constraint", Field([](const V& v) {
            return v.Choice<GridLayoutGroup::Constraint>({{"Flexible", GridLayoutGroup::Constraint::Flexible},
                                                          {"FixedColumnCount", GridLayoutGroup::Constraint::FixedColumnCount},
                                                          {"FixedRowCount", GridLayoutGroup::Constraint::FixedRowCount}});
        }, &GridLayoutGroup::constraint))
        .Property("constraintCount", Field(&V::Int, &GridLayoutGroup::constraintCount));

    // One reader serves both axes, which keeps the accepted names the same for width and height.
    const auto fit = [](const V& v) {
        return v.Choice<ContentSizeFitter::FitMode>({{"Unconstrained", ContentSizeFitter::FitMode::Unconstrained},
                                                     {"PreferredSize", ContentSizeFitter::FitMode::PreferredSize}});
    };
    registry.Register<ContentSizeFitter>()
        .Property("horizontalFit", Field(fit, &ContentSizeFitter::horizontalFit))
        .Property("verticalFit", Field(fit, &ContentSizeFitter::verticalFit));
}

// These setters take the raw TemplateValue and return their own success, because a value of the
// right form can still fail later, when the text it names is parsed.
void RegisterMotion(ComponentRegistry& registry) {
    registry.Register<Animator>().Property("controller", [](Animator& a, const V& v) {
        std::string bundle, asset;
        const auto text = v.AssetText(AssetKind::AnimatorController, &bundle, &asset);
        // SpritesOf is reached only when AssetText gave a text, which also means that there is a
        // store. If the text loads but does not parse, no problem is recorded and the builder
        // reports "bad value" with the reference quoted.
        auto controller = text ? AnimatorController::Parse(asset, *text, v.SpritesOf(bundle)) : nullptr;
        // Noted before the move below, which empties the pointer. On failure the animator keeps
        // what it had.
        const bool read = controller != nullptr;
        if (read) a.SetController(std::move(controller));
        return read;
    });
    registry.Register<ParticleEmitter>().Property("preset", [](ParticleEmitter& e, const V& v) {
        std::string bundle, asset;
        // The kind decides which loader AssetText calls, so it has to match the parser used on the
        // next line.
        const auto text = v.AssetText(AssetKind::ParticlePreset, &bundle, &asset);
        auto preset = text ? ParticlePreset::Parse(asset, *text, v.SpritesOf(bundle)) : nullptr;
        const bool read = preset != nullptr;
        if (read) e.SetPreset(std::move(preset));
        return read;
    });
}

}  // namespace

// A type that is not registered by one of these calls, or by other code on the same registry, is
// an unknown component to TemplateBuilder.
void RegisterWidgetComponents(ComponentRegistry& registry) {
    RegisterGraphics(registry);
    RegisterControls(registry);
    RegisterContainers(registry);
    RegisterMotion(registry);
}

}  // namespace eng
