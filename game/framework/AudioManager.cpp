/*
 * Plays music and sound effects by clip name. The first Instance call creates the manager, gives
 * it three audio sources and preloads the clips of the table from the music bundle into
 * audioClipDic. Playback then takes clips from that cache, with the resource folder as fallback,
 * and either puts them on a lasting source or fires them off as one-shots. The player's music and
 * sound settings are applied as volumes, so muted audio still runs.
 */
#include "game/framework/AudioManager.h"

#include <array>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "game/framework/ABManager.h"
#include "game/framework/GameDataSource.h"
#include "game/framework/PathConstant.h"
#include "game/framework/SceneSingleton.h"

namespace {

using ClipEntry = std::pair<AudioClipName, std::string_view>;
// Asset names cannot be derived from the enum: Strom maps to se_storm and Inflect to se_infect.
// The size must match the rows: one row too many does not compile, and one too few leaves a blank
// last entry whose clip is None.
constexpr std::array<ClipEntry, 28> kClipTable{{
    {AudioClipName::Home, "mc_home"},
    {AudioClipName::Market, "mc_market"},
    {AudioClipName::BaoDong, "mc_baodong"},
    {AudioClipName::Snow, "se_snow"},
    {AudioClipName::Strom, "se_storm"},
    {AudioClipName::Sleep, "se_sleep"},
    {AudioClipName::Confinement, "se_confinement"},
    {AudioClipName::GetMoney, "se_money"},
    {AudioClipName::Freeze, "se_freeze"},
    {AudioClipName::NewsPaper, "se_newspaper"},
    {AudioClipName::UseCard, "se_usrCard"},
    {AudioClipName::GetItem, "se_getItem"},
    {AudioClipName::Eat, "se_eat"},
    {AudioClipName::Drink, "se_drink"},
    {AudioClipName::UsePill, "se_pill"},
    {AudioClipName::AddTemp, "se_addTemp"},
    {AudioClipName::AddSan, "se_addSan"},
    {AudioClipName::Zhi, "se_zhi"},
    {AudioClipName::Achieve, "se_achieve"},
    {AudioClipName::GoOut, "se_goOut"},
    {AudioClipName::CardSlep, "se_cardSlep"},
    {AudioClipName::BeHit, "se_beHit"},
    {AudioClipName::Inflect, "se_infect"},
    {AudioClipName::Click, "se_click"},
    {AudioClipName::StartDraw, "se_startDraw"},
    {AudioClipName::ChooseCard, "se_chooseCard"},
    {AudioClipName::Fail, "se_fail"},
    {AudioClipName::PanelShowUp, "se_panelShowUp"},
}};

}  // namespace

// Begin and End form a half-open range over the table, End being one past the last row, so other
// code can walk it without seeing the array.
const std::pair<AudioClipName, std::string_view>* AudioManager::ClipTableBegin() { return kClipTable.data(); }
const std::pair<AudioClipName, std::string_view>* AudioManager::ClipTableEnd() { return kClipTable.data() + kClipTable.size(); }

AudioManager& AudioManager::Instance() {
    if (!instance.Get()) {
        AudioManager* created = SceneSingleton::Create<AudioManager>("[AudioManager]");
        // Initial runs before instance is assigned, so code reached from it must not call
        // Instance(), which would start creating another manager.
        created->Initial();
        instance = created;
    }
    return *instance.Get();
}

void AudioManager::Initial() {
    for (AudioSourceType type : {AudioSourceType::BGM, AudioSourceType::UITips, AudioSourceType::BGM2}) SourceOrNew(type);
    // A clip the bundle lacks is simply left out of the cache, and Clip later looks for it in the
    // resource folder.
    for (const auto& [clip, asset] : kClipTable)
        if (auto loaded = ABManager::Instance().LoadResource<eng::AudioClip>(MusicBundle, std::string(asset)))
            audioClipDic[clip] = std::move(loaded);
}

