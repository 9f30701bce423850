#pragma once

// What the header of a screen needs to declare its fields and wire its buttons.

#include <string>
#include <string_view>

#include "engine/core/list.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/events.h"

class CanvasGroup;
class ScrollView;
class Slider;
class Toggle;

/// The click of the game's panels.
constexpr std::string_view kTapSound = "7_SnakeTouchBubble";
/// The click of the room, the settings switches and a panel's background.
constexpr std::string_view kSoftTapSound = "sound_button1";

/// Makes a tap on `button` run `action`, a method of `owner` or a function, and then play the click.
template <class Owner, class Callback>
void OnTap(const Handle<Button>& button, Owner* owner, Callback action, std::string_view sound = kTapSound) {
  button->onClick.Add(owner, [act = WhileAlive(owner, std::move(action)), sound] {
    act();
    PlaySound(sound);
  });
}

/// Activates or deactivates an object, or the object that a component is on.
template <class T>
void SetShown(const Handle<T>& part, bool shown) {
  if constexpr (std::is_same_v<T, SceneObject>) {
    part->SetActive(shown);
  } else {
    part->Object().SetActive(shown);
  }
}

/// The same for a part that a scene may leave out.
template <class T>
void SetShownIfSet(const Handle<T>& part, bool shown) {
  if (part) SetShown(part, shown);
}
