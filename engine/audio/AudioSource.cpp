/*
 * Plays clips through the shared audio device and keeps the voice numbers it returns, one for the
 * main clip and one for each one-shot, so that volume, mute and stop reach sounds already started.
 * A sound started at a point is the exception: its voice is not kept, so no source can stop it.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace eng {
namespace {
uint64_t NextSourceId() {
    static uint64_t last = 0;
    return ++last;
}
}  // namespace

AudioSource::AudioSource() : id_(NextSourceId()) {}

// The copy gets its own id and no voices; sharing them would let one source stop the other's
// sounds.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other), clip_(other.clip_), loop_(other.loop_), mute_(other.mute_), volume_(other.volume_), id_(NextSourceId()) {}

AudioSource::~AudioSource() { StopEverything(); }

AudioDevice::PlayRequest AudioSource::Request(float volume, bool loop, bool oneShot) const {
    return {volume, loop, oneShot, id_, GetNode() ? GetNode()->Name() : std::string()};
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
    ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    ApplyVolume();
}

void AudioSource::ApplyVolume() {
    // With nothing playing the device is left alone, so setting up a source does not open it.
    if (voice_ == 0 && oneShots_.empty()) return;
    AudioDevice& device = Audio::Device();
    // `voice_` can be 0 here when only one-shots play; voices start at 1, so the devices find no
    // match and do nothing.
    device.SetVolume(voice_, Audible());
    // Each one-shot keeps its own scale: at source volume 0.5 and scale 0.4 it plays at 0.2, and
    // unmuting brings that back.
    for (const OneShot& shot : oneShots_) device.SetVolume(shot.voice, Audible() * shot.scale);
}

bool AudioSource::CanPlay() const {
    if (IsActiveAndEnabled()) return true;
    // Nothing would stop it again: the sound stops when the source is disabled.
    Log::Warn("sound source on {} is disabled and plays nothing", GetNode() ? GetNode()->Name() : std::string("no node"));
    return false;
}

void AudioSource::Play() {
    // Stopping comes before the checks, so the old sound ends even if no new one can start.
    Stop();
    if (!clip_ || !CanPlay()) return;
    voice_ = Audio::Device().Play(*clip_, Request(Audible(), loop_, false));
}

void AudioSource::Stop() {
    if (voice_ != 0) Audio::Device().Stop(std::exchange(voice_, 0));
}

// `voice_` stays set after a clip runs out by itself, so the device has to be asked.
bool AudioSource::IsPlaying() const { return voice_ != 0 && Audio::Device().IsPlaying(voice_); }

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (!clip || !CanPlay()) return;
    AudioDevice& device = Audio::Device();
    // Finished one-shots are dropped at the next one-shot, which keeps the list from growing with
    // every play.
    std::erase_if(oneShots_, [&device](const OneShot& shot) { return !device.IsPlaying(shot.voice); });
    const float scale = std::clamp(volumeScale, 0.f, 1.f);
    if (const auto voice = device.Play(*clip, Request(Audible() * scale, false, true))) oneShots_.push_back({voice, scale});
}

void AudioSource::PlayClipAtPoint(const std::shared_ptr<AudioClip>& clip, Vec3 point, float volume) {
    if (!clip) return;
    Audio::Device().Play(*clip, {std::clamp(volume, 0.f, 1.f), false, true, 0, fmt::format("point ({}, {}, {})", point.x, point.y, point.z)});
}

void AudioSource::StopEverything() {
    if (voice_ == 0 && oneShots_.empty()) return;
    Stop();
    AudioDevice& device = Audio::Device();
    for (const OneShot& shot : oneShots_) device.Stop(shot.voice);
    oneShots_.clear();
}

}  // namespace eng
