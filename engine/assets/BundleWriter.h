#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace eng {

// Builds a bundle file: entries are written in name order with a fixed time stamp, so the
// same content always gives the same bytes. Pictures and sounds that are already compressed
// are stored, everything else is deflated.
class BundleWriter {
public:
    // False (and nothing added) for an entry name that is not a safe relative path.
    bool Add(const std::string& entry, std::vector<uint8_t> bytes);
    bool Add(const std::string& entry, const std::string& text);
    bool Empty() const { return entries_.empty(); }
    const std::map<std::string, std::vector<uint8_t>>& Entries() const { return entries_; }

    // Writes the zip file (through a temporary file); false with the reason in `error`.
    bool Write(const std::string& path, std::string* error) const;

private:
    std::map<std::string, std::vector<uint8_t>> entries_;
};

}  // namespace eng
