#pragma once
#include <cstdint>
#include <string>

namespace eng {

class AudioClip;

// Where sources send their sounds: SDL_mixer channels, or a recording stand-in.
class AudioDevice {
public:
    using VoiceId = uint64_t;  // 0 is no voice

    struct PlayRequest {
        float volume = 1;
        bool loop = false;
        bool oneShot = false;
        uint64_t sourceId = 0;
        std::string sourceName;
    };

    virtual ~AudioDevice() = default;
    // Starts the clip; 0 when it cannot play.
    virtual VoiceId Play(const AudioClip& clip, const PlayRequest& request) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual void StopAll() = 0;

protected:
    static VoiceId NextVoice() { return ++lastVoice_; }

private:
    static inline VoiceId lastVoice_ = 0;  // voices are unique for the whole process
};

}  // namespace eng
