#pragma once
#include <map>
#include <memory>
#include <string_view>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "game/framework/AudioClipName.h"
#include "game/framework/AudioSourceType.h"

namespace eng {
class AudioClip;
class AudioSource;
}  // namespace eng

// Plays the game's music and sounds: looping music on two background sources (the place,
// and a second layer for weather and confinement), a source for tips at the caller's
// volume, and one-shot effects at the camera. The player's sound switches silence music and
// effects; clips come from the "music" bundle, and a clip not found there from the built-in
// resource folder.
class AudioManager : public eng::Component {
    ENG_COMPONENT(AudioManager)
public:
    static constexpr float BGMVolume = 0.1f;
    static constexpr float BGM2Volume = 0.3f;
    static constexpr float OneShotVolume = 0.3f;
    static constexpr const char* MusicBundle = "music";

    // Every clip and its asset name in the music bundle, in loading order.
    static const std::pair<AudioClipName, std::string_view>* ClipTableBegin();
    static const std::pair<AudioClipName, std::string_view>* ClipTableEnd();

    // The manager on "[AudioManager]", kept across scene loads; made on first use.
    static AudioManager& Instance();
    void Initial();

    // Plays the clip on the source from its start; music sources take their fixed loudness
    // (or silence when music is off), UITips the given volume.
    void PlayAudio(AudioClipName clip, AudioSourceType source, bool isLoop, float volume);
    // Stops the source and clears its clip.
    void StopAudio(AudioSourceType source);
    // One effect at the camera, at the effect loudness (or silence when effects are off);
    // the volume argument is not used.
    void PlayOnshootAudio(AudioClipName clip, float volume);
    // The source plays, and (unless clip is None) plays exactly that clip.
    bool isAudioSourcePlaying(AudioSourceType source, AudioClipName clip) const;
    void SetAudioVolume(AudioSourceType source, float volume);

    eng::AudioSource* Source(AudioSourceType source) const;

private:
    eng::AudioSource* SourceOrNew(AudioSourceType source);
    std::shared_ptr<eng::AudioClip> Clip(AudioClipName clip);

    std::map<AudioSourceType, eng::CompRef<eng::AudioSource>> audioSourceDic;
    std::map<AudioClipName, std::shared_ptr<eng::AudioClip>> audioClipDic;

    static inline eng::CompRef<AudioManager> instance;
};
