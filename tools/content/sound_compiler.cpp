// Turns one text recipe of content/sound into a 44.1 kHz, 16-bit mono WAV file.

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "sound/recipe.h"
#include "sound/synthesiser.h"

namespace {

template <typename Integer>
void WriteLittleEndian(std::ostream& out, Integer value) {
  // Shifting the value, not copying its memory, puts the lowest byte first on any machine: 0x1234
  // becomes 34 12.
  for (std::size_t byte = 0; byte < sizeof value; ++byte) out.put(static_cast<char>(value >> (8 * byte)));
}

void WriteWav(std::ostream& out, const std::vector<double>& samples) {
  constexpr std::uint16_t kSampleBytes = 2;
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kSampleBytes);
  out << "RIFF";
  // The 36 bytes are "WAVE" (4), the format chunk with its header (24) and the header of the data
  // chunk (8).
  WriteLittleEndian<std::uint32_t>(out, 36 + dataBytes);  // All that follows this field.
  out << "WAVEfmt ";
  WriteLittleEndian<std::uint32_t>(out, 16);  // The format chunk's size.
  WriteLittleEndian<std::uint16_t>(out, 1);   // Uncompressed.
  WriteLittleEndian<std::uint16_t>(out, 1);   // One channel.
  WriteLittleEndian<std::uint32_t>(out, sound::kSampleRate);
  // The bytes in a second of sound, 44100 * 2 = 88200; the next field is the bytes of one sample
  // across the channels.
  WriteLittleEndian<std::uint32_t>(out, sound::kSampleRate * kSampleBytes);
  WriteLittleEndian<std::uint16_t>(out, kSampleBytes);
  WriteLittleEndian<std::uint16_t>(out, kSampleBytes * 8);
  out << "data";
  WriteLittleEndian(out, dataBytes);
  for (const double sample : samples) {
    // Scaled alike on both sides, so 1 becomes 32767 and -1 becomes -32767.
    WriteLittleEndian(out, static_cast<std::int16_t>(std::lround(sample * INT16_MAX)));
  }
}

void Compile(const std::string& recipePath, const std::string& wavPath) {
  std::ifstream text(recipePath);
  if (!text) throw std::runtime_error(recipePath + ": cannot be read");
  // Done before the output is opened, so a bad recipe throws while an earlier WAV file is still
  // whole.
  const std::vector<double> samples = sound::Synthesise(sound::ReadRecipe(text, recipePath));

  std::ofstream wav(wavPath, std::ios::binary);
  WriteWav(wav, samples);
  // A failed opening or write leaves the stream failed, and flushing brings out errors that the
  // destructor would swallow.
  if (!wav.flush()) throw std::runtime_error(wavPath + ": cannot be written");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: wigglor-sound RECIPE OUT.wav\n";
    return 2;
  }
  try {
    Compile(argv[1], argv[2]);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
  return 0;
}