// Gives null both when no source was ever registered for the type and when the stored handle no
// longer yields a component.
eng::AudioSource* AudioManager::Source(AudioSourceType source) const {
    const auto it = audioSourceDic.find(source);
    return it == audioSourceDic.end() ? nullptr : it->second.Get();
}

// Because Source also returns null for a lost component, this replaces a stale entry as well as
// filling a missing one.
eng::AudioSource* AudioManager::SourceOrNew(AudioSourceType source) {
    if (eng::AudioSource* existing = Source(source)) return existing;
    eng::AudioSource* made = GetNode()->AddComponent<eng::AudioSource>();
    audioSourceDic[source] = made;
    return made;
}

// Failures are not cached, so each request for a missing clip searches again and logs again. A
// clip found here is stored, which isAudioSourcePlaying relies on.
std::shared_ptr<eng::AudioClip> AudioManager::Clip(AudioClipName clip) {
    if (const auto it = audioClipDic.find(clip); it != audioClipDic.end()) return it->second;
    auto found = ABManager::Instance().LoadResourceFolderClip(PathConstant::GetAudioPath(clip));
    if (!found) {
        eng::Log::Error("没有找到该音源");
        return nullptr;
    }
    audioClipDic[clip] = found;
    return found;
}

void AudioManager::PlayAudio(AudioClipName clip, AudioSourceType source, bool isLoop, float volume) {
    const bool music = GameDataSource::Get().IsOpenBGM();
    // For the two music sources the caller's volume is overridden: with music on they use their
    // fixed volume, with it off 0. Other sources keep the volume passed in.
    if (source == AudioSourceType::BGM2) volume = music ? BGM2Volume : 0;
    else if (source == AudioSourceType::BGM) volume = music ? BGMVolume : 0;
    eng::AudioSource* player = SourceOrNew(source);
    player->SetLoop(isLoop);
    // A clip that is not found arrives as null and replaces whatever the source held before.
    player->SetClip(Clip(clip));
    player->SetVolume(volume);
    player->Play();
}

void AudioManager::StopAudio(AudioSourceType source) {
    // Uses Source rather than SourceOrNew, so stopping never creates a source.
    eng::AudioSource* player = Source(source);
    if (!player) {
        eng::Log::Error("没有找到该{}音响", EnumName(source));
        return;
    }
    player->Stop();
    // Clearing the clip releases the source's share of it; the cache keeps its own.
    player->SetClip(nullptr);
}

// The unnamed volume argument is ignored: the loudness is OneShotVolume, or 0 when sound effects
// are switched off.
void AudioManager::PlayOnshootAudio(AudioClipName clip, float) {
    if (clip == AudioClipName::None) return;
    const auto found = Clip(clip);
    if (!found) return;
    const eng::Camera* camera = eng::Camera::Main();
    // The sound is placed at the main camera, or at a default Vec3 when there is none.
    const eng::Vec3 at = camera ? camera->Transform().Position() : eng::Vec3{};
    eng::AudioSource::PlayClipAtPoint(found, at, GameDataSource::Get().IsOpenSE() ? OneShotVolume : 0);
}

bool AudioManager::isAudioSourcePlaying(AudioSourceType source, AudioClipName clip) const {
    const eng::AudioSource* player = Source(source);
    if (!player || !player->IsPlaying()) return false;
    // None acts as a wildcard here: it asks whether the source is playing anything at all.
    if (clip == AudioClipName::None) return true;
    const auto it = audioClipDic.find(clip);
    // Compares pointers, not names, which works because PlayAudio takes its clips from this same
    // cache. A clip that was never cached counts as not playing and is not loaded for the
    // question.
    return it != audioClipDic.end() && player->Clip() == it->second;
}

// Sets the volume directly without consulting the music setting; on a music source it lasts until
// the next PlayAudio. A missing source is silently ignored.
void AudioManager::SetAudioVolume(AudioSourceType source, float volume) {
    if (eng::AudioSource* player = Source(source)) player->SetVolume(volume);
}
