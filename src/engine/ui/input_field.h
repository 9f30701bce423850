#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/ui/control.h"

class Image;
class Text;

/// One line of text that the player edits. A tap starts the editing; Enter, Escape or a press elsewhere ends it.
class InputField : public Control {
 public:
  InputField() : Control(kClick) { RunWhileSuspended(); }

  /// Also when set from code.
  Signal<const std::string&> onValueChanged;
  Signal<const std::string&> onEndEdit;

  /// `label` shows the text and gets a caret; `placeholder` is active while the field is empty and not being edited.
  void SetLabel(Text& label);
  /// Unreached: the game never runs this.
  void SetPlaceholder(SceneObject& placeholder);
  /// In characters; 0 is no limit.
  void SetCharacterLimit(int limit) { m_characterLimit = limit; }

  const std::string& GetText() const { return m_text; }
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);

  void Focus();
  bool IsFocused() const;

  void LateUpdate() override;
  void OnPointerClick(const PointerEvent& /*event*/) override { Focus(); }
  void OnKey(Key key) override;
  void OnText(std::string_view text) override;
  void OnFocusLost() override;

 protected:
  /// Takes each typed character; this one adds it to the end. An override may drop it instead.
  virtual void Append(char32_t character);

 private:
  void Show();

  std::string m_text;
  Handle<Text> m_label;
  Handle<Image> m_caret;
  Handle<SceneObject> m_placeholder;
  int m_characterLimit = 0;
  double m_blinkStart = 0;
};
