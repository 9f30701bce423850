#pragma once

/// The saved volumes and mutes. The audio manager works on the record's own object.
struct AudioSetting {
  /// Multiplies the other two.
  float totalVolume = 1;
  float backgroundVolume = 1;
  float effectVolume = 1;
  bool isMute = false;
  bool isBackgroundMute = false;
  bool isEffectMute = false;

  void Fields(auto& field) {
    field("totalVolume", totalVolume);
    field("backgroundVolume", backgroundVolume);
    field("effectVolume", effectVolume);
    field("isMute", isMute);
    field("isBackgroundMute", isBackgroundMute);
    field("isEffectMute", isEffectMute);
  }
};
