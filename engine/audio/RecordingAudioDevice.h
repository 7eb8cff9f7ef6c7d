#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace eng {

// Plays nothing and writes down what would play: the headless engine's device, and the
// silent stand-in when no sound device opens. A voice plays for its clip's length on the
// real-time clock (looping ones until stopped).
class RecordingAudioDevice : public AudioDevice {
public:
    struct Record {
        VoiceId voice;
        std::string clip;
        uint64_t sourceId;
        std::string sourceName;  // the source's node
        float volume;            // the latest volume given
        bool loop;
        bool oneShot;
        bool stopped;
        double startedAt;  // real seconds
        double length;     // seconds
    };

    VoiceId Play(const AudioClip& clip, const PlayRequest& request) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;
    void StopAll() override;

    // Every play so far, oldest first (the oldest are dropped beyond a few thousand).
    const std::deque<Record>& Records() const { return records_; }
    // The plays still sounding.
    std::vector<Record> Playing() const;
    void Clear() { records_.clear(); }

private:
    Record* Find(VoiceId voice);
    const Record* Find(VoiceId voice) const;
    bool Sounding(const Record& record) const;

    std::deque<Record> records_;
};

}  // namespace eng
