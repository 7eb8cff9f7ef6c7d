/*
 * Turns a recipe into samples in two stages. Render first gathers one flat list of voices, read
 * directly by ReadVoice or made from track notes by ExpandTrack, and checks them all before any
 * sound is made. Mix then adds each voice into a shared buffer of doubles, where the sum may pass
 * 1, and Render scales and limits it to 16 bits at the very end. Noise runs from a seeded state
 * local to each voice, so a recipe does not change its sound from run to run.
 */
#include "tools/artgen/SoundSynth.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>

namespace {

using nlohmann::json;
constexpr double kTwoPi = 2 * std::numbers::pi;

// A missing key and a value that is not a number both give the fallback.
double Number(const json& object, const char* key, double fallback) {
    return object.contains(key) && object[key].is_number() ? object[key].get<double>() : fallback;
}

// The frequency of a note name such as "A4", "C#5" or "Bb3"; 0 when it is not one.
double NoteFrequency(const std::string& name) {
    // The index in this string is the semitone above C, with blanks where the black keys lie: C is
    // 0, E is 4, F is 5 and B is 11.
    static const std::string letters = "C D EF G A B";
    if (name.size() < 2) return 0;
    const size_t letter = letters.find(name[0]);
    if (letter == std::string::npos || name[0] == ' ') return 0;
    int semitone = static_cast<int>(letter);
    size_t at = 1;
    if (name[at] == '#') ++semitone, ++at;
    else if (name[at] == 'b') --semitone, ++at;
    if (at + 1 != name.size() || !std::isdigit(static_cast<unsigned char>(name[at]))) return 0;
    // MIDI numbering with C4 at 60: "A4" gives 12 * 5 + 9 = 69 and so 440 Hz. An accidental may
    // cross the octave: "Cb4" is 59, the same as "B3".
    const int midi = 12 * (name[at] - '0' + 1) + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// Times are in seconds and frequencies in Hz. A 0 in to, decay, lowpass or highpass switches that
// feature off.
struct Voice {
    std::string wave = "sine";
    double start = 0, dur = 0.1, freq = 440, to = 0, amp = 0.5;
    double attack = 0.005, release = 0.05, decay = 0, lowpass = 0, highpass = 0;
    double tremoloRate = 0, tremoloDepth = 0, vibratoRate = 0, vibratoCents = 0;
    uint32_t seed = 1;
};

Voice ReadVoice(const json& v) {
    Voice voice;
    if (v.contains("wave") && v["wave"].is_string()) voice.wave = v["wave"];
    voice.start = Number(v, "start", 0);
    voice.dur = Number(v, "dur", 0.1);
    voice.freq = Number(v, "freq", 440);
    voice.to = Number(v, "to", 0);
    voice.amp = Number(v, "amp", 0.5);
    voice.attack = Number(v, "attack", 0.005);
    voice.release = Number(v, "release", 0.05);
    voice.decay = Number(v, "decay", 0);
    voice.lowpass = Number(v, "lowpass", 0);
    voice.highpass = Number(v, "highpass", 0);
    if (v.contains("tremolo")) {
        voice.tremoloRate = Number(v["tremolo"], "rate", 0);
        voice.tremoloDepth = Number(v["tremolo"], "depth", 0);
    }
    if (v.contains("vibrato")) {
        voice.vibratoRate = Number(v["vibrato"], "rate", 0);
        voice.vibratoCents = Number(v["vibrato"], "cents", 0);
    }
    voice.seed = static_cast<uint32_t>(Number(v, "seed", 1));
    return voice;
}

// A track's notes as voices; false with the bad token in `error`.
bool ExpandTrack(const json& track, std::vector<Voice>* voices, std::string* error) {
    const Voice base = ReadVoice(track);
    const double step = Number(track, "step", 0.25);
    const double gate = Number(track, "gate", 0.9);
    std::istringstream tokens(track.value("notes", ""));
    std::vector<size_t> sounding;  // voices of the previous step, which "." extends
    int index = 0;
    for (std::string token; tokens >> token; ++index) {
        // A hold adds a whole step: with step 0.25 and gate 0.9, a note of 0.225 s grows to 0.475
        // s. After a rest, or at the start, nothing is sounding and only time passes.
        if (token == ".") {
            for (size_t v : sounding) (*voices)[v].dur += step;
            continue;
        }
        sounding.clear();
        if (token == "-") continue;
        std::istringstream chord(token);
        for (std::string note; std::getline(chord, note, '+');) {
            const double freq = NoteFrequency(note);
            if (freq <= 0) {
                *error = "\"" + note + "\" is not a note";
                return false;
            }
            Voice voice = base;
            voice.freq = freq;
            // A glide target is an absolute frequency, so notes drop the track's and hold their
            // own pitch.
            voice.to = 0;
            // The index counts rests and holds too: in "C4 . E4" with step 0.25, E4 starts 0.5 s
            // into the track.
            voice.start = base.start + index * step;
            voice.dur = step * gate;
            // Indexes stay valid when the vector grows; pointers into it would not.
            sounding.push_back(voices->size());
            voices->push_back(voice);
        }
    }
    return true;
}

// The phase counts cycles, and only its fraction shapes the wave. Noise ignores it, so pitch does
// not alter noise; an unknown wave name sounds as a sine.
double Wave(const std::string& wave, double phase, uint32_t& noise) {
    const double p = phase - std::floor(phase);
    if (wave == "square") return p < 0.5 ? 1 : -1;
    if (wave == "triangle") return 4 * std::abs(p - 0.5) - 1;
    if (wave == "saw") return 2 * p - 1;
    if (wave == "noise") {
        noise ^= noise << 13;
        noise ^= noise >> 17;
        noise ^= noise << 5;
        return noise / 2147483648.0 - 1;
    }
    return std::sin(kTwoPi * p);
}

void Mix(const Voice& v, bool loop, std::vector<double>& out) {
    const int rate = SoundSynth::kSampleRate;
    const auto first = static_cast<long>(std::lround(v.start * rate));
    const auto count = static_cast<long>(std::lround(v.dur * rate));
    // One-pole filter coefficients. With the low-pass off the value 1 makes low equal to x, so the
    // signal passes unchanged.
    const double lowA = v.lowpass > 0 ? 1 - std::exp(-kTwoPi * v.lowpass / rate) : 1;
    const double highA = v.highpass > 0 ? 1 - std::exp(-kTwoPi * v.highpass / rate) : 0;
    // The added 1 keeps seed 0 from starting the shift generator in Wave at zero, where it would
    // stay.
    uint32_t noise = v.seed * 2654435761u + 1;
    double phase = 0, low = 0, highLow = 0;
    for (long i = 0; i < count; ++i) {
        const double t = double(i) / rate;
        // The glide moves by equal ratios: from 880 to 440 Hz it is at about 622 Hz halfway.
        // Summing the phase step by step keeps the wave continuous while the frequency changes.
        double freq = v.to > 0 ? v.freq * std::pow(v.to / v.freq, t / v.dur) : v.freq;
        if (v.vibratoCents > 0) freq *= std::pow(2.0, v.vibratoCents / 1200 * std::sin(kTwoPi * v.vibratoRate * t));
        phase += freq / rate;
        double x = Wave(v.wave, phase, noise);
        low += lowA * (x - low);
        x = low;
        highLow += highA * (x - highLow);
        // The high-pass is the signal less its own low-passed part.
        if (v.highpass > 0) x -= highLow;
        double envelope = v.amp * std::exp(-v.decay * t);
        if (v.attack > 0 && t < v.attack) envelope *= t / v.attack;
        const double left = v.dur - t;
        if (v.release > 0 && left < v.release) envelope *= std::max(0.0, left / v.release);
        // Tremolo only lowers the level: depth 0.5 swings it between 1 and 0.5 of the envelope.
        if (v.tremoloDepth > 0) envelope *= 1 - v.tremoloDepth * (0.5 + 0.5 * std::sin(kTwoPi * v.tremoloRate * t));
        long at = first + i;
        // A voice longer than the loop is laid over itself.
        if (loop) at %= static_cast<long>(out.size());
        if (at >= 0 && at < static_cast<long>(out.size())) out[at] += x * envelope;
    }
}

}  // namespace

std::optional<std::vector<int16_t>> SoundSynth::Render(const json& recipe, std::string* error) {
    std::vector<Voice> voices;
    for (const json& v : recipe.value("voices", json::array())) voices.push_back(ReadVoice(v));
    for (const json& track : recipe.value("tracks", json::array()))
        if (!ExpandTrack(track, &voices, error)) return std::nullopt;
    if (voices.empty()) {
        *error = "no voices";
        return std::nullopt;
    }
    double end = 0;
    for (const Voice& v : voices) {
        // The glide in Mix divides by both values.
        if (v.dur <= 0 || v.freq <= 0) {
            *error = "a voice needs a positive duration and frequency";
            return std::nullopt;
        }
        end = std::max(end, v.start + v.dur);
    }
    // Without a length the sound ends with its last voice. A shorter length cuts the tail off,
    // unless the recipe loops.
    const double length = Number(recipe, "length", end);
    if (length <= 0 || length > 60) {
        *error = "the length must be above 0 and at most 60 seconds";
        return std::nullopt;
    }
    const bool loop = recipe.value("loop", false);
    std::vector<double> mix(static_cast<size_t>(std::lround(length * kSampleRate)), 0.0);
    for (const Voice& v : voices) Mix(v, loop, mix);
    const double gain = Number(recipe, "gain", 1);
    std::vector<int16_t> samples(mix.size());
    // tanh bends loud sums smoothly instead of clipping them and keeps the result within 32000,
    // inside the 16-bit range: a mix of 0.5 gives 14788, and 2 gives 30849.
    for (size_t i = 0; i < mix.size(); ++i) samples[i] = static_cast<int16_t>(std::lround(std::tanh(mix[i] * gain) * 32000));
    return samples;
}
