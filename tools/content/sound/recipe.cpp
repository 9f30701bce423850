/*
 * Turns a text recipe, one command a line, into a Recipe of timed notes. ReadRecipe drops
 * comments, splits each line into words and hands them to one RecipeBuilder, whose state carries
 * over from line to line. Order therefore matters: a tempo sets the beat for the loop and play
 * lines after it, and a voice must be defined before a play names it. Parsing errors leave through
 * Fail, and ReadRecipe puts the file name and line number in front of them.
 */
#include "sound/recipe.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace sound {
namespace {

using Words = std::span<const std::string>;

constexpr double kMaxBeats = 512;
constexpr double kMaxPeakDecibels = -3;

// Ties a setting's name in the text to the Voice member it fills and to its inclusive range.
struct VoiceSetting {
  std::string_view name;
  double Voice::*field;
  double min;
  double max;
};

// ApplySetting looks names up here, so another numeric setting needs a row and a larger array
// size. "partials" is a list, not one number, and is handled apart.
constexpr std::array<VoiceSetting, 13> kVoiceSettings{{
    {"noise", &Voice::noise, 0, 1},
    {"gain", &Voice::gain, 0.001, 10},
    {"attack", &Voice::attack, 0.001, 10},
    {"decay", &Voice::decay, 0, 10},
    {"release", &Voice::release, 0.001, 10},
    {"damping", &Voice::damping, 0, 10},
    {"bend", &Voice::bend, -48, 48},
    {"glide", &Voice::glide, 0.001, 10},
    {"vibrato", &Voice::vibrato, 0, 12},
    {"lowpass", &Voice::lowpass, 0, 20000},
    {"highpass", &Voice::highpass, 0, 20000},
    {"echo", &Voice::echo, 0, 0.9},
    {"delay", &Voice::delay, 0.001, 2},
}};

[[noreturn]] void Fail(const std::string& message) { throw std::runtime_error(message); }

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  // The added separator keeps an empty last piece, which getline would drop: "1," gives "1" and
  // "", and the number parser then refuses the second.
  std::istringstream stream(text + separator);
  for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(piece);
  return pieces;
}

// Only a word that starts with '#' opens a comment, so that F#4 stays a note.
std::vector<std::string> WordsBeforeComment(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream stream(line);
  for (std::string word; stream >> word && !word.starts_with('#');) words.push_back(word);
  return words;
}

double ParseNumber(const std::string& word, double min, double max) {
  double value = 0;
  const char* last = word.data() + word.size();
  const auto [end, error] = std::from_chars(word.data(), last, value);
  // The whole word must be used up, so "3x" is refused. A NaN fails both comparisons and is
  // refused too.
  if (error == std::errc{} && end == last && value >= min && value <= max) return value;
  std::ostringstream message;
  message << "expected a number from " << min << " to " << max << ", not '" << word << "'";
  Fail(message.str());
}

double ParseFrequency(const std::string& name) {
  // A letter's position is its distance in semitones above C, with spaces where the sharps lie: D
  // is at 2, A at 9.
  constexpr std::string_view kLetterBySemitone = "C D EF G A B";
  constexpr int kConcertA = 4 * 12 + 9;
  const bool sharp = name.size() == 3 && name[1] == '#';
  const bool flat = name.size() == 3 && name[1] == 'b';
  if ((name.size() != 2 && !sharp && !flat) || name[0] < 'A' || name[0] > 'G' || name.back() < '0' ||
      name.back() > '8') {
    Fail("expected a note such as C4, F#5 or Bb3, not '" + name + "'");
  }
  // Counts semitones from C0; the flags add or take away one. C4 is 48, nine below the concert A's
  // 57, so it comes to 440 * 2^(-9/12), about 261.6 Hz.
  const int semitone = (name.back() - '0') * 12 + static_cast<int>(kLetterBySemitone.find(name[0])) + sharp - flat;
  return 440 * std::exp2((semitone - kConcertA) / 12.0);
}

std::vector<Partial> ParsePartials(const std::string& list) {
  std::vector<Partial> partials;
  for (const std::string& item : Split(list, ',')) {
    const auto pair = Split(item, ':');
    if (pair.size() != 2) Fail("expected RATIO:LEVEL, not '" + item + "'");
    partials.push_back({ParseNumber(pair[0], 0.1, 64), ParseNumber(pair[1], 0.001, 1)});
  }
  return partials;
}

