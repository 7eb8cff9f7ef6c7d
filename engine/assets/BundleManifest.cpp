#include "engine/assets/BundleManifest.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <set>

#include "engine/assets/AssetPath.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

bool IsManifestName(const std::string& name) {
    return name.size() > BundleManifest::kExtension.size() && name.ends_with(BundleManifest::kExtension) &&
           AssetPath::IsBundleName(std::string_view(name).substr(0, name.size() - BundleManifest::kExtension.size()));
}

// The reason the manifest is refused, or empty when it holds together.
std::string Check(const nlohmann::json& doc) {
    if (!doc.is_object() || !doc.contains("bundles") || !doc["bundles"].is_object()) return "no \"bundles\" object";
    for (const auto& [name, deps] : doc["bundles"].items()) {
        if (!IsManifestName(name)) return "bad bundle name \"" + name + "\"";
        if (!deps.is_array()) return "the dependencies of " + name + " are not a list";
        for (const auto& dep : deps) {
            if (!dep.is_string() || !doc["bundles"].contains(dep.get<std::string>()))
                return "the bundle " + name + " depends on " + dep.dump() + ", which is not listed";
        }
    }
    return "";
}

}  // namespace

std::optional<BundleManifest> BundleManifest::Parse(std::string_view json, const std::string& source) {
    const auto doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded()) {
        Log::Error("the bundle manifest {} does not read: not JSON", source);
        return std::nullopt;
    }
    if (const std::string problem = Check(doc); !problem.empty()) {
        Log::Error("the bundle manifest {} does not read: {}", source, problem);
        return std::nullopt;
    }
    BundleManifest manifest;
    for (const auto& [name, deps] : doc["bundles"].items()) manifest.Add(name, deps.get<std::vector<std::string>>());
    return manifest;
}

std::string BundleManifest::ToJson() const {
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
    static const std::vector<std::string> none;
    const auto found = direct_.find(bundle);
    return found == direct_.end() ? none : found->second;
}

std::vector<std::string> BundleManifest::AllDependencies(const std::string& bundle) const {
    std::vector<std::string> order;
    std::set<std::string> seen{bundle};
    std::function<void(const std::string&)> visit = [&](const std::string& name) {
        for (const std::string& dep : DirectDependencies(name)) {
            if (!seen.insert(dep).second) continue;
            visit(dep);
            order.push_back(dep);
        }
    };
    visit(bundle);
    return order;
}

}  // namespace eng
