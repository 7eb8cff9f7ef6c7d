#pragma once

namespace eng {

class AudioDevice;
class RecordingAudioDevice;

// The sound output, opened on first use. The window engine plays through SDL_mixer; the
// headless engine, or a machine where no sound device opens (said in one log line), gets the
// recording device, which plays nothing. Sounds still playing stop when the engine goes.
class Audio {
public:
    static AudioDevice& Device();
    // The recording device when it is the one in use, else nullptr (tests read it).
    static RecordingAudioDevice* Recording();
    // Whether clips can be decoded (the mixer is open; headless on SDL's dummy driver).
    static bool DecoderReady();

private:
    static void Open();
    static void EngineGone();
};

}  // namespace eng
