#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace eng {

// Plays on SDL_mixer's channels, one voice per channel. A channel may be reused once its
// sound ends, so each voice remembers which start of its channel it was. No mixer callback
// is registered: the audio thread never calls into the game.
class MixerAudioDevice : public AudioDevice {
public:
    explicit MixerAudioDevice(int channels);

    VoiceId Play(const AudioClip& clip, const PlayRequest& request) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;
    void StopAll() override;

private:
    struct Voice {
        int channel;
        uint64_t start;
    };
    // The channel of a voice that still owns it, or -1.
    int ChannelOf(VoiceId voice) const;

    std::vector<uint64_t> starts_;  // per channel: how many sounds it has started
    std::unordered_map<VoiceId, Voice> voices_;
};

}  // namespace eng
