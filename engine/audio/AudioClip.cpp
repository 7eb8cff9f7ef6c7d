/*
 * Turns the bytes of a sound file into a clip that can be played. A file is read whole and handed
 * on as bytes, whose signature is checked before SDL_mixer decodes them. The clip owns the decoded
 * chunk and frees it when its last shared owner lets go.
 */
#include "engine/audio/AudioClip.h"

#include <SDL2/SDL_mixer.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

bool IsWavOrOgg(std::string_view bytes) {
    // RIFF also wraps other formats, so bytes 8 to 11 must say WAVE too. The size test comes first
    // because substr throws when it starts past the end.
    const bool wav = bytes.size() >= 12 && bytes.substr(0, 4) == "RIFF" && bytes.substr(8, 4) == "WAVE";
    return wav || bytes.starts_with("OggS");
}

// Seconds of the decoded samples, in the mixer's output format.
double LengthOf(const Mix_Chunk& chunk) {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&frequency, &format, &channels) || frequency <= 0 || channels <= 0) return 0;
    // At 44100 Hz, stereo, 16 bits, a second takes 44100 * 2 * 2 = 176400 bytes, so a chunk of
    // 88200 bytes lasts 0.5 seconds.
    const double bytesPerSecond = static_cast<double>(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    return chunk.alen / bytesPerSecond;
}

}  // namespace

AudioClip::AudioClip(std::string name, Mix_Chunk* chunk, double length)
    : name_(std::move(name)), chunk_(chunk), length_(length) {}

AudioClip::~AudioClip() {
    if (chunk_) Mix_FreeChunk(chunk_);
}

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::string name, std::string_view bytes) {
    if (!IsWavOrOgg(bytes)) {
        Log::Error("sound {} is neither a WAV nor an OGG file", name);
        return nullptr;
    }
    if (!Audio::DecoderReady()) return std::make_shared<AudioClip>(std::move(name), nullptr, 0);
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes the mixer close the source, even when decoding fails. The chunk holds its own
    // samples, so `bytes` need not outlive this call.
    Mix_Chunk* chunk = source ? Mix_LoadWAV_RW(source, 1) : nullptr;
    if (!chunk) {
        Log::Error("sound {} cannot be decoded: {}", name, Mix_GetError());
        return nullptr;
    }
    const double length = LengthOf(*chunk);
    return std::make_shared<AudioClip>(std::move(name), chunk, length);
}

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("sound file {} cannot be opened", path);
        return nullptr;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return FromBytes(std::filesystem::path(path).stem().string(), bytes);
}

}  // namespace eng
