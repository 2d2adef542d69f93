// SPDX-License-Identifier: GPL-3.0-or-later
#include "music.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tw::assetgen {
namespace {

// Synthesises the whole song in memory from chord tables and tune strings. For each section the
// tune is laid down first, if there is one, then the bars with their pads, bass, arpeggio and
// drums. The instrument functions render single mono voices, which are panned and summed into one
// shared stereo mix at a time in seconds. One noise generator serves the snare and the hats in
// turn, so changing the order of those calls changes the samples. The mix is trimmed and
// normalised only once everything is in it.
constexpr double kTempo = 120;               // beats per minute
// At 120 beats per minute a sixteenth lasts 0.125 s, so a bar lasts 2 s.
constexpr double kStep = 60.0 / kTempo / 4;  // one sixteenth
constexpr int kStepsPerBar = 16;
constexpr double kBar = kStep * kStepsPerBar;
constexpr double kTwoPi = 2 * M_PI;

// Chords by bar as MIDI roots with a minor/major flag, in eight-bar phrases.
struct Chord {
  int root;
  bool minor;
};
constexpr Chord kAm{57, true}, kF{53, false}, kC{48, false}, kG{55, false}, kE{52, false},
    kDm{50, true};

// Chords are looked up by bar modulo 8, so a four-bar section plays just the first half of its
// table.
constexpr std::array<Chord, 8> kVerse{kAm, kF, kC, kG, kAm, kF, kE, kE};
constexpr std::array<Chord, 8> kChorus{kF, kG, kAm, kAm, kF, kG, kE, kE};
constexpr std::array<Chord, 8> kBridge{kDm, kAm, kDm, kE, kF, kG, kAm, kE};

// Melodies as "note:sixteenths" words; "r" is a rest. Each line is one bar.
constexpr std::string_view kVerseTune =
    "E5:4 A5:4 G5:2 E5:2 C5:4 "
    "D5:2 C5:2 A4:4 C5:4 F5:4 "
    "E5:6 D5:2 C5:4 E5:4 "
    "D5:8 B4:4 G4:4 "
    "E5:4 A5:4 B5:2 C6:2 B5:4 "
    "A5:4 F5:4 A5:4 C6:4 "
    "B5:4 G#5:4 E5:4 D5:4 "
    "E5:12 r:4";
// The literals join into one string, so the space ending each line keeps its last word apart from
// the next. The durations in a line must add up to 16, as in 4 + 2 + 2 + 4 + 4, or the tune drifts
// against the chords.
constexpr std::string_view kChorusTune =
    "C6:4 A5:2 C6:2 A5:4 F5:4 "
    "D6:4 B5:2 D6:2 B5:4 G5:4 "
    "C6:2 B5:2 A5:2 G5:2 A5:4 E5:4 "
    "A5:12 r:4 "
    "F5:2 G5:2 A5:4 C6:4 A5:4 "
    "G5:2 A5:2 B5:4 D6:4 B5:4 "
    "B5:4 G#5:4 B5:4 D6:4 "
    "E6:8 D6:4 B5:4";

// A section with a tune needs as many bars as the tune has, since the two are laid out
// independently. The arpeggio flag also turns on the octave doubling of the tune.
struct Section {
  const std::array<Chord, 8>* chords;
  std::string_view tune;  // empty: no lead
  bool arpeggio;
  bool drums;
  int bars;
};

// Intro, verse, chorus, verse, bridge, chorus, outro: 48 bars, 96 seconds.
constexpr std::array<Section, 7> kSong{{{&kVerse, "", false, false, 4},
                                        {&kVerse, kVerseTune, false, true, 8},
                                        {&kChorus, kChorusTune, false, true, 8},
                                        {&kVerse, kVerseTune, true, true, 8},
                                        {&kBridge, "", true, true, 8},
                                        {&kChorus, kChorusTune, true, true, 8},
                                        {&kVerse, "", true, true, 4}}};

// The letter's position in kLetters is its semitone above C, the gaps standing for the sharps. G#5
// gives 7 + 1 + 12 * 6 = 80, and A4 gives 69, the usual MIDI numbering. The octave must be a
// single digit.
int parseNote(std::string_view name) {
  constexpr std::string_view kLetters = "C D EF G A B";
  const auto letter = kLetters.find(name.at(0));
  if (letter == std::string_view::npos) throw std::logic_error("bad note in tune");
  std::size_t i = 1;
  int semitone = static_cast<int>(letter);
  if (name.at(i) == '#') {
    ++semitone;
    ++i;
  }
  return semitone + 12 * (name.at(i) - '0' + 1);
}

// Pan runs from -1, left only, to 1, right only. A gain of 0.22 with a pan of 0.1 gives 0.198 on
// the left and 0.242 on the right.
void addPanned(Stereo& mix, const Mono& voice, double at, double gain, double pan) {
  mixInto(mix.left, voice, at, gain * (1 - pan));
  mixInto(mix.right, voice, at, gain * (1 + pan));
}

Mono lead(double note, double seconds) {
  // The extra 0.08 s leaves room for the release after the note's nominal end.
  Mono out(sampleCount(seconds + 0.08));
  Filter tone(Filter::Mode::LowPass, 2500, 1.4);
  const double f = midiToHz(note);
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double vibrato = 1 + 0.005 * std::sin(kTwoPi * 5 * t) * std::min(1.0, t / 0.25);
    // Phase is accumulated, not computed from t, so the vibrato bends the pitch without jumps in
    // the wave. The vibrato is 0.5% deep at 5 Hz and fades in over the first quarter second.
    phase += f * vibrato / kSampleRate;
    const double frac = phase - std::floor(phase);
    const double pulse = (frac < 0.3 ? 1.0 : -1.0) + 0.6 * (2 * frac - 1);
    // A 10 ms attack, a decay towards 0.7 of full level, then a release with a 20 ms time
    // constant. By the end of the buffer the release is down to about 2%.
    const double env = std::min(1.0, t / 0.01) * (0.7 + 0.3 * std::exp(-t / 0.15)) *
                       (t < seconds ? 1.0 : std::exp(-(t - seconds) / 0.02));
    out[i] = static_cast<float>(tone.process(static_cast<float>(pulse)) * env);
  }
  return out;
}

