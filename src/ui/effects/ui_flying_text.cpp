/*
 * Takes a text from a pool, holds it in place on a timer, then raises and fades it and returns it
 * to the pool. Each text passes through `Show`, `FloatAway` and `RecyclePoolText` in that order.
 * Requests arrive by direct call or by `Logic_FlyingText`, whose parameters are the text and its
 * position.
 */
#include "ui/effects/ui_flying_text.h"

#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"
#include "framework/timer/timer.h"

void UIFlyText::SetContent(std::string_view content) {
  if (!content.empty()) m_flyTxt->SetText(content);
}

void UIFlyingText::Start() {
  Listen(EEventType::Logic_FlyingText, this,
         [this](const IEvent& evt) { Show(evt.GetParam1<std::string>(), evt.GetParam2<Vec2>()); });
}

void UIFlyingText::Show(std::string_view msg, Vec2 position, const FloatingMotion& motion) {
  const Handle<UIFlyText> text = GetPoolText();
  text->Object().SetPosition(position);
  SetShown(text, true);
  KillTweens(text->Object());
  text->m_flyTxt->SetText(msg);
  // A reused text was faded to 0 by its last flight.
  text->cg->SetAlpha(1);
  // `motion` is copied into the callback, since the reference may name a temporary that is gone
  // when the timer fires.
  const auto floatAway = [=, this] { FloatAway(text, motion); };
  StartTimer(this, motion.duration, floatAway, {}, /*isRealTime=*/true);
}

void UIFlyingText::FloatAway(Handle<UIFlyText> text, const FloatingMotion& motion) {
  // The rise is added to the current local height: from y = 40, the default distance of 150 ends
  // at 190.
  TweenLocalPosition(text->Object(), Axis::Y, text->Object().LocalPosition().y + motion.flyDistance, motion.appearDur);
  TweenAlpha(*text->cg, 0, motion.appearDur).OnComplete(this, [this, text] { RecyclePoolText(*text); });
}

UIFlyText& UIFlyingText::GetPoolText() {
  // Recycling a new text first makes it inactive and gives the queue a front.
  if (m_pool.empty()) RecyclePoolText(textPref.Instantiate(Object()).Get<UIFlyText>());
  UIFlyText& text = *m_pool.front();
  m_pool.pop_front();
  return text;
}

void UIFlyingText::RecyclePoolText(UIFlyText& text) {
  text.Object().SetActive(false);
  m_pool.emplace_back(text);
}
