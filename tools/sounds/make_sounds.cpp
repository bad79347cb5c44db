// Synthesises the three sound effects into WAV files: numorika-sounds OUTPUT_FOLDER
// ok: a soft two-note rising chime; select: a short bright blip; paint: a quiet wooden tick.
// Deterministic: the same program writes the same bytes.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

struct Note {
    double start;     // seconds
    double length;    // seconds
    double frequency; // Hz
    double volume;    // 0..1
    double decay;     // exponential decay rate per second
};

std::vector<int16_t> Render(const std::vector<Note>& notes, double total) {
    std::vector<double> mix(static_cast<size_t>(total * kRate), 0.0);
    for (const Note& n : notes) {
        size_t first = static_cast<size_t>(n.start * kRate);
        size_t count = static_cast<size_t>(n.length * kRate);
        for (size_t i = 0; i < count && first + i < mix.size(); ++i) {
            double t = double(i) / kRate;
            // Raised-cosine edges: no click where a note starts or ends.
            auto edge = [](double x) { return x >= 1.0 ? 1.0 : 0.5 - 0.5 * std::cos(kPi * std::max(0.0, x)); };
            double attack = edge(t / 0.006);
            double release = edge((n.length - t) / 0.02);
            double envelope = attack * release * std::exp(-n.decay * t);
            // A sine with a little of its octave gives a rounder, bell-like tone.
            double wave = std::sin(2 * kPi * n.frequency * t) + 0.25 * std::sin(4 * kPi * n.frequency * t);
            mix[first + i] += n.volume * envelope * wave / 1.25;
        }
    }
    std::vector<int16_t> pcm(mix.size());
    for (size_t i = 0; i < mix.size(); ++i) pcm[i] = static_cast<int16_t>(std::lround(std::clamp(mix[i], -1.0, 1.0) * 32000));
    return pcm;
}

bool WriteWav(const std::string& path, const std::vector<int16_t>& pcm) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    auto u32 = [&](uint32_t v) { std::fwrite(&v, 4, 1, f); };
    auto u16 = [&](uint16_t v) { std::fwrite(&v, 2, 1, f); };
    uint32_t data = static_cast<uint32_t>(pcm.size() * 2);
    std::fwrite("RIFF", 1, 4, f);
    u32(36 + data);
    std::fwrite("WAVEfmt ", 1, 8, f);
    u32(16);
    u16(1);              // PCM
    u16(1);              // mono
    u32(kRate);
    u32(kRate * 2);      // bytes per second
    u16(2);              // block align
    u16(16);             // bits per sample
    std::fwrite("data", 1, 4, f);
    u32(data);
    std::fwrite(pcm.data(), 2, pcm.size(), f);
    return std::fclose(f) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: numorika-sounds OUTPUT_FOLDER\n");
        return 2;
    }
    std::string dir = argv[1];
    // E6 then A6: a bright, friendly confirmation.
    auto ok = Render({{0.0, 0.12, 1318.5, 0.45, 18}, {0.07, 0.20, 1760.0, 0.45, 14}}, 0.28);
    auto select = Render({{0.0, 0.06, 1568.0, 0.40, 45}}, 0.07);
    auto paint = Render({{0.0, 0.035, 740.0, 0.35, 90}, {0.0, 0.02, 2217.0, 0.10, 160}}, 0.04);
    bool good = WriteWav(dir + "/ok.wav", ok) && WriteWav(dir + "/select.wav", select) && WriteWav(dir + "/paint.wav", paint);
    if (!good) std::fprintf(stderr, "numorika-sounds: cannot write into %s\n", dir.c_str());
    return good ? 0 : 1;
}
