/*
 * Owns the process-wide audio device and picks its kind: a real mixer device when the mixer is
 * open and the engine has a display, a recording one otherwise. The device is made on first use
 * and dropped when the engine goes, while the mixer stays open for the next engine.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL2/SDL_mixer.h>

#include <memory>

#include "engine/audio/MixerAudioDevice.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/motion/EngineLink.h"

namespace eng {
namespace {

constexpr int kChannels = 32;

struct AudioState {
    bool tried = false;  // the mixer is opened once per process
    bool mixerOpen = false;
    // The mode the current device was made for; a change makes Open replace the device.
    bool headless = true;
    std::unique_ptr<AudioDevice> device;
    bool hooked = false;
};

AudioState& State() {
    static AudioState state;
    return state;
}

bool OpenMixer(bool headless) {
    // Headless decoding needs a mixer but no speaker: SDL's dummy driver is always there.
    if (headless) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warn("no sound device ({}); the game runs without sound", SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warn("no sound device ({}); the game runs without sound", Mix_GetError());
        // Undoes the SDL_InitSubSystem above, as no mixer will use it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

}  // namespace

void Audio::Open() {
    AudioState& state = State();
    const bool headless = !Engine::Exists() || Engine::Get().Headless();
    if (!state.tried) {
        state.tried = true;
        // A failed attempt is not repeated; later calls fall back to the recording device.
        state.mixerOpen = OpenMixer(headless);
    }
    if (!state.device || state.headless != headless) {
        state.headless = headless;
        if (state.mixerOpen && !headless) state.device = std::make_unique<MixerAudioDevice>(kChannels);
        else state.device = std::make_unique<RecordingAudioDevice>();
    }
    if (!state.hooked && Engine::Exists()) {
        state.hooked = true;
        auto link = std::make_shared<EngineLink>([] { EngineGone(); });
        Engine::Get().AddHook(FramePhase::EndOfFrame, [link] {});  // held for its link only
    }
}

void Audio::EngineGone() {
    AudioState& state = State();
    state.hooked = false;
    state.device.reset();  // a recording starts afresh with the next engine
    // Channel -1 means all channels.
    if (state.mixerOpen) Mix_HaltChannel(-1);
}

AudioDevice& Audio::Device() {
    // Also opens again when an engine has appeared since the device was made.
    if (!State().device || (!State().hooked && Engine::Exists())) Open();
    return *State().device;
}

// Null while the mixer device is in use.
RecordingAudioDevice* Audio::Recording() { return dynamic_cast<RecordingAudioDevice*>(&Device()); }

bool Audio::DecoderReady() {
    if (!State().tried) Open();
    return State().mixerOpen;
}

}  // namespace eng
