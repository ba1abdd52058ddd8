// Build-time tool: synthesises the program's sounds as 16-bit PCM mono WAV files.
//
//   make_sounds <output folder>
//
// Every sound is made from sine partials shaped by an attack/decay envelope and
// normalised to the same peak, so none of them clips and all play at a similar
// loudness.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;
constexpr double kPeak = 0.7;  // of full scale

using Samples = std::vector<double>;

Samples Silence(double seconds) {
    return Samples(static_cast<std::size_t>(seconds * kRate), 0.0);
}

// Envelope: linear attack, then exponential decay with the given time constant,
// and a short fade at the very end so the last sample is zero.
double Envelope(double t, double length, double attack, double decay) {
    double e = t < attack ? t / attack : std::exp(-(t - attack) / decay);
    const double fade = 0.01;
    if (t > length - fade) e *= std::max(0.0, (length - t) / fade);
    return e;
}

struct Partial {
    double ratio;  // of the note's frequency
    double gain;
    double decayScale = 1.0;  // higher partials may die away sooner
};

// Adds one note at `start` seconds into `out`.
void AddNote(Samples& out, double start, double length, double freq, double gain, double attack,
             double decay, const std::vector<Partial>& partials) {
    const auto first = static_cast<std::size_t>(start * kRate);
    const auto count = static_cast<std::size_t>(length * kRate);
    if (out.size() < first + count) out.resize(first + count, 0.0);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        double v = 0.0;
        for (const Partial& p : partials) {
            const double env = Envelope(t, length, attack, decay * p.decayScale);
            v += p.gain * env * std::sin(2.0 * kPi * freq * p.ratio * t);
        }
        out[first + i] += gain * v;
    }
}

// A short percussive tick: a fast-decaying tone with a touch of filtered noise.
void AddClick(Samples& out, double start, double freq, double length) {
    const auto first = static_cast<std::size_t>(start * kRate);
    const auto count = static_cast<std::size_t>(length * kRate);
    if (out.size() < first + count) out.resize(first + count, 0.0);
    std::uint32_t seed = 12345;
    double noise = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        seed = seed * 1664525u + 1013904223u;
        const double white = static_cast<double>(seed >> 8) / static_cast<double>(1u << 24) - 0.5;
        noise += 0.3 * (white - noise);  // soften the noise
        const double tone = std::sin(2.0 * kPi * freq * t) * Envelope(t, length, 0.001, 0.012);
        const double snap = noise * Envelope(t, length, 0.0005, 0.004);
        out[first + i] += 0.8 * tone + 0.6 * snap;
    }
}

void Normalise(Samples& s) {
    double peak = 0.0;
    for (double v : s)
        peak = std::max(peak, std::abs(v));
    if (peak <= 0.0) return;
    for (double& v : s)
        v *= kPeak / peak;
}

void PutLe(std::ofstream& f, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        f.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

bool WriteWav(const std::string& path, Samples s) {
    Normalise(s);
    std::ofstream f(path, std::ios::binary);
    if (!f) return false;
    const auto dataBytes = static_cast<std::uint32_t>(s.size() * 2);
    f.write("RIFF", 4);
    PutLe(f, 36 + dataBytes, 4);
    f.write("WAVE", 4);
    f.write("fmt ", 4);
    PutLe(f, 16, 4);         // size of the format chunk
    PutLe(f, 1, 2);          // PCM
    PutLe(f, 1, 2);          // mono
    PutLe(f, kRate, 4);      // sample rate
    PutLe(f, kRate * 2, 4);  // byte rate
    PutLe(f, 2, 2);          // block align
    PutLe(f, 16, 2);         // bits per sample
    f.write("data", 4);
    PutLe(f, dataBytes, 4);
    for (double v : s) {
        const double clamped = std::clamp(v, -1.0, 1.0);
        const auto sample = static_cast<std::int16_t>(std::lround(clamped * 32767.0));
        PutLe(f, static_cast<std::uint16_t>(sample), 2);
    }
    return static_cast<bool>(f);
}

// A bell: slightly inharmonic partials that ring on.
const std::vector<Partial> kBell = {
    {1.0, 1.0, 1.0}, {2.0, 0.45, 0.6}, {2.76, 0.25, 0.45}, {4.07, 0.12, 0.3}};
// A bright, clean tone.
const std::vector<Partial> kBright = {{1.0, 1.0, 1.0}, {2.0, 0.3, 0.7}, {3.0, 0.12, 0.5}};
// A soft, round tone.
const std::vector<Partial> kSoft = {{1.0, 1.0, 1.0}, {2.0, 0.12, 0.6}};

Samples Chime() {  // two bell notes, a fifth apart, ringing together
    Samples s = Silence(0.85);
    AddNote(s, 0.00, 0.85, 1046.5, 0.8, 0.004, 0.27, kBell);  // C6
    AddNote(s, 0.12, 0.73, 1568.0, 0.6, 0.004, 0.23, kBell);  // G6
    return s;
}

Samples CorrectAnswer() {  // a quick rising major arpeggio
    Samples s = Silence(0.6);
    const double notes[] = {523.25, 659.25, 783.99, 1046.5};  // C5 E5 G5 C6
    for (int i = 0; i < 4; ++i) {
        const double start = 0.07 * i;
        AddNote(s, start, 0.6 - start, notes[i], i == 3 ? 1.0 : 0.75, 0.005, 0.12, kBright);
    }
    return s;
}

Samples WrongAnswer() {  // two soft falling notes, low and gentle
    Samples s = Silence(0.55);
    AddNote(s, 0.00, 0.30, 311.13, 0.8, 0.02, 0.12, kSoft);  // E flat 4
    AddNote(s, 0.18, 0.37, 233.08, 0.9, 0.02, 0.14, kSoft);  // B flat 3
    return s;
}

Samples Beep() {  // one short, clear beep
    Samples s = Silence(0.2);
    AddNote(s, 0.0, 0.2, 880.0, 1.0, 0.008, 0.25, kSoft);
    return s;
}

Samples Select() {  // a firm two-part click for buttons that start something
    Samples s = Silence(0.14);
    AddClick(s, 0.0, 1800.0, 0.06);
    AddClick(s, 0.045, 1300.0, 0.09);
    return s;
}

Samples Select2() {  // a light single tick for choosing an option
    Samples s = Silence(0.11);
    AddClick(s, 0.0, 2400.0, 0.08);
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    const std::vector<std::pair<const char*, std::function<Samples()>>> sounds = {
        {"AnswerSelect.wav", Select},
        {"AnswerSelect2.wav", Select2},
        {"CorrectAnswer.wav", CorrectAnswer},
        {"WrongAnswer.wav", WrongAnswer},
        {"chime.wav", Chime},
        {"myBeep.wav", Beep},
    };
    for (const auto& [name, make] : sounds) {
        const std::string path = dir + "/" + name;
        if (!WriteWav(path, make())) {
            std::fprintf(stderr, "make_sounds: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