void ApplySetting(Voice& voice, const std::string& word) {
  const auto pair = Split(word, '=');
  if (pair.size() != 2) Fail("expected SETTING=VALUE, not '" + word + "'");
  if (pair[0] == "partials") {
    voice.partials = ParsePartials(pair[1]);
    return;
  }
  const auto setting = std::ranges::find(kVoiceSettings, pair[0], &VoiceSetting::name);
  if (setting == kVoiceSettings.end()) Fail("unknown voice setting '" + pair[0] + "'");
  voice.*setting->field = ParseNumber(pair[1], setting->min, setting->max);
}

double OnlyNumber(Words arguments, double min, double max) {
  if (arguments.size() != 1) Fail("expected one number");
  return ParseNumber(arguments[0], min, max);
}

/// Builds a recipe from its commands, remembering the voices and the tempo between lines.
class RecipeBuilder {
 public:
  void Run(const std::string& command, Words arguments) {
    if (command == "peak") {
      m_recipe.peakDecibels = OnlyNumber(arguments, -60, kMaxPeakDecibels);
    } else if (command == "tempo") {
      // Beats a minute become seconds a beat: 120 gives 0.5. Loop and play lines already read keep
      // the times worked out at the earlier tempo.
      m_beatSeconds = 60 / OnlyNumber(arguments, 30, 400);
    } else if (command == "loop") {
      m_recipe.loopSeconds = OnlyNumber(arguments, 1, kMaxBeats) * m_beatSeconds;
    } else if (command == "voice") {
      DefineVoice(arguments);
    } else if (command == "play") {
      Play(arguments);
    } else {
      Fail("unknown command '" + command + "'");
    }
  }

  Recipe Finish() const {
    if (m_recipe.notes.empty()) Fail("the recipe plays no note");
    return m_recipe;
  }

 private:
  void DefineVoice(Words arguments) {
    if (arguments.empty()) Fail("expected voice NAME SETTING=VALUE...");
    // Creates the voice at its first mention. A later line with the same name changes just the
    // settings it lists and keeps the rest.
    Voice& voice = m_voices[arguments[0]];
    for (const std::string& word : arguments.subspan(1)) ApplySetting(voice, word);
  }

  void Play(Words arguments) {
    if (arguments.size() < 4) Fail("expected play VOICE STARTS STEP NOTES...");
    const auto voice = m_voices.find(arguments[0]);
    if (voice == m_voices.end()) Fail("unknown voice '" + arguments[0] + "'");
    const double step = ParseNumber(arguments[2], 0.001, 16) * m_beatSeconds;
    // The whole phrase is repeated from each start, so "0,8" plays it at beats 0 and 8.
    for (const std::string& start : Split(arguments[1], ',')) {
      AddPhrase(voice->second, ParseNumber(start, 0, kMaxBeats) * m_beatSeconds, step, arguments.subspan(3));
    }
  }

  // Each word takes one step, except "|", which takes no time and only helps reading. With a step
  // of 0.5 s from time 0, "C4+E4 - . G4" gives C4 and E4 a length of 1 s, rests from 1 s and
  // starts G4 at 1.5 s.
  void AddPhrase(const Voice& voice, double time, double step, Words phrase) {
    std::vector<Note>& notes = m_recipe.notes;
    // Index of the first note of the latest chord; equal to the size when there is nothing to
    // hold, at the start or after a rest. An index stays valid when push_back moves the notes.
    std::size_t firstHeld = notes.size();
    for (const std::string& word : phrase) {
      if (word == "|") continue;
      if (word == "-") {
        if (firstHeld == notes.size()) Fail("'-' has no note to hold");
        for (Note& note : std::span(notes).subspan(firstHeld)) note.length += step;
      } else {
        firstHeld = notes.size();
        if (word != ".") {
          for (const std::string& name : Split(word, '+')) notes.push_back({voice, time, step, ParseFrequency(name)});
        }
      }
      time += step;
    }
  }

  Recipe m_recipe;
  std::map<std::string, Voice> m_voices;
  // Until a tempo is given, a beat lasts one second.
  double m_beatSeconds = 1;
};

}  // namespace

Recipe ReadRecipe(std::istream& text, const std::string& fileName) {
  RecipeBuilder builder;
  int lineNumber = 0;
  try {
    for (std::string line; std::getline(text, line);) {
      ++lineNumber;
      const auto words = WordsBeforeComment(line);
      // Blank and comment-only lines give no words and are skipped, though they still count in the
      // line number.
      if (!words.empty()) builder.Run(words[0], Words(words).subspan(1));
    }
    return builder.Finish();
  } catch (const std::runtime_error& error) {
    Fail(fileName + ":" + std::to_string(std::max(lineNumber, 1)) + ": " + error.what());
  }
}

}  // namespace sound
