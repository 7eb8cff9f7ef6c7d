/*
 * Checks which clip the audio manager plays, on which source and how loud, using a recording
 * device in place of real sound. A test calls the manager and then looks at the newest record or
 * at the number of records. Loudness also depends on two switches read from the installed
 * GameDataSource, which a test may flip between calls. The asset folders must be set before the
 * manager is used, and the records are cleared so that counts start at zero.
 */
#include "game/framework/AudioManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/assets/Bundle.h"
#include "engine/assets/BundleManifest.h"
#include "engine/assets/BundleWriter.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "game/framework/ABManager.h"
#include "game/framework/GameDataSource.h"
#include "support/HeadlessEngine.h"
#include "support/TestPaths.h"

namespace {

using Record = eng::RecordingAudioDevice::Record;

// Stands in for the game's saved settings: both switches are plain fields that a test can change
// at any moment.
class Switches : public GameDataSource {
public:
    bool music = true, effects = true;
    bool IsOpenBGM() const override { return music; }
    bool IsOpenSE() const override { return effects; }
};

class AudioManagerTest : public ::testing::Test {
protected:
    testsupport::HeadlessEngine engine;
    Switches* switches = nullptr;

    void SetUp() override { UseFolders(testsupport::BuiltAssets().string()); }
    // The installed source is global, so it is taken out here; otherwise the next test would start
    // with these switches.
    void TearDown() override { GameDataSource::Install(nullptr); }

    void UseFolders(const std::string& folder) {
        std::string error;
        ASSERT_TRUE(eng::Application::SetFolders(folder, folder, &error)) << error;
        // Only a recording device can be inspected, so the test stops here without one.
        ASSERT_NE(eng::Audio::Recording(), nullptr);
        eng::Audio::Recording()->Clear();
    }
    void InstallSwitches(bool music, bool effects) {
        auto installed = std::make_unique<Switches>();
        installed->music = music;
        installed->effects = effects;
        // Ownership moves to GameDataSource on the next line. The raw pointer is kept so the test
        // can flip the switches, and is usable only while that source stays installed.
        switches = installed.get();
        GameDataSource::Install(std::move(installed));
    }
    // Needs at least one record, since back() on an empty list is undefined.
    static const Record& Last() { return eng::Audio::Recording()->Records().back(); }
    static size_t Plays() { return eng::Audio::Recording()->Records().size(); }
};

}  // namespace

TEST_F(AudioManagerTest, EveryClipOfTheTableIsLoadedFromTheMusicBundle) {
    AudioManager& audio = AudioManager::Instance();
    EXPECT_EQ(AudioManager::ClipTableEnd() - AudioManager::ClipTableBegin(), 28);
    EXPECT_EQ(audio.GetNode()->Name(), "[AudioManager]");
    eng::Log::Capture log;
    for (auto* entry = AudioManager::ClipTableBegin(); entry != AudioManager::ClipTableEnd(); ++entry) {
        audio.PlayOnshootAudio(entry->first, 1);
        // The table maps each enum value to the clip's name in the bundle, and the device reports
        // that same name. The fallback folder would give a different one.
        EXPECT_EQ(Last().clip, entry->second);
    }
    EXPECT_FALSE(log.Contains("没有找到该音源"));
}

TEST_F(AudioManagerTest, MusicLoudnessFollowsTheSwitchAndSourceRules) {
    InstallSwitches(false, true);
    AudioManager& audio = AudioManager::Instance();
    struct Case {
        AudioSourceType source;
        bool musicOn;
        float volume;
    };
    // The two music sources ignore the 0.7 passed in and use their own loudness, 0.1 and 0.3, or 0
    // with music off. UITips takes the caller's value and does not follow the music switch.
    const Case cases[] = {
        {AudioSourceType::BGM, false, 0},     {AudioSourceType::BGM, true, 0.1f},
        {AudioSourceType::BGM2, false, 0},    {AudioSourceType::BGM2, true, 0.3f},
        {AudioSourceType::UITips, false, 0.7f}, {AudioSourceType::UITips, true, 0.7f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.source) + (c.musicOn ? " on" : " off"));
        switches->music = c.musicOn;
        audio.PlayAudio(AudioClipName::Snow, c.source, true, 0.7f);
        // A muted clip is still played, at volume 0, so there is a record to inspect in every
        // case.
        EXPECT_FLOAT_EQ(Last().volume, c.volume);
        EXPECT_TRUE(Last().loop);
        EXPECT_EQ(Last().sourceId, audio.Source(c.source)->Id());
    }
}

TEST_F(AudioManagerTest, SwitchingMusicOnRaisesItWithoutRestarting) {
    InstallSwitches(false, true);
    AudioManager& audio = AudioManager::Instance();
    audio.PlayAudio(AudioClipName::Home, AudioSourceType::BGM, true, 1);
    EXPECT_FLOAT_EQ(Last().volume, 0);
    EXPECT_TRUE(audio.isAudioSourcePlaying(AudioSourceType::BGM, AudioClipName::Home));
    const size_t plays = Plays();
    // The clip has been running silently since PlayAudio, so raising the volume is enough to make
    // it heard from where it is.
    audio.SetAudioVolume(AudioSourceType::BGM, AudioManager::BGMVolume);
    EXPECT_EQ(Plays(), plays);
    // The number of records has not changed, so this is the same record as before: the device
    // updates it in place when the volume changes.
    EXPECT_FLOAT_EQ(Last().volume, 0.1f);
    EXPECT_FALSE(Last().stopped);
}

