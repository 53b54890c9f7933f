// make-sounds SOUND-FOLDER MUSIC-FOLDER [WORK-FOLDER]
//
// Synthesises the program's own sound effects into SOUND-FOLDER and its background music loop
// into MUSIC-FOLDER. Nothing is sampled: every sound is built here from sine partials, envelopes
// and filtered noise, and the noise has fixed seeds, so every build makes the same bytes.
//
//   Chime.WAV            correct match         two bright struck notes
//   Thud.WAV             incorrect move        a low muffled knock
//   Word Found.wav       word complete         a rising mallet arpeggio
//   Tick.WAV             time penalty          a soft woodblock
//   Countdown.wav        countdown starts      two bells (left in WORK-FOLDER, default ".")
//   Fanfare.wav          game won              a short major-chord fanfare
//   New Game.WAV.music   new game              a shimmering swell, in the ".music" form
//   Game Over.WAV        game over             a falling minor third
//   Evening.WAV          music                 a 32-second loop of pads, bass and melody
//
// The countdown ships as an MP3, which this tool does not encode: its wave goes to WORK-FOLDER
// for the build to hand to lame, so no temporary file is left among the player's sounds.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int Rate = 44100;
constexpr double Pi = std::numbers::pi;

// Effects peak here: loud enough to hear over the music, with headroom so the mixer, which adds
// an effect onto the music, does not clip.
constexpr double PeakDb = -6.0;

using Buffer = std::vector<double>;

std::size_t samplesFor(double seconds) {
  return static_cast<std::size_t>(std::lround(std::max(0.0, seconds) * Rate));
}

Buffer silence(double seconds) {
  return Buffer(samplesFor(seconds), 0.0);
}

double midiHz(double note) {
  return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

// ---- The toolkit ---------------------------------------------------------------------------

// Attack, decay to a sustain level, and release, in seconds. The attack and the release are
// raised-cosine ramps rather than straight lines: a ramp that starts or stops with a corner
// is itself a faint click.
struct Envelope {
  double attack = 0.005;
  double decay = 0.2;  // time constant of the fall from full level towards `sustain`
  double sustain = 1.0;
  double release = 0.1;

  double level(double t) const {
    if (t < attack) return 0.5 - 0.5 * std::cos(Pi * t / attack);
    return sustain + (1.0 - sustain) * std::exp(-(t - attack) / decay);
  }

  // The level `t` seconds into a note held for `hold` seconds; zero once the release is over.
  double at(double t, double hold) const {
    if (t < 0) return 0;
    const double held = level(std::min(t, hold));
    if (t <= hold) return held;
    const double r = (t - hold) / release;
    return r >= 1 ? 0 : held * 0.5 * (1.0 + std::cos(Pi * r));
  }
};

// One sine in a note. Struck things lose their upper partials sooner than the fundamental, which
// is most of what makes a tone sound struck rather than blown: `fade` gives a partial its own
// exponential decay on top of the note's envelope.
struct Partial {
  double ratio;  // of the note's frequency; not whole numbers for bells and wood
  double gain;
  double fade = 0;  // time constant in seconds; 0 lasts as long as the envelope
};

using Timbre = std::vector<Partial>;

struct Note {
  double start;  // seconds
  double hz;
  double hold;  // seconds before the release begins
  double gain = 1;
  double bend = 0;  // starts this fraction above pitch and settles: the give of a knocked surface
  double bendTime = 0.02;
};

// Cut drops what runs past the end of the buffer; Wrap adds it onto the start, so a loop's last
// notes ring on into its first bars as they would when the loop plays again.
enum class Edge { Cut, Wrap };

void addNote(Buffer& out, const Note& note, const Envelope& env, const Timbre& timbre,
             Edge edge = Edge::Cut) {
  const std::size_t first = samplesFor(note.start);
  const std::size_t length = samplesFor(note.hold + env.release);
  double phase = 0;  // of the fundamental; a partial's phase is a multiple, so they bend together
  for (std::size_t i = 0; i < length; ++i) {
    std::size_t at = first + i;
    if (at >= out.size()) {
      if (edge == Edge::Cut) break;
      at %= out.size();
    }
    const double t = static_cast<double>(i) / Rate;
    const double hz = note.hz * (1.0 + note.bend * std::exp(-t / note.bendTime));
    double sample = 0;
    for (const Partial& p : timbre) {
      if (p.ratio * hz > 0.45 * Rate) continue;  // would fold back as an unrelated pitch
      const double fade = p.fade > 0 ? std::exp(-t / p.fade) : 1.0;
      sample += p.gain * fade * std::sin(p.ratio * phase);
    }
    out[at] += note.gain * env.at(t, note.hold) * sample;
    phase += 2 * Pi * hz / Rate;
  }
}

// xorshift32: white noise that is the same on every build and with every standard library,
// which std's distributions do not promise.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed != 0 ? seed : 1) {}
  double next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_ / 2147483648.0 - 1.0;
  }

 private:
  std::uint32_t state_;
};