Mono bell(double note, double seconds) {
  Mono out(sampleCount(seconds));
  const double f = midiToHz(note);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    // Frequency modulation by a sine an octave up. Its depth dies away faster than the note does,
    // so the strike is bright and the tail nearly pure.
    const double v =
        std::sin(kTwoPi * f * t + 1.5 * std::sin(kTwoPi * f * 2 * t) * std::exp(-t / 0.1));
    out[i] = static_cast<float>(v * std::exp(-t / 0.12) * std::min(1.0, t / 0.002));
  }
  return out;
}

Mono bass(double note, double seconds) {
  Mono out(sampleCount(seconds));
  Filter tone(Filter::Mode::LowPass, 700, 1.8);
  const double f = midiToHz(note);
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    phase += f / kSampleRate;
    const double saw = 2 * (phase - std::floor(phase)) - 1;
    // The cutoff falls from 1150 Hz towards 250 Hz, which gives each note a plucked start.
    tone.setCutoff(250 + 900 * std::exp(-t / 0.06));
    // The last 10 ms fade to zero, so the note can stop at the buffer's end without a click.
    const double env = std::min(1.0, t / 0.004) * std::min(1.0, (seconds - t) / 0.01);
    out[i] = static_cast<float>(tone.process(static_cast<float>(saw)) * env);
  }
  return out;
}

Mono pad(const Chord& chord, double seconds, double detune) {
  Mono out(sampleCount(seconds));
  Filter tone(Filter::Mode::LowPass, 900, 0.8);
  // Below the melody's register, so the tune stays on top.
  const std::array<double, 3> notes{chord.root + 0.0, chord.root + (chord.minor ? 3.0 : 4.0),
                                    chord.root + 7.0};
  std::array<double, 3> phases{};
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    double v = 0;
    for (std::size_t k = 0; k < notes.size(); ++k) {
      // Notes are in semitones, so a detune of 0.06 is a small fraction of one and puts the pad
      // slightly off pitch.
      phases[k] += midiToHz(notes[k] + detune) / kSampleRate;
      v += 2 * (phases[k] - std::floor(phases[k])) - 1;
    }
    const double env = std::min(1.0, t / 0.3) * std::min(1.0, (seconds - t) / 0.3);
    out[i] = static_cast<float>(tone.process(static_cast<float>(v / 3)) * env);
  }
  return out;
}

Mono kick() {
  Mono out(sampleCount(0.3));
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    // The pitch drops from 155 Hz towards 45 Hz; accumulating the phase keeps the sweep smooth.
    phase += (45 + 110 * std::exp(-t / 0.03)) / kSampleRate;
    out[i] = static_cast<float>(std::sin(kTwoPi * phase) * std::exp(-t / 0.09));
  }
  return out;
}

Mono snare(Noise& noise) {
  Mono out(sampleCount(0.2));
  Filter air(Filter::Mode::HighPass, 1500, 0.9);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double body = std::sin(kTwoPi * 190 * t) * std::exp(-t / 0.03);
    // A short 190 Hz tone gives the drum its body, and filtered noise that lasts twice as long
    // gives the rattle.
    out[i] = static_cast<float>(0.6 * body + air.process(noise.next()) * std::exp(-t / 0.06));
  }
  return out;
}

Mono hat(Noise& noise, double decay) {
  // Four time constants: the noise has decayed to about 2% when the buffer ends.
  Mono out(sampleCount(decay * 4));
  Filter air(Filter::Mode::HighPass, 7000, 0.8);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    out[i] = static_cast<float>(air.process(noise.next()) * std::exp(-t / decay));
  }
  return out;
}

