#pragma once
#include <SDL2/SDL_ttf.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Finds and opens the CJK font, and keeps one opened face per pixel size.
class FontLibrary {
public:
    struct FontFile {
        std::string path;
        long faceIndex = 0;
    };

    // Noto Sans CJK SC (face 2 of the Noto collection), then WQY Micro Hei.
    static std::vector<FontFile> DefaultCandidates();

    FontLibrary();
    // Tries these files in order instead of the default ones.
    explicit FontLibrary(std::vector<FontFile> candidates);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // A configured path (face 0) is the only one tried; otherwise (none, or an empty one) the
    // candidates in order.
    // False, with an error naming every path tried, when none opens.
    bool Open(const std::optional<std::string>& configuredPath, std::string* error);
    bool IsOpen() const { return probe_ != nullptr; }

    // The face at this pixel size (opened once, then cached); null before a successful Open.
    TTF_Font* Get(int pixelSize);
    bool HasGlyph(char32_t codePoint) const;
    // Width in pixels of a single line of text; 0 for empty text or when no font is open.
    int MeasureWidth(std::string_view utf8, int pixelSize);
    // Distance between the baselines of two lines.
    int LineHeight(int pixelSize);
    // Height of one rendered line (ascent plus descent).
    int Height(int pixelSize);
    const std::string& Path() const { return opened_.path; }

private:
    void CloseAll();

    std::vector<FontFile> candidates_;
    FontFile opened_;
    TTF_Font* probe_ = nullptr;  // the first face opened, answering glyph questions
    std::map<int, TTF_Font*> bySize_;
};

}  // namespace eng
