#pragma once

// What the lotteries have in common.

#include "scenes/theme/theme.h"

/// A glow on each of the bulbs at `spots`, which light up in turn.
void ChasingLights(SceneObject& parent, const List<Vec2>& spots);

/// A burst of confetti from `offset`. It plays when it is activated, and then deactivates itself.
SceneObject& Confetti(SceneObject& parent, Vec2 offset);

/// Deactivates `object` once it has been shown for that long, or when what it lies on is closed.
SceneObject& ShownBriefly(SceneObject& object, float seconds);

/// A hand that keeps tapping at `offset`. It starts inactive.
SceneObject& TappingHand(SceneObject& parent, Vec2 offset);

/// The button that opens a list of odds.
Button& OddsButton(SceneObject& parent, const Place& place);

/// A dialog with two columns of lines, the chances over the right ends of the prizes' grounds. Each child of a column
/// has a text below it, and each prize its icon on a disc at its left.
struct OddsDialog {
  OddsDialog(SceneObject& parent, std::string name, int lines);

  theme::DialogParts dialog;
  SceneObject& prizes;
  SceneObject& chances;
  List<Handle<Image>> grounds;
  List<Handle<Image>> icons;

  /// A line over the columns that says what the odds are of.
  SceneObject& AddCaption(std::string text) const;
};

/// The slot machine, without its reels.
struct SlotCabinet {
  static constexpr int kWindows = 3;

  SlotCabinet(SceneObject& parent, Vec2 offset, std::string title);

  /// One of the windows, from the left. It clips what runs through it.
  SceneObject& AddWindow(int index) const;
  /// A lever that goes down whenever `isRunning` turns true.
  void AddLever(std::function<bool()> isRunning) const;

  SceneObject& body;
  Text& message;
};