// `doubled` adds the same line an octave down, for the fuller second time round.
void playTune(Stereo& mix, std::string_view tune, double start, bool doubled) {
  double at = start;
  while (!tune.empty()) {
    const auto space = tune.find(' ');
    const std::string_view word = tune.substr(0, space);
    // The last word has no space after it: substr takes all that is left, and the empty view then
    // ends the loop.
    tune = space == std::string_view::npos ? std::string_view{} : tune.substr(space + 1);
    const auto colon = word.find(':');
    const int steps = std::stoi(std::string(word.substr(colon + 1)));
    const double length = steps * kStep;
    if (word.substr(0, colon) != "r") {
      const int note = parseNote(word.substr(0, colon));
      // Notes sound for 92% of their slot so that repeated ones stay distinct. A four-step note
      // holds for 0.46 s of its 0.5 s, and its release runs slightly into the next.
      addPanned(mix, lead(note, length * 0.92), at, 0.22, 0.1);
      if (doubled) addPanned(mix, lead(note - 12, length * 0.92), at, 0.1, -0.4);
    }
    // Rests advance the time too, which keeps the following notes in place.
    at += length;
  }
}

void playBar(Stereo& mix, const Chord& chord, const Section& section, double start,
             const std::array<Mono, 3>& drums, Noise& noise, bool lastBarOfPhrase) {
  // Two copies of the pad, detuned in opposite directions and panned to opposite sides, beat
  // gently against each other and widen the sound.
  addPanned(mix, pad(chord, kBar, -0.06), start, 0.14, -0.6);
  addPanned(mix, pad(chord, kBar, 0.06), start, 0.14, 0.6);
  // Bass in driving eighths, jumping the octave on the off-beats.
  for (int e = 0; e < 8; ++e) {
    // Even eighths play an octave below the chord's root and odd ones on the root itself: 45 and
    // 57 for A minor.
    const double note = chord.root - 12 + (e % 2 ? 12 : 0);
    addPanned(mix, bass(note, kStep * 1.8), start + e * 2 * kStep, 0.45, 0);
  }
  if (section.arpeggio) {
    const std::array<int, 4> shape{0, chord.minor ? 3 : 4, 7, 12};
    for (int s = 0; s < kStepsPerBar; ++s) {
      // s % 4 steps through the chord tones and s / 8 lifts the second half of the bar an octave.
      // For A minor, step 9 is 57 + 12 + 3 + 12 = 84. Alternate notes switch sides.
      addPanned(mix, bell(chord.root + 12 + shape[s % 4] + (s / 8) * 12, kStep * 2),
                start + s * kStep, 0.07, s % 2 ? 0.5 : -0.5);
    }
  }
  // A section without drums still gets one softer kick on the first beat to mark the bar.
  if (!section.drums) {
    addPanned(mix, drums[0], start, 0.5, 0);
    return;
  }
  for (int s = 0; s < kStepsPerBar; ++s) {
    const double at = start + s * kStep;
    // Kicks fall on steps 0, 6 and 8 and snares on 4 and 12; the last bar of a phrase adds a kick
    // on 14 and snares on 13 and 15 as a fill.
    if (s == 0 || s == 6 || s == 8 || (s == 14 && lastBarOfPhrase)) {
      addPanned(mix, drums[0], at, 0.7, 0);
    }
    if (s == 4 || s == 12 || (lastBarOfPhrase && (s == 13 || s == 15))) {
      addPanned(mix, drums[1], at, 0.4, 0.1);
    }
    // Steps 2, 6, 10 and 14 reuse the longer hat made once for the song. Those on the beat render
    // a short one each time, which draws fresh noise.
    if (s % 2 == 0) addPanned(mix, s % 4 ? drums[2] : hat(noise, 0.02), at, 0.12, -0.3);
  }
}

}  // namespace

Stereo makeMusic() {
  Noise noise(909);
  // A braced list is evaluated left to right, so the snare takes its noise before the hat does.
  const std::array<Mono, 3> drums{kick(), snare(noise), hat(noise, 0.05)};
  Stereo mix;
  double at = 0;
  for (const Section& section : kSong) {
    if (!section.tune.empty()) playTune(mix, section.tune, at, section.arpeggio);
    for (int b = 0; b < section.bars; ++b) {
      // Every fourth bar counts as the end of a phrase, so an eight-bar section has two fills.
      playBar(mix, (*section.chords)[b % 8], section, at + b * kBar, drums, noise, b % 4 == 3);
    }
    at += section.bars * kBar;
  }
  // Exactly the song's length: tails past the end are cut so the loop keeps time.
  const auto length = static_cast<std::size_t>(sampleCount(at));
  // Resizing both channels to the same count also pads a shorter one with silence, so left and
  // right end level.
  mix.left.resize(length, 0.0f);
  mix.right.resize(length, 0.0f);
  // Under the effects (-13 dBFS), so that an explosion or a shot stands clear of the tune and
  // the sum of a battle stays under full scale; the encoder's rounding adds a little.
  normalise(mix, 0.22);
  return mix;
}

}  // namespace tw::assetgen
