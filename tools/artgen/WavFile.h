#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

// Writes 16-bit mono PCM samples as a WAV file.
class WavFile {
public:
    static bool Write(const std::filesystem::path& path, const std::vector<int16_t>& samples, int sampleRate);
};
