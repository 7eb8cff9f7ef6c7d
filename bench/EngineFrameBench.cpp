// The cost of one busy portrait frame (a full-screen background, 40 card pictures, 30 short
// Chinese labels) on the offscreen software renderer: once through our Renderer and
// TextPainter, once written directly against SDL2, so the ratio shows what our layer costs.
// A second pair does the bag screen's work through the widgets: a grid of 40 cards whose
// layout is rebuilt every frame, each card with a rich-text caption (a coloured name, an
// inline sprite and a number), against the same drawing written directly against SDL2.
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextCache.h"
#include "engine/render/TextPainter.h"
#include "engine/render/Texture.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "game/data/GameScenes.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <memory>
#include <vector>

namespace {

constexpr int kCanvasW = 1080;
constexpr int kCanvasH = 1920;
constexpr int kCards = 40;
constexpr int kGrades = 4;
constexpr int kLabelSize = 30;

constexpr std::array<const char*, 30> kLabels = {
    "面包", "热汤", "棉衣", "香烟", "火柴", "药品", "绷带", "铁锹", "毛毯", "肥皂",
    "土豆 ×3", "黑面包", "旧报纸", "信件", "钥匙", "木柴", "茶叶", "糖块", "针线", "手套",
    "体力 +5", "饥饿 -2", "寒冷", "心情", "看守", "狱友", "院子", "牢房", "食堂", "医务室"};

// Cards fill rows of five, with steps of 212 and 232 that leave 12 pixels between cards of 200 x
// 220. Card 7 is column 2 of row 1, at (444, 292); card 39, the last, ends at (1068, 1904), still
// inside the canvas.
SDL_Rect CardRect(int i) { return SDL_Rect{20 + (i % 5) * 212, 60 + (i / 5) * 232, 200, 220}; }
SDL_Rect LabelRect(int i) {
    const SDL_Rect card = CardRect(i);
    // The strip starts below the lighter face, which ends at row 158 of the card, and ends at row
    // 214, just inside the frame's lower edge at 216.
    return SDL_Rect{card.x, card.y + 162, card.w, 52};
}

SDL_Surface* MakeBackground() {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kCanvasW, kCanvasH, 32, SDL_PIXELFORMAT_RGB888);
    for (int band = 0; band < 32; ++band) {
        // Bands start 60 rows apart but are 61 high, so each one overlaps the next, which then
        // paints over the extra row. The last would reach row 1921; SDL_FillRect clips it to the
        // surface.
        SDL_Rect rect{0, band * kCanvasH / 32, kCanvasW, kCanvasH / 32 + 1};
        SDL_FillRect(surface, &rect, SDL_MapRGB(surface->format, 20 + band * 3, 30 + band * 2, 50 + band * 4));
    }
    return surface;
}

// A card with a transparent rim, a coloured frame per grade and a lighter face.
SDL_Surface* MakeCard(int grade) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 200, 220, 32, SDL_PIXELFORMAT_RGBA8888);
    // SDL_FillRect stores pixel values without blending. The rim therefore stays fully
    // transparent, and the face drawn later replaces the frame's pixels with its own alpha of 230,
    // leaving translucent pixels for the renderer to blend.
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 0, 0, 0));
    SDL_Rect frame{4, 4, 192, 212};
    SDL_FillRect(surface, &frame, SDL_MapRGBA(surface->format, 90 + grade * 40, 80, 160 - grade * 30, 255));
    SDL_Rect face{14, 14, 172, 144};
    SDL_FillRect(surface, &face, SDL_MapRGBA(surface->format, 220, 210, 190, 230));
    return surface;
}

// Pictures made once and shared by both variants (each uploads its own textures).
struct Pictures {
    // The struct owns these surfaces and frees them in its destructor. A copy would free them a
    // second time, so each benchmark builds one local instance and only lends the pointers to the
    // uploads.
    SDL_Surface* background = MakeBackground();
    std::array<SDL_Surface*, kGrades> cards{MakeCard(0), MakeCard(1), MakeCard(2), MakeCard(3)};
    ~Pictures() {
        SDL_FreeSurface(background);
        for (SDL_Surface* card : cards) SDL_FreeSurface(card);
    }
};

eng::Rect ToRect(const SDL_Rect& r) { return eng::Rect{float(r.x), float(r.y), float(r.w), float(r.h)}; }

