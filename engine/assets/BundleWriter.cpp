/*
 * Collects entries in memory and writes them out as one zip file. Both Add overloads end in the
 * same name check and the same sorted map, where a repeated name replaces the earlier bytes. Write
 * takes a separate route for an empty map, and otherwise hands the entries to libzip, which
 * produces the file only in zip_close.
 */
#include "engine/assets/BundleWriter.h"

#include <zip.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/AssetPath.h"

namespace eng {
namespace {

constexpr time_t kEntryTime = 1577836800;  // 2020-01-01, any fixed moment will do

bool IsPacked(const std::string& entry) { return entry.ends_with(".png") || entry.ends_with(".ogg"); }

// libzip writes no file for an archive without entries; an empty bundle is just the
// end-of-central-directory record.
bool WriteEmptyZip(const std::string& path, std::string* error) {
    // The 18 bytes not listed are zero by the rules of initialisation.
    static const char kEndRecord[22] = {'P', 'K', 5, 6};
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(kEndRecord, sizeof kEndRecord);
    // Stream errors stick, so this one test also catches a failed open or write.
    if (out.flush()) return true;
    *error = "cannot write " + path;
    return false;
}

}  // namespace

bool BundleWriter::Add(const std::string& entry, std::vector<uint8_t> bytes) {
    if (!AssetPath::IsSafeRelative(entry)) return false;
    entries_[entry] = std::move(bytes);
    return true;
}

bool BundleWriter::Add(const std::string& entry, const std::string& text) {
    return Add(entry, std::vector<uint8_t>(text.begin(), text.end()));
}

bool BundleWriter::Write(const std::string& path, std::string* error) const {
    std::error_code ec;
    std::filesystem::remove(path, ec);
    if (entries_.empty()) return WriteEmptyZip(path, error);
    int code = 0;
    zip* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive) {
        zip_error_t e;
        zip_error_init_with_code(&e, code);
        *error = "cannot create " + path + ": " + zip_error_strerror(&e);
        zip_error_fini(&e);
        return false;
    }
    for (const auto& [entry, bytes] : entries_) {
        // The last argument, 0, leaves the buffer with the map; libzip reads it during zip_close,
        // so entries_ must stay unchanged until then.
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        const zip_int64_t index = source ? zip_file_add(archive, entry.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            // The archive takes over the source only when zip_file_add succeeds; before that it
            // must be freed here.
            if (source) zip_source_free(source);
            *error = "cannot add " + entry + " to " + path + ": " + zip_strerror(archive);
            zip_discard(archive);
            return false;
        }
        const auto at = static_cast<zip_uint64_t>(index);
        zip_set_file_compression(archive, at, IsPacked(entry) ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 9);
        zip_file_set_mtime(archive, at, kEntryTime, 0);
    }
    if (zip_close(archive) != 0) {
        *error = "cannot write " + path + ": " + zip_strerror(archive);
        // A failed zip_close leaves the archive open, so it is discarded, after its error text has
        // been taken.
        zip_discard(archive);
        return false;
    }
    return true;
}

}  // namespace eng
