#pragma once
#include <filesystem>
#include <string>

// Renders an SVG document to a PNG file with librsvg and cairo, at the document's own size.
class SvgRenderer {
public:
    static bool RenderToPng(const std::string& svg, const std::filesystem::path& png, std::string* error);
};
