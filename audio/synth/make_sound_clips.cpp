// Writes the module's two sounds as WAV files into the directory given: a short two-note chime
// for button presses and a soft eight-second loop for the background music. They are synthesised
// here, at build time, so no sound file is committed or downloaded.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int RATE = 22050;
constexpr double TAU = 2 * std::numbers::pi;

void Put16(std::ofstream& out, std::uint16_t v) {
  out.put(char(v & 0xFF)).put(char(v >> 8));
}
void Put32(std::ofstream& out, std::uint32_t v) {
  Put16(out, std::uint16_t(v & 0xFFFF));
  Put16(out, std::uint16_t(v >> 16));
}

bool WriteWav(const std::string& path, const std::vector<double>& samples) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  const auto bytes = std::uint32_t(samples.size() * 2);
  out.write("RIFF", 4);
  Put32(out, 36 + bytes);
  out.write("WAVEfmt ", 8);
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, 1);  // mono
  Put32(out, RATE);
  Put32(out, RATE * 2);
  Put16(out, 2);
  Put16(out, 16);
  out.write("data", 4);
  Put32(out, bytes);
  for (double s : samples) {
    const double clipped = s > 1 ? 1 : s < -1 ? -1 : s;
    Put16(out, std::uint16_t(std::int16_t(std::lround(clipped * 32767))));
  }
  return bool(out);
}

// A bell-like note: a sine with a softer octave above it, a quick attack and an exponential tail.
void AddNote(std::vector<double>& out, double at, double seconds, double frequency, double gain,
             double attack = 0.004, double decay = 6) {
  const auto first = std::size_t(at * RATE);
  const auto count = std::size_t(seconds * RATE);
  for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
    const double t = double(i) / RATE;
    const double rise = t < attack ? t / attack : 1;
    const double fall = std::exp(-decay * t);
    // Fades to nothing at the end of the note, so a looped clip joins without a click.
    const double tail = std::min(1.0, (seconds - t) / 0.05);
    const double tone = std::sin(TAU * frequency * t) + 0.25 * std::sin(TAU * 2 * frequency * t);
    out[first + i] += gain * rise * fall * tail * tone;
  }
}

std::vector<double> Click() {
  std::vector<double> out(std::size_t(0.22 * RATE));
  AddNote(out, 0, 0.22, 1046.5, 0.35, 0.002, 18);     // C6
  AddNote(out, 0.045, 0.175, 1568, 0.25, 0.002, 20);  // G6
  return out;
}

// C - G - Am - F, one bar of two seconds each: a low pad note and a slow arpeggio above it.
std::vector<double> Music() {
  constexpr double BAR = 2.0;
  const double chords[4][4] = {{130.81, 261.63, 329.63, 392.00},
                               {98.00, 246.94, 293.66, 392.00},
                               {110.00, 261.63, 329.63, 440.00},
                               {87.31, 261.63, 349.23, 440.00}};
  std::vector<double> out(std::size_t(4 * BAR * RATE));
  for (int bar = 0; bar < 4; ++bar) {
    const double start = bar * BAR;
    AddNote(out, start, BAR, chords[bar][0], 0.22, 0.25, 0.8);
    for (int step = 0; step < 4; ++step) {
      const double at = start + step * BAR / 4;
      // Each note rings a little into the next, but never past its bar.
      const double length = std::min(BAR / 4 + 0.2, start + BAR - at);
      AddNote(out, at, length, chords[bar][1 + step % 3], 0.12, 0.01, 3.5);
    }
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_sound_clips DIRECTORY\n");
    return 2;
  }
  const std::string dir = argv[1];
  if (!WriteWav(dir + "/click.wav", Click()) || !WriteWav(dir + "/music.wav", Music())) {
    std::fprintf(stderr, "make_sound_clips: cannot write into %s\n", dir.c_str());
    return 1;
  }
  return 0;
}