void BM_EngineFrame(benchmark::State& state) {
    Pictures pictures;
    // Declared before the painter and the textures, so it is destroyed after them: locals go in
    // reverse order, and the painter holds a reference to the renderer.
    auto renderer = eng::Renderer::CreateOffscreen(kCanvasW, kCanvasH);
    eng::FontLibrary fonts;
    std::string error;
    if (!renderer || !fonts.Open(std::nullopt, &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    eng::TextCache cache;
    eng::TextPainter painter(*renderer, fonts, cache);
    // Uploads happen before the loop, so the measured frames contain drawing but no transfer of
    // the pictures.
    auto background = eng::Texture::FromSurface(*renderer, pictures.background);
    std::vector<std::shared_ptr<eng::Texture>> cards;
    for (SDL_Surface* card : pictures.cards) cards.push_back(eng::Texture::FromSurface(*renderer, card));
    eng::TextStyle style;
    style.size = kLabelSize;
    style.color = eng::Color::White();
    style.horizontal = eng::HorizontalAlign::Center;
    style.vertical = eng::VerticalAlign::Middle;

    for (auto _ : state) {
        renderer->Clear(eng::Color::Black());
        renderer->DrawTexture(*background, {}, {0, 0, float(kCanvasW), float(kCanvasH)});
        for (int i = 0; i < kCards; ++i) renderer->DrawTexture(*cards[i % kGrades], {}, ToRect(CardRect(i)));
        // The labels go through the painter as strings in every frame, so the cost of finding or
        // making their pictures is part of the measurement. The raw variant has its label textures
        // ready before its loop.
        for (size_t i = 0; i < kLabels.size(); ++i) painter.Draw(kLabels[i], ToRect(LabelRect(int(i))), style);
        renderer->Present();
    }
    state.counters["draws"] = double(renderer->DrawCalls());
    state.counters["rasterised"] = double(cache.Rasterisations());
}

void BM_RawSdlFrame(benchmark::State& state) {
    Pictures pictures;
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kCanvasW, kCanvasH, 32, SDL_PIXELFORMAT_RGBA8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    // TTF_Init counts its calls, so it is skipped when an earlier benchmark in this process has
    // already started the library.
    if (!TTF_WasInit()) TTF_Init();
    const auto noto = eng::FontLibrary::DefaultCandidates().front();
    // The first candidate is the only one tried; if it can't be opened, the benchmark is skipped
    // rather than measured with another font.
    TTF_Font* font = TTF_OpenFontIndex(noto.path.c_str(), kLabelSize, noto.faceIndex);
    if (!renderer || !font) {
        state.SkipWithError("no software renderer or no font");
        return;
    }
    SDL_Texture* background = SDL_CreateTextureFromSurface(renderer, pictures.background);
    std::vector<SDL_Texture*> cards;
    for (SDL_Surface* card : pictures.cards) cards.push_back(SDL_CreateTextureFromSurface(renderer, card));
    std::vector<SDL_Texture*> labels;
    std::vector<SDL_Rect> labelRects;
    for (size_t i = 0; i < kLabels.size(); ++i) {
        SDL_Surface* text = TTF_RenderUTF8_Blended(font, kLabels[i], SDL_Color{255, 255, 255, 255});
        const SDL_Rect box = LabelRect(int(i));
        // Centres the text in its box by hand, as the engine variant asks through its style. A
        // text of 60 x 40 in the 200 x 52 box is moved by 70 and 6 pixels.
        labelRects.push_back({box.x + (box.w - text->w) / 2, box.y + (box.h - text->h) / 2, text->w, text->h});
        labels.push_back(SDL_CreateTextureFromSurface(renderer, text));
        SDL_FreeSurface(text);
    }

    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, background, nullptr, nullptr);
        // The pictures, positions and drawing order match BM_EngineFrame: background, then cards,
        // then labels. Change one variant only together with the other, or the ratio no longer
        // compares equal work.
        for (int i = 0; i < kCards; ++i) {
            const SDL_Rect dst = CardRect(i);
            SDL_RenderCopy(renderer, cards[i % kGrades], nullptr, &dst);
        }
        for (size_t i = 0; i < labels.size(); ++i) SDL_RenderCopy(renderer, labels[i], nullptr, &labelRects[i]);
        SDL_RenderPresent(renderer);
    }

    TTF_CloseFont(font);
    SDL_DestroyRenderer(renderer);  // frees every texture made by it
    // The software renderer draws into this surface, so the surface is freed only after the
    // renderer is gone.
    SDL_FreeSurface(target);
}

// The bag grid: 5 columns of 200 x 220 cells with 12 between, from (20, 60) of the canvas.
constexpr int kGridColumns = 5;
// With the margins 20 and 60 these give the same places as CardRect: steps of 212 across and 232
// down.
constexpr int kCellW = 200, kCellH = 220, kGridGap = 12;
constexpr int kCaptionSize = 28;
constexpr int kIconSize = 28;

