#pragma once

#include <istream>
#include <string>
#include <vector>

namespace sound {

/// One sine wave of a voice, at a multiple of the note's frequency.
struct Partial {
  double ratio = 1;
  double level = 1;
};

/// An instrument. Times are in seconds, pitch offsets in semitones and cut-offs in hertz.
struct Voice {
  std::vector<Partial> partials{Partial{}};
  double noise = 0;  // The share of noise in the tone, 0 to 1.
  double gain = 1;
  double attack = 0.005;
  double decay = 0;  // 0 sustains.
  double release = 0.03;
  double damping = 0;  // How much faster the high partials decay.
  double bend = 0;
  double glide = 0.05;
  double vibrato = 0;
  double lowpass = 0;  // 0 leaves the filter out, as for highpass.
  double highpass = 0;
  double echo = 0;
  double delay = 0.12;
};

/// One pitch played by a voice. It is held for `length` seconds and then released.
struct Note {
  Voice voice;
  double start = 0;
  double length = 0;
  double frequency = 0;
};

/// Everything that a `.sound` file says; content/sound/README.md describes the text.
struct Recipe {
  std::vector<Note> notes;
  double peakDecibels = -6;
  double loopSeconds = 0;  // 0 for a clip that plays once.
};

/// Throws std::runtime_error, its message starting with "fileName:line: ", for a bad recipe.
Recipe ReadRecipe(std::istream& text, const std::string& fileName);

}  // namespace sound
