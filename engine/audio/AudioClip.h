#pragma once
#include <memory>
#include <string>
#include <string_view>

struct Mix_Chunk;

namespace eng {

// A decoded sound (WAV or OGG) ready to play. Without a sound device it keeps only its
// name, so everything that plays it goes on silently.
class AudioClip {
public:
    // The clip, or nullptr and one error line naming it when the bytes are no WAV or OGG sound.
    static std::shared_ptr<AudioClip> FromBytes(std::string name, std::string_view bytes);
    // From a file; the clip is named after the file without its folder and extension.
    static std::shared_ptr<AudioClip> FromFile(const std::string& path);

    AudioClip(std::string name, Mix_Chunk* chunk, double length);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return name_; }
    // Seconds; 0 for a silent clip.
    double Length() const { return length_; }
    Mix_Chunk* Chunk() const { return chunk_; }

private:
    std::string name_;
    Mix_Chunk* chunk_;
    double length_;
};

}  // namespace eng
