#pragma once
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/BundleWriter.h"

// Builds the read-only asset folder: every bundle with its entries, the manifest bundle "AB"
// (dependencies taken from the "bundle:asset" references in the JSON assets), the tables under
// res/DataTable/, single files shipped as they are (the default online record) and
// theVersion.txt listing each shipped file with its hash.
class AssetPacker {
public:
    struct Inputs {
        std::filesystem::path bundleList;   // one bundle name a line, '#' starts a comment
        std::vector<std::filesystem::path> bundleRoots;  // folders holding <bundle>/<entry>
        std::filesystem::path tables;       // the configuration tables (*.json), may be absent
        std::vector<std::pair<std::filesystem::path, std::string>> files;  // shipped as they are: source, destination
        std::filesystem::path output;
    };

    explicit AssetPacker(Inputs inputs) : inputs_(std::move(inputs)) {}
    // Everything or nothing: false with every problem found in Errors().
    bool Run();
    const std::vector<std::string>& Errors() const { return errors_; }

private:
    bool ReadBundleList();
    void CollectEntries(const std::filesystem::path& root);
    void ScanReferences();
    void CheckReference(const std::string& owner, const std::string& entry, const std::string& key, const std::string& text);
    bool HasAsset(const std::string& bundle, const std::string& asset) const;
    void WriteFile(const std::string& relative, const std::vector<uint8_t>& bytes);
    void WriteBundles();
    void WriteTables();
    void WriteFiles();
    void WriteVersionFile();
    void Fail(std::string message) { errors_.push_back(std::move(message)); }

    Inputs inputs_;
    std::vector<std::string> bundleNames_;
    std::map<std::string, eng::BundleWriter> bundles_;
    std::map<std::string, std::set<std::string>> dependencies_;
    std::map<std::string, std::string> shipped_;  // relative path -> hash, for theVersion.txt
    std::vector<std::string> errors_;
};