TEST_F(AudioManagerTest, OneSourcePlaysOneClip) {
    AudioManager& audio = AudioManager::Instance();
    // As a query, None stands for any clip: false on an idle source, true while something plays,
    // whatever it is.
    EXPECT_FALSE(audio.isAudioSourcePlaying(AudioSourceType::BGM, AudioClipName::None));
    audio.PlayAudio(AudioClipName::Home, AudioSourceType::BGM, true, 1);
    audio.PlayAudio(AudioClipName::Market, AudioSourceType::BGM, true, 1);
    EXPECT_TRUE(audio.isAudioSourcePlaying(AudioSourceType::BGM, AudioClipName::None));
    EXPECT_TRUE(audio.isAudioSourcePlaying(AudioSourceType::BGM, AudioClipName::Market));
    EXPECT_FALSE(audio.isAudioSourcePlaying(AudioSourceType::BGM, AudioClipName::Home));
    // Home must have ended when Market began on the same source, which leaves one clip playing.
    ASSERT_EQ(eng::Audio::Recording()->Playing().size(), 1u);
    EXPECT_EQ(eng::Audio::Recording()->Playing()[0].clip, "mc_market");

    audio.StopAudio(AudioSourceType::BGM);
    EXPECT_FALSE(audio.isAudioSourcePlaying(AudioSourceType::BGM, AudioClipName::None));
    // Stopping also lets go of the clip, so the source holds nothing afterwards.
    EXPECT_EQ(audio.Source(AudioSourceType::BGM)->Clip(), nullptr);
    eng::Log::Capture log;
    audio.StopAudio(AudioSourceType::None);
    EXPECT_TRUE(log.Contains("没有找到该None音响"));
}

TEST_F(AudioManagerTest, EffectsPlayAtTheirOwnLoudnessOrNotAtAll) {
    InstallSwitches(true, true);
    AudioManager& audio = AudioManager::Instance();
    // None is not a clip to play: the call leaves no record at all, unlike a muted effect.
    audio.PlayOnshootAudio(AudioClipName::None, 1);
    EXPECT_EQ(Plays(), 0u);
    for (bool on : {true, false}) {
        switches->effects = on;
        audio.PlayOnshootAudio(AudioClipName::Click, 1);
        EXPECT_EQ(Last().clip, "se_click");
        EXPECT_TRUE(Last().oneShot);
        // The call passes 1, but the click is recorded at 0.3. With effects off it still reaches
        // the device, at volume 0.
        EXPECT_FLOAT_EQ(Last().volume, on ? 0.3f : 0);
    }
}

TEST_F(AudioManagerTest, WithoutASaveBothSwitchesCountAsOn) {
    // No switches are installed here, so the manager has no settings to ask and must fall back to
    // the audible values.
    AudioManager& audio = AudioManager::Instance();
    audio.PlayAudio(AudioClipName::Home, AudioSourceType::BGM, true, 1);
    EXPECT_FLOAT_EQ(Last().volume, 0.1f);
    audio.PlayOnshootAudio(AudioClipName::Click, 1);
    EXPECT_FLOAT_EQ(Last().volume, 0.3f);
}

TEST(AudioManagerFallbackTest, AClipNotInTheBundleComesFromTheResourceFolder) {
    // A music bundle with no clips, and the click sound among the built-in resources.
    testsupport::TempDir folder;
    // The shipped bundle supplies the bytes of a real sound, so the copy below is a file the
    // engine can decode.
    const auto shipped = eng::Bundle::Open((testsupport::BuiltAssets() / "AB" / "music.ab").string(), "music");
    ASSERT_NE(shipped, nullptr);
    const auto click = shipped->Read("se_click.wav");
    ASSERT_TRUE(click.has_value());
    std::filesystem::create_directories(folder / "AB");
    std::filesystem::create_directories(folder / "Resources" / "Audio");
    // The file is named after the enum value, Click, not after the table's se_click. The stream is
    // a temporary that closes at the end of the statement, so the data is on disk before the
    // engine looks for it.
    std::ofstream(folder / "Resources" / "Audio" / "Click.wav", std::ios::binary)
        .write(reinterpret_cast<const char*>(click->data()), static_cast<std::streamsize>(click->size()));
    eng::BundleManifest manifest;
    manifest.Add("music.ab", {});
    eng::BundleWriter manifestBundle, music;
    manifestBundle.Add("AssetBundleManifest", manifest.ToJson());
    music.Add("readme.json", std::string("{}"));
    std::string error;
    ASSERT_TRUE(manifestBundle.Write((folder / "AB" / "AB").string(), &error)) << error;
    ASSERT_TRUE(music.Write((folder / "AB" / "music.ab").string(), &error)) << error;

    // Created after the folder, so it is destroyed first, while the files still exist.
    testsupport::HeadlessEngine engine;
    ASSERT_TRUE(eng::Application::SetFolders(folder.Path().string(), folder.Path().string(), &error)) << error;
    eng::Audio::Recording()->Clear();
    AudioManager& audio = AudioManager::Instance();
    eng::Log::Capture log;
    audio.PlayOnshootAudio(AudioClipName::Click, 1);
    // A reference, not a copy, so the size checked after the second call is current.
    const auto& records = eng::Audio::Recording()->Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records.back().clip, "Click");
    // Home is in neither place: nothing is played and the failure is logged.
    audio.PlayOnshootAudio(AudioClipName::Home, 1);
    EXPECT_EQ(records.size(), 1u);
    EXPECT_TRUE(log.Contains("没有找到该音源"));
}
