/*
 * Writes a fixed 44-byte header and then the samples, all numbers through Put, which emits the low
 * byte first whatever the machine's byte order.
 */
#include "tools/artgen/WavFile.h"

#include <fstream>

namespace {

void Put(std::ofstream& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

}  // namespace

bool WavFile::Write(const std::filesystem::path& path, const std::vector<int16_t>& samples, int sampleRate) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36.
    Put(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    Put(out, 16, 4);               // format chunk size
    Put(out, 1, 2);                // PCM
    Put(out, 1, 2);                // mono
    Put(out, static_cast<uint32_t>(sampleRate), 4);
    Put(out, static_cast<uint32_t>(sampleRate * 2), 4);  // bytes per second
    Put(out, 2, 2);                // block align
    Put(out, 16, 2);               // bits per sample
    out.write("data", 4);
    Put(out, dataBytes, 4);
    for (int16_t s : samples) Put(out, static_cast<uint16_t>(s), 2);
    // Stream errors stick, so this one test also covers a failed open.
    return static_cast<bool>(out.flush());
}