// Always a sign and one digit, since i % 9 + 1 lies between 1 and 9. Multiples of three get the
// minus: 4 gives "+5", 9 gives "-1".
std::string Number(int i) { return (i % 3 ? "+" : "-") + std::to_string(i % 9 + 1); }
// Each part wraps on its own cycle, so any i from 0 upwards is valid. For 35 the name is label 5,
// the sprite is 3 and the number is "+9". The whole string repeats after 180 values, the least
// common multiple of 30, 4 and 9.
std::string Caption(int i) {
    return std::string("<color=#D8DDDE>") + kLabels[size_t(i) % kLabels.size()] + "</color><sprite=" +
           std::to_string(i % kGrades) + ">" + Number(i);
}

// The caller owns the returned surface and has to free it once it is uploaded.
SDL_Surface* MakeIcon(int grade) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kIconSize, kIconSize, 32, SDL_PIXELFORMAT_RGBA8888);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 250, 200 - grade * 40, 60 + grade * 50, 255));
    return surface;
}

void BM_EngineUiGridFrame(benchmark::State& state) {
    Pictures pictures;
    std::string error;
    auto engine = eng::Engine::Create(eng::EngineOptions{}, &error);
    if (!engine || !engine->Fonts().IsOpen()) {
        state.SkipWithError(error.empty() ? "no font" : error.c_str());
        return;
    }
    GameScenes::Register(engine->Scenes());
    // The scene is loaded first because the panel that carries the whole grid is looked up in it
    // by path below.
    engine->Scenes().LoadScene(GameScenes::kMain);
    eng::Renderer& renderer = engine->GetRenderer();
    std::vector<eng::Sprite> icons, cards;
    for (int g = 0; g < kGrades; ++g) {
        SDL_Surface* icon = MakeIcon(g);
        // Icons are added in grade order, so position g in the list holds grade g, the number that
        // Caption writes into its sprite tag. The surface is freed here because MakeIcon handed it
        // over; the card surfaces stay with pictures.
        icons.push_back({"icon", eng::Texture::FromSurface(renderer, icon), {}, {0.5f, 0.5f}, {}});
        SDL_FreeSurface(icon);
        cards.push_back({"card", eng::Texture::FromSurface(renderer, pictures.cards[size_t(g)]), {}, {0.5f, 0.5f}, {}});
    }
    // Set before any caption is created, so the texts find their inline pictures from the start.
    eng::Text::SetInlineSprites(icons);

    eng::Node* panel = eng::Node::FindInScene("Canvas/MainPanel");
    eng::Node* background = eng::Node::Create("bg", panel);
    background->Transform().SetAnchors({0, 0}, {1, 1});
    background->AddComponent<eng::Image>()->SetSprite(
        {"bg", eng::Texture::FromSurface(renderer, pictures.background), {}, {0.5f, 0.5f}, {}});
    eng::Node* grid = eng::Node::Create("grid", panel);
    grid->Transform().SetAnchors({0, 0}, {1, 1});
    auto* layout = grid->AddComponent<eng::GridLayoutGroup>();
    // The 20 and 60 are the left and top margins, the same origin as in the raw variant.
    layout->padding = {20, 0, 60, 0};
    layout->cellSize = {float(kCellW), float(kCellH)};
    layout->spacing = {float(kGridGap), float(kGridGap)};
    layout->constraint = eng::GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = kGridColumns;
    for (int i = 0; i < kCards; ++i) {
        eng::Node* card = eng::Node::Create("card", grid);
        card->AddComponent<eng::Image>()->SetSprite(cards[size_t(i % kGrades)]);
        eng::Node* label = eng::Node::Create("label", card);
        // The anchors span the card's width along its bottom edge, and the size adds no width and
        // a height of 52, so the caption fills the lowest 52 pixels of its card.
        label->Transform().SetAnchors({0, 0}, {1, 0});
        label->Transform().SetPivot({0.5f, 0});
        label->Transform().SetSizeDelta({0, 52});
        auto* text = label->AddComponent<eng::Text>();
        text->SetFontSize(kCaptionSize);
        text->SetAlignment(eng::Alignment::MiddleCenter);
        text->SetText(Caption(i));
    }

    int frame = 0;
    for (auto _ : state) {
        grid->Child(0)->SetAsLastSibling();  // the grid really moves every card
        ++frame;  // and one caption is new, so it is laid out and rasterised again
        // The child is picked by its place after the move, not by the card it started as. In frame
        // 1, place 1 holds the card made as number 2; it keeps its picture and receives
        // Caption(1).
        grid->Child(size_t(frame % kCards))->GetComponentInChildren<eng::Text>()->SetText(Caption(frame));
        // Runs after both changes and before the frame is drawn, so the new order and the new
        // caption are laid out within the same measured iteration.
        eng::LayoutRebuilder::ForceRebuildLayoutImmediate(grid->Transform());
        engine->RenderFrame();
    }
    state.counters["draws"] = double(renderer.DrawCalls());
    state.counters["rasterised"] = double(engine->Texts().Rasterisations());
}

