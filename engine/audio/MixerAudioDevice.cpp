/*
 * Maps voices onto SDL_mixer channels. Starting a sound notes its channel and that channel's start
 * count, and later calls on the voice compare the two, so a voice whose channel has moved on to
 * another sound has no effect.
 */
#include "engine/audio/MixerAudioDevice.h"

#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace eng {
namespace {
// MIX_MAX_VOLUME is 128, so 0.5 becomes 64.
int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)); }
}  // namespace

// The mixer returns how many channels it really allocated, and that number sizes the counters.
MixerAudioDevice::MixerAudioDevice(int channels) : starts_(static_cast<size_t>(Mix_AllocateChannels(channels)), 0) {}

AudioDevice::VoiceId MixerAudioDevice::Play(const AudioClip& clip, const PlayRequest& request) {
    std::erase_if(voices_, [this](const auto& entry) { return ChannelOf(entry.first) < 0; });
    if (!clip.Chunk()) return 0;
    // Channel -1 asks for the first free one; a loop count of -1 repeats without end and 0 plays
    // once.
    const int channel = Mix_PlayChannel(-1, clip.Chunk(), request.loop ? -1 : 0);
    if (channel < 0 || static_cast<size_t>(channel) >= starts_.size()) {
        Log::Warn("sound {} not played: {}", clip.Name(), Mix_GetError());
        return 0;
    }
    // A channel keeps its volume from one sound to the next, so it is set at every start.
    Mix_Volume(channel, MixerVolume(request.volume));
    const VoiceId voice = NextVoice();
    voices_[voice] = {channel, ++starts_[static_cast<size_t>(channel)]};
    return voice;
}

// If voice 7 was start 3 of channel 2 and the channel has since begun start 4, voice 7 gives -1
// and cannot stop the newer sound.
int MixerAudioDevice::ChannelOf(VoiceId voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end() || starts_[static_cast<size_t>(it->second.channel)] != it->second.start) return -1;
    return Mix_Playing(it->second.channel) ? it->second.channel : -1;
}

void MixerAudioDevice::Stop(VoiceId voice) {
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
}

void MixerAudioDevice::SetVolume(VoiceId voice, float volume) {
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

bool MixerAudioDevice::IsPlaying(VoiceId voice) const { return ChannelOf(voice) >= 0; }

void MixerAudioDevice::StopAll() {
    Mix_HaltChannel(-1);
    voices_.clear();
}

}  // namespace eng
