#pragma once

// What the pack pages say to the room's panels.

/// The parameter of `Logic_Show_UIADReward`.
enum class ADRewardType { Coin, Diamond };

/// The first parameter of `Logic_BottomButttonRedDot`; the second is whether the dot shows.
enum class BottomButtonType { Shop = 1, Other };