// One-pole low-pass, y += a (x - y): a gentle 6 dB per octave slope, enough to take the hiss off
// noise; what it takes away is the matching high-pass.
class OnePole {
 public:
  explicit OnePole(double cutoffHz) : a_(1.0 - std::exp(-2 * Pi * cutoffHz / Rate)) {}
  double low(double x) { return y_ += a_ * (x - y_); }
  double high(double x) { return x - low(x); }

 private:
  double a_;
  double y_ = 0;
};

// Noise kept between `lowHz` and `highHz`: a stick's contact, a breath of air. The top is cut by
// two poles in a row, since one alone leaves enough hiss up to 20 kHz to make a knock sound harsh.
void addNoise(Buffer& out, double start, double hold, const Envelope& env, double lowHz,
              double highHz, double gain, std::uint32_t seed) {
  Noise noise(seed);
  OnePole top1(highHz), top2(highHz), bottom(lowHz);
  const std::size_t first = samplesFor(start);
  const std::size_t length = samplesFor(hold + env.release);
  for (std::size_t i = 0; i < length && first + i < out.size(); ++i) {
    const double t = static_cast<double>(i) / Rate;
    out[first + i] += gain * env.at(t, hold) * bottom.high(top2.low(top1.low(noise.next())));
  }
}

// Repeats of `dry` every `delay` seconds, each `feedback` times the one before, read round the
// buffer so that a loop's echoes stay periodic with it.
Buffer loopEcho(const Buffer& dry, double delay, double feedback, int repeats) {
  Buffer wet = dry;
  const std::size_t step = samplesFor(delay);
  double gain = 1;
  for (int k = 1; k <= repeats; ++k) {
    gain *= feedback;
    const std::size_t shift = step * static_cast<std::size_t>(k) % dry.size();
    for (std::size_t i = 0; i < dry.size(); ++i) wet[(i + shift) % dry.size()] += gain * dry[i];
  }
  return wet;
}

void normalise(Buffer& b, double peakDb) {
  double peak = 0;
  for (double x : b) peak = std::max(peak, std::abs(x));
  if (peak == 0) return;
  const double scale = std::pow(10.0, peakDb / 20.0) / peak;
  for (double& x : b) x *= scale;
}

// Every envelope already starts and ends at zero; these few milliseconds make sure that a sound
// whose tail is cut by the buffer's end still starts and stops without a step.
void fadeEdges(Buffer& b, double inSeconds, double outSeconds) {
  const std::size_t in = std::min(samplesFor(inSeconds), b.size());
  const std::size_t out = std::min(samplesFor(outSeconds), b.size());
  for (std::size_t i = 0; i < in; ++i) b[i] *= 0.5 - 0.5 * std::cos(Pi * i / in);
  for (std::size_t i = 0; i < out; ++i) b[b.size() - 1 - i] *= 0.5 - 0.5 * std::cos(Pi * i / out);
}

Buffer finished(Buffer b) {
  normalise(b, PeakDb);
  fadeEdges(b, 0.003, 0.010);
  return b;
}

// ---- Wave files ----------------------------------------------------------------------------

using Bytes = std::vector<std::uint8_t>;

void put16(Bytes& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xff));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void put32(Bytes& out, std::uint32_t v) {
  put16(out, static_cast<std::uint16_t>(v & 0xffff));
  put16(out, static_cast<std::uint16_t>(v >> 16));
}

void putTag(Bytes& out, const char (&tag)[5]) {
  out.insert(out.end(), tag, tag + 4);
}

