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

void UIFlyingText::Show(std::string_view msg, Vec2 position, float duration, float appearDur, float flyDistance) {
  const Handle<UIFlyText> text = GetPoolText();
  text->Object().SetPosition(position);
  SetShown(text, true);
  KillTweens(text->Object());
  text->m_flyTxt->SetText(msg);
  text->cg->SetAlpha(1);
  const auto floatAway = [=, this] { FloatAway(text, appearDur, flyDistance); };
  StartTimer(this, duration, floatAway, {}, /*isRealTime=*/true);
}

void UIFlyingText::FloatAway(Handle<UIFlyText> text, float appearDur, float flyDistance) {
  TweenLocalPosition(text->Object(), Axis::Y, text->Object().LocalPosition().y + flyDistance, appearDur);
  TweenAlpha(*text->cg, 0, appearDur).OnComplete(this, [this, text] { RecyclePoolText(*text); });
}

UIFlyText& UIFlyingText::GetPoolText() {
  if (m_pool.empty()) RecyclePoolText(textPref.Instantiate(Object()).Get<UIFlyText>());
  UIFlyText& text = *m_pool.front();
  m_pool.pop_front();
  return text;
}

void UIFlyingText::RecyclePoolText(UIFlyText& text) {
  text.Object().SetActive(false);
  m_pool.emplace_back(text);
}
