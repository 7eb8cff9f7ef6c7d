#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct zip;

namespace eng {

// One opened bundle: a zip file whose entries are read by name. Entry names that are
// absolute or climb out with ".." are rejected when the bundle opens and never read.
// Reads may come from any thread (they are serialised).
class Bundle {
public:
    // The largest entry a bundle may hold; anything bigger is refused as damaged.
    static constexpr uint64_t kMaxEntryBytes = 64ull << 20;

    // Opens the zip file at `path`; null and one error line naming the file on failure.
    static std::shared_ptr<Bundle> Open(const std::string& path, std::string name);
    ~Bundle();
    Bundle(const Bundle&) = delete;
    Bundle& operator=(const Bundle&) = delete;

    const std::string& Name() const { return name_; }
    const std::string& Path() const { return path_; }
    bool Has(std::string_view entry) const { return entries_.find(entry) != entries_.end(); }
    std::vector<std::string> Entries() const;

    // The entry's bytes; nullopt when it is missing (quietly) or does not read (one error line).
    std::optional<std::vector<uint8_t>> Read(std::string_view entry) const;
    std::optional<std::string> ReadText(std::string_view entry) const;

private:
    Bundle(zip* archive, std::string path, std::string name);
    void IndexEntries();

    zip* archive_;
    std::string path_;
    std::string name_;
    std::map<std::string, uint64_t, std::less<>> entries_;  // name -> index in the archive
    mutable std::mutex mutex_;
};

}  // namespace eng
