#pragma once

#include <map>
#include <string>
#include <string_view>

class AudioClip;

/// Clips by name.
class IClipCollection {
 public:
  virtual ~IClipCollection() = default;

  /// Null when no clip has that name.
  virtual const AudioClip* GetClip(std::string_view name) const = 0;
};

/// Every clip of the label "audio", loaded at once.
class LabelClipCollection final : public IClipCollection {
 public:
  LabelClipCollection();

  const AudioClip* GetClip(std::string_view name) const override;

 private:
  std::map<std::string, const AudioClip*, std::less<>> m_clipDict;
};
