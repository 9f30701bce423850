/*
 * Renders a recipe note by note: sine partials and noise are summed, filtered, shaped by an
 * envelope and added to one growing clip at the note's start, with three later copies when the
 * voice has an echo. Folding into a loop comes before scaling to the peak, because the folded
 * parts add up and change that peak. One default-seeded generator serves the notes in turn, so the
 * output repeats, but reordering the notes changes their noise.
 */
#include "sound/synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace sound {
namespace {

using Samples = std::vector<double>;

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kVibratoHertz = 6;
constexpr int kEchoRepeats = 3;

std::size_t SampleCount(double seconds) { return static_cast<std::size_t>(std::lround(seconds * kSampleRate)); }

// A ramp without corners: a corner in the loudness is heard as a click.
double Ease(double progress) {
  const double x = std::clamp(progress, 0.0, 1.0);
  return x * x * (3 - 2 * x);
}

// The release factor stays at 1 until `length` and then falls: with a length of 0.1 and a release
// of 0.03, it is Ease(0.5) = 0.5 at 0.115 s. As the two factors multiply, a note shorter than its
// attack is released before it reaches full loudness.
double Envelope(const Note& note, double time) {
  return Ease(time / note.voice.attack) * Ease(1 - (time - note.length) / note.voice.release);
}

double Decay(const Voice& voice, double time) { return voice.decay > 0 ? std::exp(-time / voice.decay) : 1; }

double Frequency(const Note& note, double time) {
  const Voice& voice = note.voice;
  const double semitones =
      voice.bend * std::exp(-time / voice.glide) + voice.vibrato * std::sin(kTurn * kVibratoHertz * time);
  return note.frequency * std::exp2(semitones / 12);
}

double Tone(const Voice& voice, double frequency, double phase, double time) {
  double sum = 0;
  for (const Partial& partial : voice.partials) {
    if (frequency * partial.ratio >= kSampleRate / 2.0) continue;  // It would fold back as a false pitch.
    // With a damping of 0.5, a partial of ratio 3 ages 1 + 0.5 * 2 = 2 times as fast as the
    // fundamental. Ratios below 1 are not slowed.
    const double aging = 1 + voice.damping * std::max(partial.ratio - 1, 0.0);
    sum += partial.level * Decay(voice, time * aging) * std::sin(phase * partial.ratio);
  }
  return sum;
}

// The standard fixes the generator's output but not that of its distributions, so the scaling is done here.
double Noise(std::minstd_rand& random) { return 2 * static_cast<double>(random()) / std::minstd_rand::max() - 1; }

enum class Pass { Low, High };

// Two one-pole stages: 12 dB an octave, without ringing.
void Filter(Samples& samples, Pass pass, double cutoff) {
  if (cutoff <= 0) return;
  const double follow = 1 - std::exp(-kTurn * cutoff / kSampleRate);
  for (int stage = 0; stage < 2; ++stage) {
    double low = 0;
    for (double& sample : samples) {
      low += follow * (sample - low);
      sample = pass == Pass::Low ? low : sample - low;
    }
  }
}

double Seconds(std::size_t index) { return static_cast<double>(index) / kSampleRate; }

Samples Render(const Note& note, std::minstd_rand& random) {
  const Voice& voice = note.voice;
  Samples samples(SampleCount(note.length + voice.release));
  double phase = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double time = Seconds(i);
    const double frequency = Frequency(note, time);
    samples[i] = std::lerp(Tone(voice, frequency, phase, time), Noise(random) * Decay(voice, time), voice.noise);
    // Summed step by step, since bend and vibrato change the frequency: frequency times time would
    // make the phase jump.
    phase += kTurn * frequency / kSampleRate;
  }
  Filter(samples, Pass::Low, voice.lowpass);
  Filter(samples, Pass::High, voice.highpass);
  // Shaped after the filters, so that whatever they add at the edges is faded too.
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] *= Envelope(note, Seconds(i));
  return samples;
}

void Mix(Samples& clip, const Samples& samples, double start, double gain) {
  const std::size_t offset = SampleCount(start);
  clip.resize(std::max(clip.size(), offset + samples.size()));
  for (std::size_t i = 0; i < samples.size(); ++i) clip[offset + i] += gain * samples[i];
}

// What rings on past the end is heard at the start, so the seam is a moment like any other.
Samples WrapIntoLoop(const Samples& clip, double seconds) {
  Samples loop(SampleCount(seconds));
  // In a loop of 2 s, what sounds at 4.5 s is added at 0.5 s.
  for (std::size_t i = 0; i < clip.size(); ++i) loop[i % loop.size()] += clip[i];
  return loop;
}

void ScaleToPeak(Samples& clip, double decibels) {
  double peak = 0;
  for (const double sample : clip) peak = std::max(peak, std::abs(sample));
  // A silent clip has no peak to divide by and stays as it is.
  if (peak == 0) return;
  const double scale = std::pow(10, decibels / 20) / peak;
  for (double& sample : clip) sample *= scale;
}

}  // namespace

std::vector<double> Synthesise(const Recipe& recipe) {
  Samples clip;
  std::minstd_rand random;
  for (const Note& note : recipe.notes) {
    const Voice& voice = note.voice;
    const Samples samples = Render(note, random);
    const int repeats = voice.echo > 0 ? kEchoRepeats : 0;
    for (int i = 0; i <= repeats; ++i) {
      // The first pass is the note itself, as any echo to the power 0 is 1. An echo of 0.5 then
      // gives copies at 0.5, 0.25 and 0.125 of its gain.
      Mix(clip, samples, note.start + i * voice.delay, voice.gain * std::pow(voice.echo, i));
    }
  }
  if (recipe.loopSeconds > 0) clip = WrapIntoLoop(clip, recipe.loopSeconds);
  ScaleToPeak(clip, recipe.peakDecibels);
  return clip;
}

}  // namespace sound
