#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// Checks on names that come from bundles, manifests and templates before they are used as
// an entry name or joined to a folder.
class AssetPath {
public:
    // A relative path with '/' separators: not empty, not absolute, no backslash, no drive
    // letter, no empty, "." or ".." segment and no control character.
    static bool IsSafeRelative(std::string_view path);
    // A bundle name such as "pic/ui/commonui": a safe relative path without any '.'.
    static bool IsBundleName(std::string_view name);
    // Joins a safe relative path to a folder and checks that the result (symbolic links
    // resolved) stays inside the folder; nullopt otherwise.
    static std::optional<std::string> JoinInside(const std::string& folder, std::string_view relative);

    // A sprite reference "bundle:asset".
    struct Reference {
        std::string bundle;
        std::string asset;
    };
    // Splits at the last ':'; nullopt unless both sides are well-formed names.
    static std::optional<Reference> ParseReference(std::string_view text);
};

}  // namespace eng
