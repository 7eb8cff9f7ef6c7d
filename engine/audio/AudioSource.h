#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"
#include "engine/core/Vec3.h"

namespace eng {

class AudioClip;

// A sound source on a node: one clip at a time (looping or not) plus any number of
// one-shots on top. Everything it plays stops when it is disabled or destroyed.
class AudioSource : public Component {
    ENG_COMPONENT(AudioSource)
public:
    AudioSource();
    // A copy (for a cloned node) takes the settings, not what is playing.
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    void SetClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool Loop() const { return loop_; }
    // In [0, 1]; applies at once to what is playing.
    void SetVolume(float volume);
    float Volume() const { return volume_; }
    void SetMute(bool mute);
    bool Mute() const { return mute_; }

    // Plays the clip from its start (stopping the one playing); nothing without a clip or
    // while the source is disabled.
    void Play();
    void Stop();
    bool IsPlaying() const;
    // Plays `clip` once at the source's volume times `volumeScale`, beside everything else.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1);
    // Plays `clip` once on its own, fired and forgotten. The game is flat, so where it plays
    // changes nothing; the point is kept for the record.
    static void PlayClipAtPoint(const std::shared_ptr<AudioClip>& clip, Vec3 point, float volume = 1);
    // Tells the source apart in the recording device's records (0 is no source).
    uint64_t Id() const { return id_; }

protected:
    void OnDisable() override { StopEverything(); }

private:
    float Audible() const { return mute_ ? 0.f : volume_; }
    bool CanPlay() const;
    AudioDevice::PlayRequest Request(float volume, bool loop, bool oneShot) const;
    void ApplyVolume();
    void StopEverything();

    std::shared_ptr<AudioClip> clip_;
    bool loop_ = false;
    bool mute_ = false;
    float volume_ = 1;
    uint64_t id_;
    AudioDevice::VoiceId voice_ = 0;
    struct OneShot {
        AudioDevice::VoiceId voice;
        float scale;
    };
    std::vector<OneShot> oneShots_;
};

}  // namespace eng
