/*
 * Computes sound effects and looping music as float samples from formulas. Effects are data: a
 * table gives each one's length, peak and voices, play turns a voice into tones or noise added
 * into a Buffer, and finish scales the sum once at the end. Music uses neither voices nor finish:
 * it writes a song bar by bar straight into a Buffer, then adds a wrapping echo and scales the
 * result itself. Pseudo-random choices come from hashNoise with fixed seeds. An unknown name
 * throws on both paths.
 */
#include "SoundSynth.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Canvas.hpp"
#include "Manifest.hpp"

namespace assetgen {

namespace {
constexpr double kTau = 2 * M_PI;

enum class Wave { Sine, Triangle, Square, Saw };

// phase counts in cycles, not radians, and just its fraction matters, so callers may let it grow.
// Results lie within -1 to 1, the square wave at 0.7 either way.
double osc(Wave w, double phase) {
  double p = phase - std::floor(phase);
  switch (w) {
    case Wave::Sine:
      return std::sin(kTau * p);
    case Wave::Triangle:
      return 4 * std::abs(p - 0.5) - 1;
    case Wave::Square:
      return p < 0.5 ? 0.7 : -0.7;
    case Wave::Saw:
      return 2 * p - 1;
  }
  return 0;
}

// Twelve semitones double the frequency: 0 gives 440 Hz, 12 gives 880 and -9 gives about 261.6.
double noteHz(double semitonesFromA4) {
  return 440 * std::pow(2.0, semitonesFromA4 / 12);
}

class Buffer {
 public:
  Buffer(double seconds, int rate) : rate_(rate), s_(static_cast<size_t>(seconds * rate), 0.f) {}
  int rate() const { return rate_; }
  std::vector<float>& samples() { return s_; }

  // A tone gliding from f0 to f1 (exponentially) with a quick attack and a decay to silence.
  void tone(double t0, double dur, double f0, double f1, Wave w, double gain, double attack,
            double curve, double vibrato = 0) {
    // Phase is summed sample by sample rather than computed as f * t, so the wave stays continuous
    // while the pitch glides.
    double phase = 0;
    size_t i0 = static_cast<size_t>(t0 * rate_), n = static_cast<size_t>(dur * rate_);
    for (size_t i = 0; i < n && i0 + i < s_.size(); ++i) {
      double t = static_cast<double>(i) / rate_, u = t / dur;
      // f0 and f1 must be above 0 for the ratio to work. Halfway through a glide from 300 to 2000
      // Hz the pitch is about 775, not 1150. vibrato is a fraction of the pitch, swinging 7 times
      // a second.
      double f = f0 * std::pow(f1 / f0, u) * (1 + vibrato * std::sin(kTau * 7 * t));
      phase += f / rate_;
      // A straight rise over attack seconds times a power decay that nears 0 at the end. With
      // curve 3 the decay is down to 0.125 halfway.
      double env = std::min(1.0, t / attack) * std::pow(1 - u, curve);
      s_[i0 + i] += static_cast<float>(gain * env * osc(w, phase));
    }
  }

  // Noise through a one-pole low-pass whose cutoff glides from c0 to c1 Hz.
  void noise(double t0, double dur, double c0, double c1, double gain, double attack, double curve,
             uint32_t seed, bool highPass = false) {
    size_t i0 = static_cast<size_t>(t0 * rate_), n = static_cast<size_t>(dur * rate_);
    double lp = 0;
    for (size_t i = 0; i < n && i0 + i < s_.size(); ++i) {
      double t = static_cast<double>(i) / rate_, u = t / dur;
      double cutoff = c0 * std::pow(c1 / c0, u);
      // This form keeps k between 0 and 1 for any positive cutoff, so the filter stays stable even
      // when the cutoff is high.
      double k = 1 - std::exp(-kTau * cutoff / rate_);
      // The index counts from the start of the voice, so two voices with the same seed draw the
      // same noise; layers that should differ need different seeds.
      double white = hashNoise(static_cast<int>(i), 0, seed) * 2 - 1;
      lp += k * (white - lp);
      // What the low-pass removes is the high part, so the difference serves as the high-pass.
      double v = highPass ? white - lp : lp;
      double env = std::min(1.0, t / attack) * std::pow(1 - u, curve);
      s_[i0 + i] += static_cast<float>(gain * env * v);
    }
  }

