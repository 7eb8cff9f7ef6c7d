/*
 * Reads and checks all the sources in memory before it touches the output. The bundle list creates
 * the empty writers, the roots fill them, and the scan of the JSON entries then both checks
 * references and gathers the dependencies the manifest needs. The writing steps record a hash for
 * each file they ship, from which the version file is made last. Problems are collected in one
 * list rather than stopping at the first, so one run can report many.
 */
#include "tools/packer/AssetPacker.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <functional>

#include "engine/assets/AssetPath.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/BundleManifest.h"
#include "tools/packer/ContentHash.h"

namespace fs = std::filesystem;

namespace {

std::vector<uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string Trim(const std::string& line) {
    // The carriage return is cut as well, so a list with Windows line ends reads the same.
    const size_t begin = line.find_first_not_of(" \t\r");
    if (begin == std::string::npos) return "";
    return line.substr(begin, line.find_last_not_of(" \t\r") - begin + 1);
}

// The asset name of an entry: its file name up to the first '.'.
std::string AssetName(const std::string& entry) { return entry.substr(0, entry.find('.')); }

// Matches anywhere in the key and in either case, as in "idleSprite" or "sprites".
bool IsSpriteKey(std::string key) {
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    return key.find("sprite") != std::string::npos;
}

}  // namespace

bool AssetPacker::Run() {
    if (!ReadBundleList()) return false;
    for (const fs::path& root : inputs_.bundleRoots) CollectEntries(root);
    // References may point into a bundle filled from a later root, so the scan has to wait until
    // every root is collected.
    ScanReferences();
    if (!errors_.empty()) return false;
    std::error_code ec;
    // Clears the previous build's folders, so that bundles and tables since removed from the
    // sources do not linger.
    fs::remove_all(inputs_.output / "AB", ec);
    fs::remove_all(inputs_.output / "res", ec);
    fs::create_directories(inputs_.output / "Resources", ec);
    WriteBundles();
    WriteTables();
    WriteFiles();
    // Needs the hashes recorded by the three writers above, so it must stay last.
    if (errors_.empty()) WriteVersionFile();
    return errors_.empty();
}

bool AssetPacker::ReadBundleList() {
    std::ifstream in(inputs_.bundleList);
    if (!in) {
        Fail("cannot read the bundle list " + inputs_.bundleList.string());
        return false;
    }
    for (std::string line; std::getline(in, line);) {
        line = Trim(line.substr(0, line.find('#')));
        if (line.empty()) continue;
        // The manifest's own bundle name is reserved. A bad name does not end the loop, so the
        // other lines are checked too.
        if (!eng::AssetPath::IsBundleName(line) || line == eng::AssetStore::kManifestBundle)
            Fail(inputs_.bundleList.string() + ": \"" + line + "\" is not a bundle name");
        bundleNames_.push_back(line);
        // Creates an empty writer, so a listed bundle without files is still written and named in
        // the manifest. A repeated name changes nothing here.
        bundles_[line];
    }
    return errors_.empty();
}

void AssetPacker::CollectEntries(const fs::path& root) {
    std::error_code ec;
    if (!fs::is_directory(root, ec)) return;
    for (const auto& item : fs::recursive_directory_iterator(root)) {
        if (!item.is_regular_file() || item.path().filename().string().starts_with(".")) continue;
        const fs::path relative = item.path().lexically_relative(root);
        // The whole folder path below the root is the bundle name: "ui/icons/ok.png" is the entry
        // "ok.png" of "ui/icons". A file lying directly in the root has an empty bundle name and
        // is refused.
        const std::string bundle = relative.parent_path().generic_string();
        const std::string entry = relative.filename().string();
        auto writer = bundles_.find(bundle);
        if (writer == bundles_.end()) {
            Fail(item.path().string() + " is not in a bundle folder (see the bundle list)");
            continue;
        }
        // Several roots may add to one bundle, but not with the same file name.
        if (writer->second.Entries().count(entry)) {
            Fail(item.path().string() + ": the bundle " + bundle + " already has an entry " + entry);
            continue;
        }
        if (!writer->second.Add(entry, ReadBytes(item.path()))) Fail(item.path().string() + ": bad entry name");
    }
}

// Compares names without extensions, so any kind of entry will do. A sprite side file does not
// count, since it only accompanies an asset.
bool AssetPacker::HasAsset(const std::string& bundle, const std::string& asset) const {
    const auto found = bundles_.find(bundle);
    if (found == bundles_.end()) return false;
    for (const auto& [entry, bytes] : found->second.Entries())
        if (AssetName(entry) == asset && !entry.ends_with(eng::kSpriteSideExtension)) return true;
    return false;
}

