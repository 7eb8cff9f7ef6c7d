/*
 * Plays short generated sounds through audio sources on a node and reads back what the recording
 * device noted about each one. The fixture supplies the headless engine, two sources on one node
 * and four decoded clips; tests start sounds, step the engine to let time pass, then compare the
 * records. A record stays after its sound ends, while the list of playing sounds shrinks, and
 * several tests rely on that difference. Clip decoding from bytes and files is tested separately,
 * and the last test drives the mixer device directly to check how it tells voices apart.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerAudioDevice.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "support/HeadlessEngine.h"
#include "support/TestPaths.h"

namespace {

// A mono 16-bit WAV file of `seconds` of a quiet square wave.
std::string Wav(double seconds, int rate = 22050) {
    // At the default rate, 2 seconds give 44100 samples, so 88200 bytes of sound data.
    const auto samples = static_cast<uint32_t>(seconds * rate);
    std::string bytes;
    // WAV numbers are little-endian; shifting the bytes out one at a time gives that order on any
    // host.
    auto put32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) bytes += static_cast<char>((v >> (8 * i)) & 0xFF); };
    auto put16 = [&](uint16_t v) { bytes += static_cast<char>(v & 0xFF), bytes += static_cast<char>(v >> 8); };
    bytes += "RIFF";
    // The size counts what follows this field: 4 bytes of "WAVE", 24 of the format chunk and 8 of
    // the data chunk's header make 36, plus two bytes per sample.
    put32(36 + samples * 2);
    bytes += "WAVEfmt ";
    // In order: chunk size, uncompressed PCM, one channel, sample rate, bytes per second, bytes
    // per sample frame and bits per sample. The rate doubles because a sample takes two bytes.
    put32(16), put16(1), put16(1), put32(static_cast<uint32_t>(rate)), put32(static_cast<uint32_t>(rate) * 2), put16(2), put16(16);
    bytes += "data";
    put32(samples * 2);
    // The level flips every 50 samples between -1024 and 1024, as signed 16-bit values; at 22050
    // samples a second that is a tone of about 220 Hz.
    for (uint32_t i = 0; i < samples; ++i) put16((i / 50) % 2 ? 0x0400 : 0xFC00);
    return bytes;
}

// Members are built in the order written, so the engine must stay first: it exists before the
// node, sources and clips and outlives the clips held here.
struct AudioFixture : ::testing::Test {
    testsupport::HeadlessEngine engine;
    eng::Node* manager = eng::Node::Create("[AudioManager]");
    eng::AudioSource* music = manager->AddComponent<eng::AudioSource>();
    // Both sources sit on the same node and report the same name, so tests tell them apart by id.
    eng::AudioSource* weather = manager->AddComponent<eng::AudioSource>();
    std::shared_ptr<eng::AudioClip> home = eng::AudioClip::FromBytes("mc_home", Wav(2));
    std::shared_ptr<eng::AudioClip> market = eng::AudioClip::FromBytes("mc_market", Wav(2));
    std::shared_ptr<eng::AudioClip> snow = eng::AudioClip::FromBytes("se_snow", Wav(1));
    std::shared_ptr<eng::AudioClip> click = eng::AudioClip::FromBytes("se_click", Wav(0.25));

    eng::RecordingAudioDevice& Recording() { return *eng::Audio::Recording(); }
    // Clip, loop and volume are set before Play, so the new record starts out with them.
    void PlayLoop(eng::AudioSource* source, const std::shared_ptr<eng::AudioClip>& clip, float volume) {
        source->SetClip(clip);
        source->SetLoop(true);
        source->SetVolume(volume);
        source->Play();
    }
};

}  // namespace

TEST_F(AudioFixture, ClipsDecodeWithTheirLength) {
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->Name(), "mc_home");
    EXPECT_NEAR(home->Length(), 2, 0.01);
    EXPECT_NEAR(click->Length(), 0.25, 0.01);
    ASSERT_NE(eng::Audio::Recording(), nullptr);  // headless engines record
}

TEST_F(AudioFixture, TwoLoopingLayersAndOneShotsPlayTogether) {
    PlayLoop(music, home, 0.1f);
    PlayLoop(weather, snow, 0.3f);
    // This source plays at 0.1, so a one-shot at 0.5 is recorded at 0.1 x 0.5 = 0.05. One-shots
    // sit beside the loop and do not replace it.
    music->PlayOneShot(click, 0.5f);
    weather->PlayOneShot(click);
    const auto playing = Recording().Playing();
    ASSERT_EQ(playing.size(), 4u);
    EXPECT_EQ(playing[0].clip, "mc_home");
    EXPECT_EQ(playing[0].sourceId, music->Id());
    EXPECT_EQ(playing[0].sourceName, "[AudioManager]");
    EXPECT_FLOAT_EQ(playing[0].volume, 0.1f);
    EXPECT_TRUE(playing[0].loop);
    EXPECT_EQ(playing[1].sourceId, weather->Id());
    EXPECT_FLOAT_EQ(playing[2].volume, 0.05f);  // the source's volume times the one-shot's
    EXPECT_TRUE(playing[2].oneShot);
    EXPECT_FALSE(playing[2].loop);

    engine.Step(30, 0.1f);  // 3 s: the loops go on, the one-shots have ended
    // Three seconds are longer than either looping clip (2 s and 1 s), so playing on shows that
    // they wrapped around.
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_TRUE(weather->IsPlaying());
    EXPECT_EQ(Recording().Playing().size(), 2u);
}

TEST_F(AudioFixture, PlayRestartsOneClipPerSourceAndStopEndsIt) {
    PlayLoop(music, home, 1);
    PlayLoop(music, market, 1);
    // Records counts each sound started, including stopped ones: the second Play added an entry
    // and marked the first as stopped.
    ASSERT_EQ(Recording().Records().size(), 2u);
    EXPECT_TRUE(Recording().Records()[0].stopped);
    EXPECT_EQ(Recording().Playing().front().clip, "mc_market");
    music->Stop();
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_TRUE(Recording().Playing().empty());

    music->SetLoop(false);
    music->SetClip(click);
    music->Play();
    EXPECT_TRUE(music->IsPlaying());
    // Three steps of 0.1 s pass the clip's 0.25 s.
    engine.Step(3, 0.1f);
    EXPECT_FALSE(music->IsPlaying());  // a clip that does not loop ends with its length
}

TEST_F(AudioFixture, VolumeAndMuteApplyWithoutRestarting) {
    // Starting at volume 0 still starts the sound; later changes must reach that one record and
    // not add another.
    PlayLoop(music, home, 0);
    music->SetVolume(0.1f);
    ASSERT_EQ(Recording().Records().size(), 1u);
    EXPECT_FLOAT_EQ(Recording().Records()[0].volume, 0.1f);
    music->SetMute(true);
    EXPECT_FLOAT_EQ(Recording().Records()[0].volume, 0);
    // Mute silences the output but leaves the sound running.
    EXPECT_TRUE(music->IsPlaying());
    music->SetVolume(3);
    // Volumes are held to at most 1, so 3 reads back as 1.
    EXPECT_FLOAT_EQ(music->Volume(), 1);
}

TEST_F(AudioFixture, DisablingOrDestroyingTheNodeStopsItsSounds) {
    PlayLoop(music, home, 1);
    music->PlayOneShot(click);
    // Stops both the loop and the one-shot, although the one-shot is not the source's main sound.
    manager->SetActive(false);
    EXPECT_TRUE(Recording().Playing().empty());
    eng::Log::Capture log;
    PlayLoop(music, home, 1);  // an inactive source would play on with nothing to stop it
    EXPECT_TRUE(log.Contains("[AudioManager]"));
    EXPECT_TRUE(Recording().Playing().empty());
    manager->SetActive(true);
    PlayLoop(music, home, 1);
    eng::Node::Destroy(manager);
    // Destruction is checked after a frame has run, not straight after the call.
    engine.Step();
    EXPECT_TRUE(Recording().Playing().empty());
}

TEST_F(AudioFixture, AClipPlaysOnceAtAPointOnItsOwn) {
    eng::AudioSource::PlayClipAtPoint(click, {0, 0, -10}, 0.3f);
    ASSERT_EQ(Recording().Playing().size(), 1u);
    // Such a sound belongs to no source, which the record shows as id 0.
    EXPECT_EQ(Recording().Playing()[0].sourceId, 0u);
    EXPECT_FLOAT_EQ(Recording().Playing()[0].volume, 0.3f);
    engine.Step(3, 0.1f);
    EXPECT_TRUE(Recording().Playing().empty());
}

TEST_F(AudioFixture, NoClipPlaysNothing) {
    music->Play();
    music->PlayOneShot(nullptr);
    eng::AudioSource::PlayClipAtPoint(nullptr, {});
    EXPECT_FALSE(music->IsPlaying());
    // Records, unlike Playing, would also show a sound that started and stopped at once.
    EXPECT_TRUE(Recording().Records().empty());
}

TEST(AudioClip, BadBytesGiveOneErrorNamingTheClip) {
    testsupport::HeadlessEngine engine;
    const std::string cases[] = {"", "not a sound", "RIFF\x10\0\0\0WAVEjunk", "OggS and then nothing of use"};
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(bytes);
        // A new capture for each case keeps the count of one from including earlier cases' errors.
        eng::Log::Capture log;
        EXPECT_EQ(eng::AudioClip::FromBytes("se_broken", bytes), nullptr);
        EXPECT_EQ(log.Count("se_broken"), 1);
    }
    eng::Log::Capture log;
    EXPECT_EQ(eng::AudioClip::FromFile("/no/such/se_gone.wav"), nullptr);
    EXPECT_TRUE(log.Contains("se_gone"));
}

TEST(AudioClip, LoadsFromAFileByItsName) {
    testsupport::HeadlessEngine engine;
    testsupport::TempDir dir;
    const std::string path = (dir / "se_money.wav").string();
    // The temporary stream closes at the end of this statement, so the file is complete when it is
    // loaded.
    std::ofstream(path, std::ios::binary) << Wav(0.5);
    auto clip = eng::AudioClip::FromFile(path);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "se_money");
    EXPECT_NEAR(clip->Length(), 0.5, 0.01);
}

TEST(Audio, EachEngineStartsWithAFreshRecording) {
    {
        // The inner scope destroys this engine before the second is built, so the two do not
        // overlap.
        testsupport::HeadlessEngine first;
        auto* source = eng::Node::Create("a")->AddComponent<eng::AudioSource>();
        source->SetClip(eng::AudioClip::FromBytes("se_a", Wav(0.1)));
        source->Play();
        EXPECT_EQ(eng::Audio::Recording()->Records().size(), 1u);
    }
    testsupport::HeadlessEngine second;
    EXPECT_TRUE(eng::Audio::Recording()->Records().empty());
}

TEST(MixerAudioDevice, VoicesOfAReusedChannelStayApart) {
    testsupport::HeadlessEngine engine;
    ASSERT_TRUE(eng::Audio::DecoderReady());  // SDL's dummy driver stands in for speakers
    eng::MixerAudioDevice device(32);
    auto clip = eng::AudioClip::FromBytes("mc_home", Wav(2));
    const auto first = device.Play(*clip, {1, true, false, 0, "a"});
    // Zero means that no voice was started.
    ASSERT_NE(first, 0u);
    EXPECT_TRUE(device.IsPlaying(first));
    device.Stop(first);
    EXPECT_FALSE(device.IsPlaying(first));
    const auto second = device.Play(*clip, {0.5f, false, false, 0, "a"});  // takes the freed channel
    EXPECT_TRUE(device.IsPlaying(second));
    // The old id must not become valid again when its channel is reused, so ids stand for voices
    // and not channels.
    EXPECT_FALSE(device.IsPlaying(first));
    device.Stop(first);  // a stale voice leaves the new sound alone
    EXPECT_TRUE(device.IsPlaying(second));
    device.StopAll();
    EXPECT_FALSE(device.IsPlaying(second));
}
