/*
 * Opens a zip archive read-only, maps each accepted entry name to its archive index once, and then
 * answers lookups and reads from that map. The map does not change after Open returns, so
 * searching it needs no lock. The mutex guards the libzip handle, whose state and last error are
 * shared by concurrent reads. The handle stays open until the destructor runs.
 */
#include "engine/assets/Bundle.h"

#include <zip.h>

#include "engine/assets/AssetPath.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

std::string ZipErrorText(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

}  // namespace

std::shared_ptr<Bundle> Bundle::Open(const std::string& path, std::string name) {
    int code = 0;
    // With ZIP_CHECKCONS, libzip makes extra consistency checks and refuses an archive that fails
    // them. No handle exists after a failure, so the reason comes from `code`.
    zip* archive = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!archive) {
        Log::Error("the bundle {} does not read: {}", path, ZipErrorText(code));
        return nullptr;
    }
    // std::make_shared cannot reach the private constructor, hence the plain new.
    std::shared_ptr<Bundle> bundle(new Bundle(archive, path, std::move(name)));
    bundle->IndexEntries();
    return bundle;
}

Bundle::Bundle(zip* archive, std::string path, std::string name)
    : archive_(archive), path_(std::move(path)), name_(std::move(name)) {}

// Nothing is ever changed in the archive, so it is released without a write. Open builds no Bundle
// around a null handle.
Bundle::~Bundle() { zip_discard(archive_); }

void Bundle::IndexEntries() {
    const zip_int64_t count = zip_get_num_entries(archive_, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* raw = zip_get_name(archive_, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        if (!raw) continue;
        const std::string entry = raw;
        if (!entry.empty() && entry.back() == '/') continue;  // a folder record
        if (!AssetPath::IsSafeRelative(entry)) {
            Log::Error("the bundle {} holds the entry name \"{}\", which is absolute or leaves the bundle; it is ignored",
                       path_, entry);
            continue;
        }
        // emplace leaves an existing key alone, so of two records with one name the lower index is
        // kept.
        entries_.emplace(entry, static_cast<uint64_t>(i));
    }
}

std::vector<std::string> Bundle::Entries() const {
    std::vector<std::string> names;
    names.reserve(entries_.size());
    for (const auto& [entry, index] : entries_) names.push_back(entry);
    return names;
}

std::optional<std::vector<uint8_t>> Bundle::Read(std::string_view entry) const {
    const auto found = entries_.find(entry);
    if (found == entries_.end()) return std::nullopt;
    std::lock_guard lock(mutex_);
    zip_stat_t stat;
    if (zip_stat_index(archive_, found->second, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) {
        Log::Error("the entry {} of the bundle {} does not read: {}", entry, path_, zip_strerror(archive_));
        return std::nullopt;
    }
    // This comes before the buffer is allocated, so an oversized entry costs no memory. Exactly
    // 67108864 bytes still passes.
    if (stat.size > kMaxEntryBytes) {
        Log::Error("the entry {} of the bundle {} is too large ({} bytes)", entry, path_, stat.size);
        return std::nullopt;
    }
    zip_file_t* file = zip_fopen_index(archive_, found->second, 0);
    if (!file) {
        Log::Error("the entry {} of the bundle {} does not read: {}", entry, path_, zip_strerror(archive_));
        return std::nullopt;
    }
    std::vector<uint8_t> bytes(stat.size);
    zip_int64_t total = 0;
    // zip_fread may deliver less than asked, so the loop goes on until the stated size is reached.
    // An empty entry skips it.
    while (total < static_cast<zip_int64_t>(bytes.size())) {
        const zip_int64_t got = zip_fread(file, bytes.data() + total, bytes.size() - total);
        if (got <= 0) break;
        total += got;
    }
    // Reading one byte more lets libzip check the checksum at the end of the entry.
    char extra;
    // A result of 1 would mean that the data runs past the stated size, which is refused too.
    const bool complete = total == static_cast<zip_int64_t>(bytes.size()) && zip_fread(file, &extra, 1) == 0;
    // The text belongs to `file`, so it is copied before zip_fclose.
    const std::string error = complete ? "" : zip_file_strerror(file);
    zip_fclose(file);
    if (!complete) {
        Log::Error("the entry {} of the bundle {} does not read: {}", entry, path_, error);
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::string> Bundle::ReadText(std::string_view entry) const {
    auto bytes = Read(entry);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

}  // namespace eng
