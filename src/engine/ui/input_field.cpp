/*
 * Keeps the text of an edited field and mirrors it in a label, a caret and a placeholder. Typed
 * characters, unless an override drops them, and Backspace end up in `SetText`, which stores the
 * text and then tells the listeners. `Show` brings the parts in line after a change of text or
 * focus, and `LateUpdate` blinks and moves the caret while the field has the keyboard.
 */
#include "engine/ui/input_field.h"

#include <limits>

#include "engine/app/time.h"
#include "engine/core/utf8.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace {

constexpr float kCaretWidth = 4;
constexpr double kBlinkSeconds = 1;

bool IsPrintable(char32_t character) { return character >= U' ' && character != U'\x7F'; }

}  // namespace

void InputField::SetLabel(Text& label) {
  TextStyle style = label.Style();
  style.richText = false;
  label.SetStyle(style);
  m_label = label;
  m_caret = AddRect(label.Object(), "Caret", Sized({kCaretWidth, style.size})).Add<Image>(style.color);
  Show();
}

void InputField::SetPlaceholder(SceneObject& placeholder) {
  m_placeholder = placeholder;
  Show();
}

// Compares after the limit is applied: at a limit of 5, a sixth character leaves the text as it
// was and emits nothing.
void InputField::SetText(std::string text) {
  const std::string before = m_text;
  SetTextWithoutNotify(std::move(text));
  // A copy, since a listener may set the text again.
  if (m_text != before) onValueChanged.Emit(std::string(m_text));
}

void InputField::SetTextWithoutNotify(std::string text) {
  m_text = std::move(text);
  // Counts decoded characters, since cutting bytes could split a UTF-8 sequence.
  if (m_characterLimit > 0) m_text = EncodeUtf8(DecodeUtf8(m_text).substr(0, static_cast<size_t>(m_characterLimit)));
  Show();
}

void InputField::Focus() {
  if (!Responds()) return;
  EventSystem::SetFocus(this);
  Show();
}

bool InputField::IsFocused() const { return EventSystem::Focused() == this; }

void InputField::OnKey(Key key) {
  if (key == Key::Enter || key == Key::Escape) {
    EventSystem::SetFocus(nullptr);
  } else if (key == Key::Backspace && !m_text.empty()) {
    std::u32string characters = DecodeUtf8(m_text);
    characters.pop_back();
    SetText(EncodeUtf8(characters));
  }
}

void InputField::OnText(std::string_view text) {
  // Each character goes through `Append` by itself, so listeners hear of "ab" as two changes.
  for (const char32_t character : DecodeUtf8(text)) {
    if (IsPrintable(character)) Append(character);
  }
}

void InputField::Append(char32_t character) { SetText(m_text + EncodeUtf8(character)); }

void InputField::OnFocusLost() {
  Show();
  onEndEdit.Emit(std::string(m_text));
}

void InputField::Show() {
  // Restarting the blink keeps the caret visible for the half second after each change.
  m_blinkStart = Time::RealTime();
  if (m_label) m_label->SetText(m_text);
  if (m_caret) m_caret->SetEnabled(IsFocused());
  if (m_placeholder) m_placeholder->SetActive(m_text.empty() && !IsFocused());
}

void InputField::LateUpdate() {
  if (!IsFocused()) return;
  if (!Responds()) {
    EventSystem::SetFocus(nullptr);
  } else if (m_caret) {
    m_caret->SetEnabled(std::fmod(Time::RealTime() - m_blinkStart, kBlinkSeconds) < kBlinkSeconds / 2);
    // Typing and Backspace work only at the end of the text, so the caret belongs after the last
    // character.
    m_caret->Object().SetLocalPosition(m_label->Layout().CaretPosition(std::numeric_limits<int>::max()));
  }
}