// A plain 44-byte RIFF header and 16-bit mono PCM: the one wave form every player reads.
Bytes waveFile(const Buffer& samples) {
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  Bytes out;
  out.reserve(44 + dataBytes);
  putTag(out, "RIFF");
  put32(out, 36 + dataBytes);
  putTag(out, "WAVE");
  putTag(out, "fmt ");
  put32(out, 16);  // size of the format chunk
  put16(out, 1);   // PCM
  put16(out, 1);   // channels
  put32(out, Rate);
  put32(out, Rate * 2);  // bytes per second
  put16(out, 2);         // bytes per frame
  put16(out, 16);        // bits per sample
  putTag(out, "data");
  put32(out, dataBytes);
  for (double x : samples) {
    const long v = std::lround(std::clamp(x, -1.0, 1.0) * 32767.0);
    put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
  }
  return out;
}

// The ".music" form: the wave without its first 16 bytes ("RIFF", the size, "WAVEfmt "), and
// the 4 size bytes moved to the end. The game puts the header back when it loads the file.
Bytes musicForm(const Bytes& wave) {
  Bytes out(wave.begin() + 16, wave.end());
  out.insert(out.end(), wave.begin() + 4, wave.begin() + 8);
  return out;
}

bool writeFile(const fs::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) std::fprintf(stderr, "make-sounds: cannot write %s\n", path.string().c_str());
  return static_cast<bool>(out);
}

// ---- The effects ---------------------------------------------------------------------------
// Each is heard many times a game, so all start softly, keep away from harsh upper partials and
// are over in about a second or less.

// A correct match: two bright notes a fifth apart, lightly struck. High, so they sit above the
// music, and short, so a quick run of matches does not pile up.
Buffer chime() {
  Buffer b = silence(0.55);
  const Timbre bell = {{1, 1.0}, {2, 0.25, 0.08}, {3, 0.08, 0.05}, {4.2, 0.04, 0.03}};
  const Envelope env{0.004, 0.18, 0.0, 0.05};
  addNote(b, {0.00, midiHz(81), 0.30}, env, bell);  // A5
  addNote(b, {0.08, midiHz(88), 0.40}, env, bell);  // E6
  return finished(b);
}

// An incorrect move: a knuckle on a wooden table. A low sine that drops a little in pitch is the
// body, a puff of low noise the contact; nothing bright, so a run of mistakes scolds quietly.
Buffer thud() {
  Buffer b = silence(0.28);
  const Timbre body = {{1, 1.0}, {2, 0.35, 0.04}, {3, 0.12, 0.025}};
  addNote(b, {0, 130, 0.15, 1.0, 0.45, 0.03}, Envelope{0.004, 0.07, 0.0, 0.08}, body);
  addNoise(b, 0, 0.03, Envelope{0.002, 0.012, 0.0, 0.02}, 80, 700, 0.8, 0x7471d);
  return finished(b);
}

// A word complete: a mallet running up a major chord, G4 C5 E5 G5. Marimba bars ring at about 4
// and 10 times the fundamental, briefly; those give the wood.
Buffer wordFound() {
  Buffer b = silence(0.72);
  const Timbre mallet = {{1, 1.0}, {4, 0.18, 0.02}, {10, 0.04, 0.008}};
  const Envelope env{0.004, 0.22, 0.0, 0.12};
  const double notes[] = {67, 72, 76, 79};
  for (int i = 0; i < 4; ++i) {
    const double last = i == 3 ? 0.12 : 0.0;  // the top note rings a little longer
    addNote(b, {0.1 * i, midiHz(notes[i]), 0.26 + last}, env, mallet);
  }
  return finished(b);
}

// A time penalty: a soft woodblock. A woodblock rings at a few inharmonic modes for a few tens of
// milliseconds; a click of band-passed noise is the stick.
Buffer tick() {
  Buffer b = silence(0.15);
  const Timbre block = {{1, 1.0}, {2.76, 0.3, 0.012}, {5.4, 0.08, 0.006}};
  addNote(b, {0, 880, 0.05}, Envelope{0.002, 0.025, 0.0, 0.05}, block);
  addNoise(b, 0, 0.01, Envelope{0.001, 0.005, 0.0, 0.01}, 1500, 5000, 0.6, 0x71c4);
  return finished(b);
}