  // Scales the peak to `peak` with a soft limit, and fades the last few milliseconds.
  std::vector<float> finish(double peak = 0.8) {
    // The tiny start value keeps a silent buffer from dividing by zero below.
    float m = 1e-6f;
    for (float v : s_)
      m = std::max(m, std::abs(v));
    // The loudest sample lands on peak, while one half as loud lands on about 0.64 of it, so quiet
    // parts come up. This works in place, so finish should run once per buffer.
    for (float& v : s_)
      v = static_cast<float>(std::tanh(v / m * 1.2) / std::tanh(1.2) * peak);
    // A 200th of the rate is 5 ms. The last sample is multiplied by 0, so the sound ends without a
    // click.
    size_t fade = std::min<size_t>(s_.size(), rate_ / 200);
    for (size_t i = 0; i < fade; ++i)
      s_[s_.size() - 1 - i] *= static_cast<float>(i) / fade;
    return s_;
  }

 private:
  int rate_;
  std::vector<float> s_;
};

// One voice of an effect: a tone (or, with `noisy`, filtered noise) started once for each pitch of
// `from`, `every` seconds after the one before. Each glides to its pitch plus `bend` (in the unit
// of `from`: Hz, or semitones from A4 when `onNotes`), times `glide`.
struct Voice {
  bool noisy = false;
  bool onNotes = false;
  double at = 0;
  double every = 0;
  double dur = 0;
  std::vector<double> from;
  double bend = 0;
  double glide = 1;
  // Used for tones only, as is vibrato; seed and highPass matter only when noisy is set.
  Wave wave = Wave::Sine;
  double gain = 1;
  double attack = 0;
  double curve = 0;
  double vibrato = 0;
  uint32_t seed = 1;
  bool highPass = false;
};

// Tones `every` seconds apart, one from each start pitch in Hz.
Voice tones(double at, double every, double dur, std::vector<double> fromHz, double bend, Wave w,
            double gain, double attack, double curve, double vibrato = 0, double glide = 1) {
  Voice v;
  v.at = at, v.every = every, v.dur = dur, v.from = std::move(fromHz), v.bend = bend;
  v.wave = w, v.gain = gain, v.attack = attack, v.curve = curve, v.vibrato = vibrato;
  v.glide = glide;
  return v;
}
// One tone from f0 to f1 Hz. The end is kept as an offset from the start, which is exact for the
// whole numbers of Hz the recipes use.
Voice tone(double at, double dur, double f0, double f1, Wave w, double gain, double attack = 0.005,
           double curve = 3, double vibrato = 0) {
  return tones(at, 0, dur, {f0}, f1 - f0, w, gain, attack, curve, vibrato);
}
// Notes held `dur` each; with `every` > 0 an arpeggio, with 0 a chord.
Voice notes(double at, double every, double dur, std::vector<double> semitones, Wave w, double gain,
            double attack = 0.004, double curve = 2, double vibrato = 0, double glide = 1) {
  Voice v = tones(at, every, dur, std::move(semitones), 0, w, gain, attack, curve, vibrato, glide);
  // From here on play reads the start values and the bend as semitones instead of Hz.
  v.onNotes = true;
  return v;
}
Voice note(double at, double dur, double n0, double n1, Wave w, double gain, double attack,
           double curve) {
  Voice v = notes(at, 0, dur, {n0}, w, gain, attack, curve);
  // The bend is in semitones here: -21 to -22 gives -1.
  v.bend = n1 - n0;
  return v;
}
Voice noise(double at, double dur, double c0, double c1, double gain, double attack = 0.003,
            double curve = 2, uint32_t seed = 1, bool highPass = false) {
  // The cutoff frequencies travel in the fields that hold pitches for a tone, and the Sine is just
  // a filler that the noise path ignores.
  Voice v = tones(at, 0, dur, {c0}, c1 - c0, Wave::Sine, gain, attack, curve);
  v.noisy = true, v.seed = seed, v.highPass = highPass;
  return v;
}

void play(Buffer& b, const Voice& v) {
  double t = v.at;
  for (double p : v.from) {
    const double f0 = v.onNotes ? noteHz(p) : p;
    // The bend on notes is added before the conversion to Hz, glide multiplies after it. In
    // match3-multi-destroy, semitone 3 starts at 523.3 Hz and ends at 523.3 * 1.02 = 533.7.
    const double f1 = (v.onNotes ? noteHz(p + v.bend) : p + v.bend) * v.glide;
    if (v.noisy)
      b.noise(t, v.dur, f0, f1, v.gain, v.attack, v.curve, v.seed, v.highPass);
    else
      b.tone(t, v.dur, f0, f1, v.wave, v.gain, v.attack, v.curve, v.vibrato);
    t += v.every;
  }
}

struct Effect {
  const char* name;
  // Fixes the buffer length; a voice running past it is cut off. In willowleap-intro the last note
  // starts at 0.8 and lasts 1.0, just filling the 1.8 seconds.
  double seconds;
  double peak;  // of the finished sound
  std::vector<Voice> voices;
};

const std::vector<Effect>& effects() {
  using W = Wave;
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::vector<Effect> table = {
      {"hit-button",
       0.12,
       0.6,
       {tone(0, 0.1, 900, 650, W::Sine, 1, 0.002, 4), noise(0, 0.02, 4000, 2000, 0.3)}},
      {"select-piece", 0.1, 0.55, {tone(0, 0.09, 660, 880, W::Triangle, 1, 0.002, 3)}},
      {"countdown-timer-tick",  // one tick a second; it plays looped
       1.0,
       0.75,
       {tone(0, 0.05, 1900, 1700, W::Sine, 1, 0.001, 6),
        tone(0, 0.04, 950, 900, W::Triangle, 0.4, 0.001, 6)}},
      {"level-start", 0.8, 0.8, {notes(0, 0.09, 0.45, {-9, -5, -2, 3}, W::Triangle, 0.8)}},
      {"level-clear",
       1.6,
       0.8,
       {notes(0, 0.1, 0.35, {3, 7, 10, 15}, W::Triangle, 0.7),
        notes(0.42, 0, 1.15, {3, 7, 10, 15}, W::Triangle, 0.35, 0.01, 1.5, 0.004),
        note(0.42, 1.1, 27, 27, W::Sine, 0.2, 0.01, 2)}},
      {"game-over",
       1.4,
       0.8,
       {notes(0, 0.22, 0.6, {3, -2, -6, -9}, W::Triangle, 0.7),
        note(0.66, 0.7, -21, -22, W::Sine, 0.5, 0.01, 1.5)}},
      {"time-up", 0.9, 0.6, {tones(0, 0.28, 0.2, {988, 988, 988}, 0, W::Square, 0.5, 0.003, 1)}},
      {"combo-sound", 0.5, 0.8, {notes(0, 0.07, 0.25, {7, 11, 14, 19}, W::Sine, 0.8)}},
      {"piece-drop",
       0.12,
       0.6,
       {tone(0, 0.1, 190, 90, W::Sine, 1, 0.002, 3), noise(0, 0.04, 900, 300, 0.4, 0.001, 3, 7)}},
      {"zap",
       0.2,
       0.55,
       {tone(0, 0.18, 1400, 180, W::Saw, 0.6, 0.002, 1.5, 0.03),
        tone(0, 0.18, 1420, 190, W::Square, 0.3, 0.002, 1.5)}},
      {"shoot-bolt",
       0.3,
       0.6,
       {tone(0, 0.28, 300, 2000, W::Saw, 0.6, 0.004, 1.2),
        noise(0, 0.25, 6000, 1500, 0.25, 0.002, 2, 9, true)}},
      {"board-blast",
       0.9,
       0.8,
       {noise(0, 0.85, 3000, 120, 1, 0.002, 2.5, 11),
        tone(0, 0.6, 110, 40, W::Sine, 0.9, 0.002, 2)}},
      {"match3-bomb-explode",  // a deep boom with a crackling tail
       1.3,
       0.85,
       {tone(0, 0.9, 90, 28, W::Sine, 1, 0.002, 1.8), noise(0, 1.25, 1800, 80, 1, 0.001, 2.2, 13),
        noise(0.05, 0.6, 5000, 2000, 0.2, 0.01, 3, 14, true)}},
      {"piece-destroy",
       0.3,
       0.6,
       {tone(0, 0.2, 1300, 2100, W::Sine, 0.6, 0.002, 3),
        tone(0.03, 0.2, 1950, 2600, W::Sine, 0.3, 0.002, 3),
        noise(0, 0.12, 7000, 3000, 0.3, 0.001, 3, 15, true)}},
      {"stone-destroy",
       0.4,
       0.7,
       {noise(0, 0.38, 1400, 250, 1, 0.001, 2, 17),
        tone(0, 0.2, 150, 70, W::Triangle, 0.5, 0.001, 2)}},
      {"match3-multi-destroy",
       0.9,
       0.8,
       {notes(0, 0.06, 0.5, {3, 7, 11, 15, 19, 23}, W::Sine, 0.4, 0.003, 2, 0, 1.02),
        noise(0, 0.8, 8000, 3000, 0.25, 0.05, 2, 19, true)}},
      {"match3-cross-destroy",
       0.6,
       0.6,
       {tone(0, 0.35, 400, 2400, W::Saw, 0.5, 0.003, 1.5),
        tone(0.12, 0.35, 2400, 400, W::Saw, 0.5, 0.003, 1.5)}},
      {"match3-HV-blowing",
       0.5,
       0.6,
       {noise(0, 0.48, 500, 6000, 1, 0.06, 1.5, 21),
        tone(0, 0.4, 600, 1800, W::Sine, 0.3, 0.01, 1.5)}},
      {"match3-blowing", 0.8, 0.6, {noise(0, 0.78, 300, 2500, 1, 0.2, 1.2, 23)}},
      {"spin-pieces",
       0.8,
       0.6,
       {tone(0, 0.75, 300, 900, W::Triangle, 0.6, 0.05, 1, 0.08),
        noise(0, 0.75, 1200, 3000, 0.3, 0.1, 1.5, 25)}},
      {"wrong-move",
       0.4,
       0.55,
       {tone(0, 0.16, 330, 320, W::Triangle, 0.7, 0.004, 1),
        tone(0.17, 0.2, 247, 230, W::Triangle, 0.7, 0.004, 1)}},
      {"locked-piece",  // a metallic clank
       0.3,
       0.55,
       {tones(0, 0, 0.28, {523, 1187, 1742, 2390}, 0, W::Sine, 0.3, 0.001, 4),
        noise(0, 0.03, 6000, 3000, 0.4, 0.001, 2, 27)}},
      {"slide", 0.25, 0.45, {noise(0, 0.24, 800, 2400, 1, 0.04, 1.5, 29)}},
      {"special-piece-appear", 0.7, 0.8, {notes(0, 0.05, 0.4, {15, 19, 22, 27, 31}, W::Sine, 0.6)}},
      {"timer-rewind",
       0.7,
       0.55,
       {tones(0, 0.1, 0.09, {1200, 1080, 960, 840, 720, 600}, 100, W::Triangle, 0.5, 0.003, 2)}},
      {"match3-freezing",
       0.8,
       0.55,
       {tones(0, 0, 0.75, {2093, 2637, 3136}, 0, W::Sine, 0.3, 0.03, 1.5, 0.01, 1.01),
        noise(0, 0.7, 9000, 5000, 0.2, 0.05, 2, 31, true)}},
      {"match3-freezing-destroy",  // breaking ice
       0.6,
       0.6,
       {noise(0, 0.5, 9000, 3000, 1, 0.001, 3, 33, true),
        tones(0, 0.04, 0.15, {2500, 2870, 3240, 3610, 3980}, -100, W::Sine, 0.3, 0.001, 4)}},
      {"willowleap-intro",
       1.8,
       0.8,
       {notes(0, 0.16, 0.8, {-2, 2, 5, 9, 14}, W::Sine, 0.6),
        note(0.8, 1.0, -14, -14, W::Triangle, 0.3, 0.05, 1.5)}},
  };
  return table;
}
}  // namespace

// The name must match a table entry exactly. Voices add into one buffer, so their levels count
// relative to each other, and the entry's peak sets the final loudness.
std::vector<float> synthEffect(const std::string& n) {
  for (const Effect& e : effects()) {
    if (n != e.name) continue;
    Buffer b(e.seconds, kEffectRate);
    for (const Voice& v : e.voices)
      play(b, v);
    return b.finish(e.peak);
  }
  throw std::runtime_error("no synth for effect " + n);
}

std::vector<float> synthMusic(const std::string& name) {
  struct Song {
    double bpm;
    int root;                              // semitones from A4
    std::vector<std::vector<int>> chords;  // intervals from the root, one chord per bar
    uint32_t seed;
    bool drums;
  };
  Song song;
  if (name == "menu")
    song = {90, -9, {{0, 4, 7, 11}, {-3, 0, 4, 7}, {5, 9, 12, 16}, {7, 11, 14, 17}}, 3, false};
  else if (name == "track1")
    song = {100, -7, {{0, 3, 7, 10}, {-4, 0, 3, 7}, {-2, 2, 5, 9}, {-5, -1, 2, 5}}, 5, true};
  else if (name == "track2")
    song = {110, -5, {{0, 4, 7, 9}, {5, 9, 12, 16}, {-3, 0, 4, 7}, {7, 11, 14, 17}}, 7, true};
  else if (name == "track3")
    song = {96, -10, {{0, 3, 7, 10}, {5, 8, 12, 15}, {3, 7, 10, 14}, {-2, 2, 5, 8}}, 9, true};
  else
    throw std::runtime_error("no music named " + name);
  const double bar = 4 * 60 / song.bpm;
  // Rounds up to a multiple of four bars so that the four-chord progression is complete when the
  // music loops. At 96 bpm a bar lasts 2.5 seconds, so the length grows in steps of 10.
  const int bars = static_cast<int>(std::ceil(kMusicSeconds / bar / 4)) * 4;
  const double total = bars * bar;
  Buffer b(total, kMusicRate);
  const double sixteenth = bar / 16;
  for (int i = 0; i < bars; ++i) {
    const auto& ch = song.chords[i % song.chords.size()];
    double t = i * bar;
    // Each pad note lasts 2 percent longer than the bar to overlap the next chord; in the last bar
    // the buffer's end cuts that off. The two slightly different pitches beat against each other.
    for (int iv : ch)  // soft pad, two detuned voices
      for (double det : {0.998, 1.003})
        b.tone(t, bar * 1.02, noteHz(song.root + iv) * det, noteHz(song.root + iv) * det,
               Wave::Triangle, 0.06, bar * 0.3, 0.6);
    // The bass plays the chord's first note two octaves down, struck again at half bar.
    b.tone(t, bar * 0.5, noteHz(song.root + ch[0] - 24), noteHz(song.root + ch[0] - 24), Wave::Sine,
           0.35, 0.02, 1);
    b.tone(t + bar * 0.5, bar * 0.5, noteHz(song.root + ch[0] - 24), noteHz(song.root + ch[0] - 24),
           Wave::Sine, 0.3, 0.02, 1);
    for (int s = 0; s < 16; s += (i / 4) % 2 ? 1 : 2) {  // arpeggio, busier every other phrase
      // Indexes four notes, so each chord needs at least four. i * 16 + s numbers the sixteenths
      // across the whole song, so the pattern varies from bar to bar, and the second argument
      // separates this draw from the octave's.
      int pick = static_cast<int>(hashNoise(i * 16 + s, 1, song.seed) * 4);
      int octave = hashNoise(i * 16 + s, 2, song.seed) > 0.7 ? 12 : 0;
      b.tone(t + s * sixteenth, sixteenth * 2.5, noteHz(song.root + ch[pick] + 12 + octave),
             noteHz(song.root + ch[pick] + 12 + octave), Wave::Sine, 0.1, 0.003, 3);
    }
    if (song.drums)
      for (int s = 0; s < 16; ++s) {
        // A falling low tone on all four beats, a noise hit on beats two and four, and short
        // high-passed ticks on the odd sixteenths. The seed offsets keep the two noises different.
        if (s % 4 == 0) b.tone(t + s * sixteenth, 0.25, 120, 45, Wave::Sine, 0.35, 0.001, 3);
        if (s % 8 == 4) b.noise(t + s * sixteenth, 0.18, 2500, 900, 0.18, 0.001, 3, song.seed + s);
        if (s % 2 == 1)
          b.noise(t + s * sixteenth, 0.04, 9000, 7000, 0.05, 0.001, 3, song.seed + 40 + s, true);
      }
  }
  // A circular echo keeps the loop seamless: the tail of the last bar lands on the first.
  std::vector<float>& s = b.samples();
  // The echo reads this untouched copy; reading s while adding to it would echo the echoes.
  std::vector<float> dry = s;
  size_t delay = static_cast<size_t>(sixteenth * 3 * kMusicRate);
  // Three repeats, three sixteenths apart, at 0.35, 0.1225 and about 0.043 of the dry level. The
  // modulo sends those past the end back to the start.
  for (int tap = 1; tap <= 3; ++tap)
    for (size_t i = 0; i < s.size(); ++i)
      s[(i + delay * tap) % s.size()] += dry[i] * static_cast<float>(std::pow(0.35, tap));
  // Scaled like finish, to a peak of 0.7, but without its closing fade, which would leave a dip at
  // the loop point.
  float m = 1e-6f;
  for (float v : s)
    m = std::max(m, std::abs(v));
  for (float& v : s)
    v = static_cast<float>(std::tanh(v / m * 1.1) / std::tanh(1.1) * 0.7);
  return s;
}

}  // namespace assetgen
