/*
 * Vets names by their characters and path segments before any disk access, then lets JoinInside
 * resolve real paths. ParseReference and IsBundleName both build on IsSafeRelative, so a rule
 * added there tightens the other checks too.
 */
#include "engine/assets/AssetPath.h"

#include <algorithm>
#include <filesystem>

namespace eng {
namespace fs = std::filesystem;

bool AssetPath::IsSafeRelative(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    if (path.size() >= 2 && path[1] == ':') return false;  // "C:..."
    for (unsigned char c : path)
        if (c < 0x20 || c == 0x7f || c == '\\') return false;
    size_t start = 0;
    // The <= lets a trailing slash count: for "a/" the second pass starts at 2, the size, finds an
    // empty segment and refuses the path.
    while (start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string_view segment = path.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        start = end + 1;
    }
    return true;
}

bool AssetPath::IsBundleName(std::string_view name) {
    return IsSafeRelative(name) && name.find('.') == std::string_view::npos && name.find(':') == std::string_view::npos;
}

std::optional<std::string> AssetPath::JoinInside(const std::string& folder, std::string_view relative) {
    if (!IsSafeRelative(relative)) return std::nullopt;
    std::error_code ec;
    const fs::path root = fs::weakly_canonical(fs::path(folder), ec);
    if (ec) return std::nullopt;
    const fs::path joined = fs::weakly_canonical(root / fs::path(relative), ec);
    if (ec) return std::nullopt;
    // Compares whole path components, so with root "/data" a link that resolves to "/database/x"
    // is refused, though the text shares a prefix.
    const auto [rootEnd, unused] = std::mismatch(root.begin(), root.end(), joined.begin(), joined.end());
    if (rootEnd != root.end()) return std::nullopt;
    return joined.string();
}

std::optional<AssetPath::Reference> AssetPath::ParseReference(std::string_view text) {
    // "a:b:c" splits into "a:b" and "c", and IsBundleName then refuses the colon in "a:b".
    const size_t colon = text.rfind(':');
    if (colon == std::string_view::npos) return std::nullopt;
    Reference ref{std::string(text.substr(0, colon)), std::string(text.substr(colon + 1))};
    if (!IsBundleName(ref.bundle) || !IsSafeRelative(ref.asset) || ref.asset.find(':') != std::string::npos)
        return std::nullopt;
    return ref;
}

}  // namespace eng
