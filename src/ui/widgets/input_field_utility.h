#pragma once

#include <string_view>

#include "engine/ui/input_field.h"
#include "framework/game_consts.h"

/// The field for the player's name. It takes only Chinese characters, Latin letters and digits.
class InputFieldUtility final : public InputField {
 public:
  /// In places.
  int m_charLengthMax = GameConsts::NameInputLimit;

  /// Whether `value` will do as a name.
  bool IsCompliance(std::string_view value) const;
  /// A Chinese character takes two places, a Latin-1 character one, and any other none.
  static int CalculatePlaces(std::string_view text);
  /// The digits may be those of any script.
  static bool IsChineseOrNumberOrWord(char32_t character);

 private:
  void Append(char32_t character) override;
};
