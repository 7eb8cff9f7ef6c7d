/*
 * Reads, checks and writes the table of direct bundle dependencies, and works out load orders from
 * it. Parse runs Check over the whole document before it fills a manifest, so the conversions that
 * follow meet only the types they expect. Add makes no such check, and a name without an entry
 * simply counts as having no dependencies.
 */
#include "engine/assets/BundleManifest.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>

#include "engine/assets/AssetPath.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

// The size must exceed the extension's, so a bare ".ab" is refused before the rest is checked as a
// bundle name.
bool IsManifestName(const std::string& name) {
    return name.size() > BundleManifest::kExtension.size() && name.ends_with(BundleManifest::kExtension) &&
           AssetPath::IsBundleName(std::string_view(name).substr(0, name.size() - BundleManifest::kExtension.size()));
}

// The reason the manifest is refused, or empty when it holds together.
std::string Check(const nlohmann::json& doc) {
    if (!doc.is_object() || !doc.contains("bundles") || !doc["bundles"].is_object()) return "no \"bundles\" object";
    for (const auto& [name, deps] : doc["bundles"].items()) {
        if (!IsManifestName(name)) return "bad bundle name \"" + Log::Excerpt(name) + "\"";
        if (!deps.is_array()) return "the dependencies of " + name + " are not a list";
        for (const auto& dep : deps) {
            // The type test must come first, because get<std::string>() throws on anything else.
            // The lookup covers the whole object, so a bundle may be listed after those that
            // depend on it.
            if (!dep.is_string() || !doc["bundles"].contains(dep.get<std::string>()))
                return "the bundle " + name + " depends on " + Log::Excerpt(dep.dump()) + ", which is not listed";
        }
    }
    return "";
}

}  // namespace

std::optional<BundleManifest> BundleManifest::Parse(std::string_view json, const std::string& source) {
    std::string why;
    const auto doc = JsonReader::Parse(json, &why);
    if (!doc) {
        Log::Error("the bundle manifest {} does not read: {}", source, why);
        return std::nullopt;
    }
    if (const std::string problem = Check(*doc); !problem.empty()) {
        Log::Error("the bundle manifest {} does not read: {}", source, problem);
        return std::nullopt;
    }
    BundleManifest manifest;
    for (const auto& [name, deps] : (*doc)["bundles"].items()) manifest.Add(name, deps.get<std::vector<std::string>>());
    return manifest;
}

std::string BundleManifest::ToJson() const {
    // Starting from an explicit object makes an empty manifest write {} and not null, which Check
    // would refuse.
    nlohmann::json bundles = nlohmann::json::object();
    for (const auto& [name, deps] : direct_) bundles[name] = deps;
    return nlohmann::json{{"bundles", bundles}}.dump(1);
}

void BundleManifest::Add(const std::string& bundle, std::vector<std::string> dependencies) {
    direct_[bundle] = std::move(dependencies);
}

std::vector<std::string> BundleManifest::Bundles() const {
    std::vector<std::string> names;
    for (const auto& [name, deps] : direct_) names.push_back(name);
    return names;
}

const std::vector<std::string>& BundleManifest::DirectDependencies(const std::string& bundle) const {
    // The function returns a reference, so the empty list has to outlive the call.
    static const std::vector<std::string> none;
    const auto found = direct_.find(bundle);
    return found == direct_.end() ? none : found->second;
}

// Depth-first: a bundle is appended once its own list is used up. With a: [b, c] and b: [c], the
// walk goes a, b, c and gives c, b; when a reaches c, it is already seen. With a: [b] and b: [a],
// the result for a is just b, and the cycle is reported.
std::vector<std::string> BundleManifest::AllDependencies(const std::string& bundle) const {
    // A walk with its own stack: a chain of any length ends, and a visited set ends a cycle.
    struct Step {
        const std::string* name;
        size_t next = 0;  // the next of its dependencies to look at
    };
    std::vector<std::string> order;
    std::set<std::string> seen{bundle}, onPath{bundle};
    std::vector<Step> path{{&bundle}};
    const std::string* cycle = nullptr;
    while (!path.empty()) {
        // This reference dies when `path` grows or shrinks, so `next` is advanced before the push
        // and the name is used before the pop.
        Step& step = path.back();
        const std::vector<std::string>& deps = DirectDependencies(*step.name);
        if (step.next == deps.size()) {
            onPath.erase(*step.name);
            if (path.size() > 1) order.push_back(*step.name);  // after everything it needs
            path.pop_back();
            continue;
        }
        const std::string& dep = deps[step.next++];
        if (seen.insert(dep).second) {
            onPath.insert(dep);
            path.push_back({&dep});
        } else if (!cycle && onPath.count(dep)) {
            // Seen but no longer on the path is an ordinary shared dependency; still on the path
            // means a cycle. The first one found is kept, so one line is logged.
            cycle = &dep;
        }
    }
    if (cycle) Log::Error("the dependencies of the bundle {} run in a cycle through {}; each is loaded once", bundle, *cycle);
    return order;
}

}  // namespace eng