// The countdown starts: two strokes of one small bell, like a clock. The hum partial an octave
// down and the slightly stretched upper ones are what a bell has and a plain tone does not.
Buffer countdown() {
  Buffer b = silence(1.0);
  const Timbre bell = {
      {0.5, 0.2, 0.4}, {1, 1.0}, {2.01, 0.3, 0.25}, {3.02, 0.1, 0.12}, {4.17, 0.05, 0.06}};
  const Envelope env{0.006, 0.35, 0.0, 0.1};
  addNote(b, {0.00, midiHz(74), 0.40}, env, bell);  // D5
  addNote(b, {0.45, midiHz(74), 0.44}, env, bell);
  return finished(b);
}

// A game won: up a C major arpeggio and onto the full chord, in a soft brass-like tone (every
// harmonic, falling away fast enough that the chord stays round rather than buzzy).
Buffer fanfare() {
  Buffer b = silence(1.2);
  Timbre brass;
  for (int n = 1; n <= 8; ++n) brass.push_back({double(n), 1.0 / std::pow(n, 1.6)});
  const Envelope env{0.025, 0.12, 0.7, 0.18};
  addNote(b, {0.00, midiHz(67), 0.10}, env, brass);  // G4
  addNote(b, {0.12, midiHz(72), 0.10}, env, brass);  // C5
  addNote(b, {0.24, midiHz(76), 0.10}, env, brass);  // E5
  for (double n : {60.0, 72.0, 76.0, 79.0, 84.0})    // C4 C5 E5 G5 C6
    addNote(b, {0.38, midiHz(n), 0.62, n == 60 ? 0.6 : 0.45}, env, brass);
  return finished(b);
}

// A new game: a high A major chord that swells and fades. Each note is a pair of sines a few
// hertz apart, whose beating is the shimmer; the spread is a fixed share of the pitch, so each
// note beats at its own rate and the chord never dips all at once. A little high noise is the
// air around it.
Buffer newGame() {
  Buffer b = silence(0.6);
  const Envelope swell{0.3, 1.0, 1.0, 0.28};
  for (double n : {81.0, 85.0, 88.0, 93.0}) {  // A5 C#6 E6 A6
    addNote(b, {0, midiHz(n) * 0.997, 0.3, 0.5}, swell, {{1, 1.0}});
    addNote(b, {0, midiHz(n) * 1.003, 0.3, 0.5}, swell, {{1, 1.0}});
  }
  addNoise(b, 0, 0.3, swell, 3000, 8000, 0.4, 0x5e11);
  return finished(b);
}

// A game over: a gentle fall of a minor third, G4 to E4, in a soft rounded tone with an octave
// below the second note to close.
Buffer gameOver() {
  Buffer b = silence(1.0);
  const Timbre soft = {{1, 1.0}, {2, 0.2, 0.3}, {3, 0.08, 0.2}};
  const Envelope env{0.02, 0.4, 0.5, 0.22};
  addNote(b, {0.00, midiHz(67), 0.30}, env, soft);
  addNote(b, {0.38, midiHz(64), 0.36}, env, soft);
  addNote(b, {0.38, midiHz(52), 0.36, 0.35}, env, soft);
  return finished(b);
}

// ---- The music -----------------------------------------------------------------------------

