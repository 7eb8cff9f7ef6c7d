/*
 * Opens the first usable font file and hands out faces of it by pixel size. Open picks the file
 * and keeps a probe face; Get then opens further sizes of that same file on demand, and the
 * measuring methods go through Get. The library owns every face, so callers must not close them,
 * and pointers from Get die with the next Open or the destructor.
 */
#include "engine/render/FontLibrary.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace eng {
namespace {

constexpr int kProbeSize = 32;

bool EnsureTtf(std::string* error) {
    // TTF_Init counts its calls, so it is skipped when the library already runs.
    if (TTF_WasInit() || TTF_Init() == 0) return true;
    if (error) *error = std::string("cannot start the font library: ") + TTF_GetError();
    return false;
}

}  // namespace

std::vector<FontLibrary::FontFile> FontLibrary::DefaultCandidates() {
    return {{"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 2},
            {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 0}};
}

FontLibrary::FontLibrary() : FontLibrary(DefaultCandidates()) {}

FontLibrary::FontLibrary(std::vector<FontFile> candidates) : candidates_(std::move(candidates)) {}

FontLibrary::~FontLibrary() { CloseAll(); }

void FontLibrary::CloseAll() {
    // The probe face is also in this map, so it is closed here once and needs only its pointer
    // reset.
    for (auto& [size, font] : bySize_) TTF_CloseFont(font);
    bySize_.clear();
    probe_ = nullptr;
}

bool FontLibrary::Open(const std::optional<std::string>& configuredPath, std::string* error) {
    // Happens before anything is tried, so a failed Open leaves no font open, not the previous
    // one.
    CloseAll();
    if (!EnsureTtf(error)) return false;
    const bool configured = configuredPath && !configuredPath->empty();
    const std::vector<FontFile> tried = configured ? std::vector<FontFile>{{*configuredPath, 0}} : candidates_;
    std::string failures;
    for (const FontFile& file : tried) {
        if (TTF_Font* font = TTF_OpenFontIndex(file.path.c_str(), kProbeSize, file.faceIndex)) {
            opened_ = file;
            probe_ = font;
            // Shares the probe face with Get, which returns it for size 32 without opening the
            // file again.
            bySize_[kProbeSize] = font;
            return true;
        }
        failures += (failures.empty() ? "" : "; ") + file.path + " (" + TTF_GetError() + ")";
    }
    if (error) *error = "no usable font: tried " + (failures.empty() ? std::string("no path") : failures);
    return false;
}

TTF_Font* FontLibrary::Get(int pixelSize) {
    if (!probe_) return nullptr;
    // Zero and negative sizes become 1 and share that cache entry.
    pixelSize = std::max(1, pixelSize);
    auto found = bySize_.find(pixelSize);
    if (found != bySize_.end()) return found->second;
    TTF_Font* font = TTF_OpenFontIndex(opened_.path.c_str(), pixelSize, opened_.faceIndex);
    // A failure is not cached, so the next call for this size tries again.
    if (!font) {
        Log::Error("cannot open the font {} at size {}: {}", opened_.path, pixelSize, TTF_GetError());
        return nullptr;
    }
    bySize_[pixelSize] = font;
    return font;
}

bool FontLibrary::HasGlyph(char32_t codePoint) const {
    // Any size can answer, since the glyphs a face provides do not depend on its pixel size.
    return probe_ && TTF_GlyphIsProvided32(probe_, static_cast<Uint32>(codePoint)) != 0;
}

int FontLibrary::MeasureWidth(std::string_view utf8, int pixelSize) {
    TTF_Font* font = utf8.empty() ? nullptr : Get(pixelSize);
    int width = 0;
    // The copy supplies the terminating zero that SDL_ttf needs and a string_view does not
    // promise.
    if (font && TTF_SizeUTF8(font, std::string(utf8).c_str(), &width, nullptr) != 0) width = 0;
    return width;
}

int FontLibrary::LineHeight(int pixelSize) {
    TTF_Font* font = Get(pixelSize);
    return font ? TTF_FontLineSkip(font) : 0;
}

int FontLibrary::Height(int pixelSize) {
    TTF_Font* font = Get(pixelSize);
    return font ? TTF_FontHeight(font) : 0;
}

}  // namespace eng