void AssetPacker::CheckReference(const std::string& owner, const std::string& entry, const std::string& key,
                                 const std::string& text) {
    const auto ref = eng::AssetPath::ParseReference(text);
    const bool known = ref && bundles_.count(ref->bundle);
    if (known && HasAsset(ref->bundle, ref->asset)) {
        // A bundle is never listed as its own dependency.
        if (ref->bundle != owner) dependencies_[owner].insert(ref->bundle);
        return;
    }
    // A sprite property must name an existing picture; elsewhere only names of known bundles count.
    if (IsSpriteKey(key) ? !text.empty() : known)
        Fail(owner + "/" + entry + ": \"" + key + "\" refers to \"" + text + "\", which no bundle holds");
}

void AssetPacker::ScanReferences() {
    for (const auto& [name, writer] : bundles_) {
        for (const auto& [entryName, bytes] : writer.Entries()) {
            // Plain names for the walk below to capture: clang 14 captures no structured binding.
            const std::string& bundle = name;
            const std::string& entry = entryName;
            if (!entry.ends_with(".json") || entry.ends_with(eng::kSpriteSideExtension)) continue;
            // The last argument turns exceptions off; bad JSON comes back as a discarded value.
            const auto doc = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
            if (doc.is_discarded()) {
                Fail(bundle + "/" + entry + " is not JSON");
                continue;
            }
            // A std::function, because the lambda must call itself by name. Array elements keep
            // the key of their array, so each string in "sprites": [...] is checked as a sprite,
            // while a nested object's values go by their own keys.
            std::function<void(const nlohmann::json&, const std::string&)> walk = [&](const nlohmann::json& node,
                                                                                    const std::string& key) {
                if (node.is_string()) CheckReference(bundle, entry, key, node.get<std::string>());
                if (node.is_object())
                    for (const auto& [k, v] : node.items()) walk(v, k);
                if (node.is_array())
                    for (const auto& v : node) walk(v, key);
            };
            walk(doc, "");
        }
    }
}

void AssetPacker::WriteFile(const std::string& relative, const std::vector<uint8_t>& bytes) {
    const fs::path path = inputs_.output / relative;
    std::error_code ec;
    // The error code is not looked at, because a missing folder makes the write below fail and be
    // reported.
    fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) Fail("cannot write " + path.string());
    // Writing the same relative path again replaces both the file and its hash.
    shipped_[relative] = ContentHash(bytes);
}

void AssetPacker::WriteBundles() {
    eng::BundleManifest manifest;
    for (const auto& [bundle, writer] : bundles_) {
        std::vector<std::string> deps;
        // These are the direct references only, not those of the bundles referred to. The set
        // keeps them sorted, so the manifest does not depend on the scan order.
        for (const std::string& dep : dependencies_[bundle]) deps.push_back(dep + std::string(eng::BundleManifest::kExtension));
        manifest.Add(bundle + std::string(eng::BundleManifest::kExtension), deps);
    }
    eng::BundleWriter manifestBundle;
    manifestBundle.Add(eng::AssetStore::kManifestEntry, manifest.ToJson());

    auto write = [&](const std::string& relative, const eng::BundleWriter& writer) {
        const fs::path path = inputs_.output / relative;
        std::error_code ec;
        fs::create_directories(path.parent_path(), ec);
        std::string error;
        if (!writer.Write(path.string(), &error)) return Fail(error);
        // The writer makes the file itself, so the bytes are read back from disk to be hashed.
        shipped_[relative] = ContentHash(ReadBytes(path));
    };
    // The manifest bundle goes out under its bare name, the others with the bundle extension.
    write(std::string("AB/") + eng::AssetStore::kManifestBundle, manifestBundle);
    for (const auto& [bundle, writer] : bundles_) write("AB/" + bundle + std::string(eng::BundleManifest::kExtension), writer);
}

void AssetPacker::WriteTables() {
    std::error_code ec;
    // A missing table folder is no error; its tables are simply not shipped.
    if (inputs_.tables.empty() || !fs::is_directory(inputs_.tables, ec)) return;
    for (const auto& item : fs::directory_iterator(inputs_.tables)) {
        if (!item.is_regular_file() || item.path().extension() != ".json") continue;
        WriteFile("res/DataTable/" + item.path().filename().string(), ReadBytes(item.path()));
    }
}

void AssetPacker::WriteFiles() {
    for (const auto& [source, destination] : inputs_.files) {
        std::error_code ec;
        const fs::path relative(destination);
        // Any ".." is refused, even in "a/../b", which would stay inside the folder.
        if (relative.empty() || relative.is_absolute() ||
            std::any_of(relative.begin(), relative.end(), [](const fs::path& part) { return part == ".."; })) {
            Fail("a shipped file must go to a path inside the asset folder, not " + destination);
            continue;
        }
        if (!fs::is_regular_file(source, ec)) {
            Fail("cannot read the shipped file " + source.string());
            continue;
        }
        WriteFile(destination, ReadBytes(source));
    }
}

void AssetPacker::WriteVersionFile() {
    std::string text;
    // The map is sorted by path, so the same files give the same text whatever order they were
    // written in.
    for (const auto& [relative, hash] : shipped_) text += relative + ":" + hash + "\n";
    std::ofstream out(inputs_.output / "theVersion.txt", std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush()) Fail("cannot write theVersion.txt");
}