// Evening: a slow progression, Dmaj9 Bm11 Gmaj7 A, two bars of each at 60 beats a minute, with a
// pentatonic melody over it. Every note is mixed round the loop (Edge::Wrap) and the echo reads
// round it too, so the sound at the end runs straight on into the start and the loop needs no
// fade: it is one period of a piece that could play for ever.
Buffer evening() {
  constexpr double Beat = 1.0;
  constexpr int Beats = 32;
  Buffer b = silence(Beats * Beat);

  struct Chord {
    int beat;
    int bass;
    std::vector<int> pad;
  };
  const Chord chords[] = {
      {0, 38, {54, 57, 61, 64}},   // D: F#3 A3 C#4 E4 over D2
      {8, 47, {54, 57, 62, 64}},   // Bm: F#3 A3 D4 E4 over B2
      {16, 43, {55, 59, 62, 66}},  // G: G3 B3 D4 F#4 over G2
      {24, 45, {52, 57, 61, 64}},  // A: E3 A3 C#4 E4 over A2
  };

  // Pads: two copies of each note a fifth of a percent apart, so they drift slowly in and out of
  // phase, each swelling in over a second and a half and dying away under the next chord.
  const Timbre pad = {{1, 1.0}, {2, 0.45}, {3, 0.25}, {4, 0.12}, {5, 0.06}, {6, 0.03}};
  const Envelope padEnv{1.5, 1.5, 0.75, 2.5};
  // The bass: round, with just enough second harmonic to be heard on small speakers.
  const Timbre bass = {{1, 1.0}, {2, 0.4, 1.0}, {3, 0.1, 0.5}};
  const Envelope bassEnv{0.04, 1.2, 0.5, 0.8};
  for (const Chord& c : chords) {
    const double start = c.beat * Beat;
    for (int n : c.pad) {
      addNote(b, {start, midiHz(n) * 1.001, 8 * Beat, 0.12}, padEnv, pad, Edge::Wrap);
      addNote(b, {start, midiHz(n) * 0.999, 8 * Beat, 0.12}, padEnv, pad, Edge::Wrap);
    }
    for (double beat : {0.0, 4.0, 6.0})
      addNote(b, {start + beat * Beat, midiHz(c.bass), (beat == 0 ? 3.5 : 1.5) * Beat, 0.5},
              bassEnv, bass, Edge::Wrap);
  }

  // The melody: a soft electric-piano tone over a long echo. Its last note leads back to the
  // first.
  struct MelodyNote {
    double beat, midi, beats;
  };
  const MelodyNote melody[] = {
      {0, 78, 2},    {2, 76, 1},      {3, 74, 1},  {4, 76, 3},   // F#5 E5 D5 E5
      {8, 74, 1.5},  {9.5, 71, 0.5},  {10, 69, 2}, {12, 71, 3},  // D5 B4 A4 B4
      {16, 74, 2},   {18, 78, 1},     {19, 81, 1}, {20, 78, 3},  // D5 F#5 A5 F#5
      {24, 76, 1.5}, {25.5, 74, 0.5}, {26, 76, 2}, {28, 69, 3},  // E5 D5 E5 A4
  };
  const Timbre piano = {{1, 1.0}, {2, 0.3, 0.4}, {3, 0.1, 0.2}, {4, 0.03, 0.1}};
  const Envelope pianoEnv{0.02, 0.9, 0.3, 0.6};
  Buffer tune(b.size(), 0.0);
  for (const MelodyNote& m : melody)
    addNote(tune, {m.beat * Beat, midiHz(m.midi), m.beats * Beat * 0.9, 0.3}, pianoEnv, piano,
            Edge::Wrap);
  tune = loopEcho(tune, 0.75 * Beat, 0.35, 6);
  for (std::size_t i = 0; i < b.size(); ++i) b[i] += tune[i];

  normalise(b, PeakDb);
  return b;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: make-sounds SOUND-FOLDER MUSIC-FOLDER [WORK-FOLDER]\n");
    return 2;
  }
  const fs::path sound = argv[1];
  const fs::path music = argv[2];
  const fs::path work = argc == 4 ? argv[3] : ".";
  for (const fs::path& dir : {sound, music, work}) {
    std::error_code error;
    fs::create_directories(dir, error);
    if (error) {
      std::fprintf(stderr, "make-sounds: cannot make %s: %s\n", dir.string().c_str(),
                   error.message().c_str());
      return 1;
    }
  }
  const bool ok = writeFile(sound / "Chime.WAV", waveFile(chime())) &&
                  writeFile(sound / "Thud.WAV", waveFile(thud())) &&
                  writeFile(sound / "Word Found.wav", waveFile(wordFound())) &&
                  writeFile(sound / "Tick.WAV", waveFile(tick())) &&
                  writeFile(sound / "Fanfare.wav", waveFile(fanfare())) &&
                  writeFile(sound / "New Game.WAV.music", musicForm(waveFile(newGame()))) &&
                  writeFile(sound / "Game Over.WAV", waveFile(gameOver())) &&
                  writeFile(work / "Countdown.wav", waveFile(countdown())) &&
                  writeFile(music / "Evening.WAV", waveFile(evening()));
  return ok ? 0 : 1;
}
