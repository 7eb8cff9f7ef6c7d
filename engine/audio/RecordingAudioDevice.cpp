/*
 * Keeps one record for each play and works out on demand, from the real-time clock, whether it
 * would still be sounding. Nothing runs in the background, and no record is updated when a clip
 * reaches its end. A voice whose record was dropped or cleared counts as not playing, and calls on
 * it do nothing.
 */
#include "engine/audio/RecordingAudioDevice.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"

namespace eng {
namespace {
constexpr size_t kMaxRecords = 4096;  // a long silent session must not grow without end
}

AudioDevice::VoiceId RecordingAudioDevice::Play(const AudioClip& clip, const PlayRequest& request) {
    // The oldest record goes whether or not it still sounds, so a loop older than 4096 plays no
    // longer counts as playing.
    if (records_.size() == kMaxRecords) records_.pop_front();
    const VoiceId voice = NextVoice();
    records_.push_back({voice, clip.Name(), request.sourceId, request.sourceName, request.volume, request.loop,
                        request.oneShot, false, Time::RealtimeSinceStartup(), clip.Length()});
    return voice;
}

RecordingAudioDevice::Record* RecordingAudioDevice::Find(VoiceId voice) {
    auto it = std::find_if(records_.begin(), records_.end(), [voice](const Record& r) { return r.voice == voice; });
    return it == records_.end() ? nullptr : &*it;
}

const RecordingAudioDevice::Record* RecordingAudioDevice::Find(VoiceId voice) const {
    // The const cast only shares the search; the other overload changes nothing itself.
    return const_cast<RecordingAudioDevice*>(this)->Find(voice);
}

void RecordingAudioDevice::Stop(VoiceId voice) {
    // Only a sounding record is marked, so `stopped` tells a sound that was cut off from one that
    // ran out.
    if (Record* r = Find(voice); r && Sounding(*r)) r->stopped = true;
}

void RecordingAudioDevice::SetVolume(VoiceId voice, float volume) {
    if (Record* r = Find(voice)) r->volume = volume;
}

bool RecordingAudioDevice::Sounding(const Record& record) const {
    // A 2 second clip started at 10 sounds until just before 12. A clip of length 0 sounds only
    // when looping.
    return !record.stopped && (record.loop || Time::RealtimeSinceStartup() < record.startedAt + record.length);
}

bool RecordingAudioDevice::IsPlaying(VoiceId voice) const {
    const Record* r = Find(voice);
    return r && Sounding(*r);
}

void RecordingAudioDevice::StopAll() {
    for (Record& r : records_)
        if (Sounding(r)) r.stopped = true;
}

std::vector<RecordingAudioDevice::Record> RecordingAudioDevice::Playing() const {
    std::vector<Record> playing;
    std::copy_if(records_.begin(), records_.end(), std::back_inserter(playing), [this](const Record& r) { return Sounding(r); });
    return playing;
}

}  // namespace eng
