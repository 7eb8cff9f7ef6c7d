#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Every bundle (named with ".ab") and the bundles it depends on directly. Stored as JSON:
//   {"bundles": {"pic/ui/mainui.ab": ["pic/ui/commonui.ab"], "pic/ui/commonui.ab": []}}
class BundleManifest {
public:
    static constexpr std::string_view kExtension = ".ab";

    // Parses and checks the JSON; nullopt and one error line naming `source` when it does not
    // read, names a bundle badly, or lists a dependency that is not itself listed.
    static std::optional<BundleManifest> Parse(std::string_view json, const std::string& source);
    std::string ToJson() const;

    // Adds (or replaces) a bundle; names with ".ab".
    void Add(const std::string& bundle, std::vector<std::string> dependencies);
    bool Contains(const std::string& bundle) const { return direct_.count(bundle) > 0; }
    std::vector<std::string> Bundles() const;
    const std::vector<std::string>& DirectDependencies(const std::string& bundle) const;
    // Direct and indirect dependencies, each once, deepest first (a bundle comes after the
    // ones it needs); the bundle itself is never listed, even in a cycle.
    std::vector<std::string> AllDependencies(const std::string& bundle) const;

private:
    std::map<std::string, std::vector<std::string>> direct_;
};

}  // namespace eng