// The same frame by hand: runs rasterised once (as our text cache does), the grid positions
// worked out every frame, every piece copied with SDL_RenderCopy.
void BM_RawSdlGridFrame(benchmark::State& state) {
    Pictures pictures;
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kCanvasW, kCanvasH, 32, SDL_PIXELFORMAT_RGBA8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    if (!TTF_WasInit()) TTF_Init();
    const auto noto = eng::FontLibrary::DefaultCandidates().front();
    TTF_Font* font = TTF_OpenFontIndex(noto.path.c_str(), kCaptionSize, noto.faceIndex);
    if (!renderer || !font) {
        state.SkipWithError("no software renderer or no font");
        return;
    }
    // Takes over the surface and frees it after the upload. Pass it only surfaces made for the
    // call: the background and the cards belong to pictures, so they are uploaded directly
    // instead.
    auto upload = [&](SDL_Surface* surface) {
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
        SDL_FreeSurface(surface);
        return texture;
    };
    auto run = [&](const std::string& text, SDL_Color color) {
        return upload(TTF_RenderUTF8_Blended(font, text.c_str(), color));
    };
    SDL_Texture* background = SDL_CreateTextureFromSurface(renderer, pictures.background);
    std::vector<SDL_Texture*> cards, icons;
    for (int g = 0; g < kGrades; ++g) {
        cards.push_back(SDL_CreateTextureFromSurface(renderer, pictures.cards[size_t(g)]));
        icons.push_back(upload(MakeIcon(g)));
    }
    // Inside this function the name Caption means this struct and hides the function above. The
    // textures belong to the renderer and go when it is destroyed.
    struct Caption {
        SDL_Texture* name;
        SDL_Texture* number;
        int nameW, numberW, h;
    };
    std::vector<Caption> captions;
    for (int i = 0; i < kCards; ++i) {
        // The colours repeat those of the widget captions: D8DDDE for the name, white for the
        // number. The zeros are filled in by the two queries that follow.
        Caption c{run(kLabels[size_t(i) % kLabels.size()], {0xD8, 0xDD, 0xDE, 255}), run(Number(i), {255, 255, 255, 255}), 0, 0, 0};
        // The height of the name serves for both runs, which come from the same font, so the
        // second query asks only for a width.
        SDL_QueryTexture(c.name, nullptr, nullptr, &c.nameW, &c.h);
        SDL_QueryTexture(c.number, nullptr, nullptr, &c.numberW, nullptr);
        captions.push_back(c);
    }

    int frame = 0;
    for (auto _ : state) {
        ++frame;
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, background, nullptr, nullptr);
        for (int slot = 0; slot < kCards; ++slot) {
            // Reproduces the widget grid, where the first child moves to the end each frame: after
            // one frame place 0 shows card 1 and place 39 shows card 0. Counting up before drawing
            // keeps both variants in step.
            const int i = (slot + frame) % kCards;
            const SDL_Rect cell{20 + (slot % kGridColumns) * (kCellW + kGridGap), 60 + (slot / kGridColumns) * (kCellH + kGridGap),
                                kCellW, kCellH};
            SDL_RenderCopy(renderer, cards[size_t(i % kGrades)], nullptr, &cell);
            const Caption& c = captions[size_t(i)];
            // Name, icon and number are centred as one line. With widths 56, 28 and 30, the 86
            // pixels left over are halved, so the name starts 43 pixels into the cell.
            int x = cell.x + (kCellW - c.nameW - kIconSize - c.numberW) / 2;
            // The caption strip is the lowest 52 pixels of the cell, like the label node of the
            // widget variant. It sits 6 pixels lower than LabelRect would put it.
            const int y = cell.y + kCellH - 52 + (52 - c.h) / 2;
            SDL_Rect name{x, y, c.nameW, c.h};
            SDL_RenderCopy(renderer, c.name, nullptr, &name);
            // Moves x past the name while the rectangle is built, so from here x is the icon's
            // left edge and the number below needs only the icon's width added. The icon is
            // centred on the height of the text.
            SDL_Rect icon{x += c.nameW, y + (c.h - kIconSize) / 2, kIconSize, kIconSize};
            SDL_RenderCopy(renderer, icons[size_t(i % kGrades)], nullptr, &icon);
            SDL_Rect number{x + kIconSize, y, c.numberW, c.h};
            SDL_RenderCopy(renderer, c.number, nullptr, &number);
        }
        SDL_RenderPresent(renderer);
    }

    TTF_CloseFont(font);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

// Each engine variant is registered just before its raw counterpart, so the two times to compare
// appear next to each other in the report.
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSdlFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineUiGridFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSdlGridFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
