/*
 * The list of clips is read from an index once per app and not changed afterwards, which keeps the
 * pointers from `Find` and `All` valid. A clip's length is worked out from its file's chunks when
 * first asked for, then kept, even when it is 0.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <sstream>

#include "engine/app/app.h"
#include "engine/app/files.h"
#include "engine/app/resources.h"
#include "engine/core/log.h"

namespace {

struct Clips {
  Clips() {
    std::istringstream names(Resources::ReadBytes("audio/index.txt").value_or(""));
    // Names are split at whitespace, so a clip's name cannot contain a space.
    for (std::string name; names >> name;) all.emplace_back(name);
  }

  std::vector<AudioClip> all;
};

size_t ReadUint32(std::string_view bytes, size_t at) {
  size_t value = 0;
  // The lowest byte comes first, so the loop runs from the last: 44 AC 00 00 in hex gives 44100.
  // The cast keeps bytes above 7F from turning negative.
  for (size_t i = 4; i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

/// 0 when `wav` is not a sound file.
float WavSeconds(std::string_view wav) {
  constexpr size_t kFileHeader = 12;
  constexpr size_t kChunkHeader = 8;
  if (!wav.starts_with("RIFF")) return 0;
  size_t bytesPerSecond = 0;
  for (size_t at = kFileHeader; at + kChunkHeader <= wav.size();) {
    const std::string_view kind = wav.substr(at, 4);
    // `substr` stops at the end of the file, so a chunk that claims more than is there counts only
    // the bytes present.
    const std::string_view body = wav.substr(at + kChunkHeader, ReadUint32(wav, at + 4));
    if (kind == "fmt " && body.size() >= 12) bytesPerSecond = ReadUint32(body, 8);
    // The rate must have been met first. At 44100 bytes per second, 88200 bytes last 2 seconds.
    if (kind == "data" && bytesPerSecond > 0)
      return static_cast<float>(body.size()) / static_cast<float>(bytesPerSecond);
    // Chunks are padded to an even length: a body of 5 bytes moves on by 8 + 5 + 1 = 14.
    at += kChunkHeader + body.size() + body.size() % 2;
  }
  return 0;
}

}  // namespace

const AudioClip* AudioClip::Find(std::string_view name) {
  const std::vector<AudioClip>& clips = App::Get<Clips>().all;
  const auto found = std::ranges::find(clips, name, &AudioClip::Name);
  return found == clips.end() ? nullptr : &*found;
}

List<const AudioClip*> AudioClip::All() {
  List<const AudioClip*> clips;
  for (const AudioClip& clip : App::Get<Clips>().all) clips.push_back(&clip);
  return clips;
}

float AudioClip::Length() const {
  if (!m_length) {
    m_length = WavSeconds(App::Devices().files->Read(File()).value_or(""));
    if (*m_length == 0) Log::Error("The clip {} is missing or damaged", m_name);
  }
  return *m_length;
}

std::filesystem::path AudioClip::File() const { return App::Options().contentFolder / "audio" / (m_name + ".wav"); }
