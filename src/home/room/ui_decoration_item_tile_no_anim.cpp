/*
 * Drives one decoration's spot, from its price button to the style that stands in the room. A tap
 * on an affordable decoration sends the stars flying, then completes the purchase, zooms in and
 * drops the style into place. Choosing a style takes a similar path through two events, one to
 * preview and one to confirm. After the room's chest, all the spots replay their arrival one after
 * another. `m_currentIndex` is what these paths share: it names the style in place, and a preview
 * leaves it alone.
 */
#include "home/room/ui_decoration_item_tile_no_anim.h"

#include "data/room_tables.h"
#include "engine/core/number_text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_tweens.h"
#include "framework/events/events.h"
#include "framework/game_consts.h"
#include "framework/timer/timer.h"
#include "home/room/room_anim.h"
#include "state/house/obj_house.h"
#include "ui/effects/ui_flying_manager.h"
#include "ui/panel/row_sprites.h"

namespace {

using Slot = UIDecorationItemTileNoAnim;

// Seconds.
constexpr float kStepPause = 1;
// A fixed wait before a style counts as built. It does not follow the pieces, so a `RoomAnim` set
// to last longer would still be moving when the callback runs.
constexpr float kBuildTime = 1;
constexpr float kFadeTime = 1;
constexpr float kEndEffectTime = 1.5F;
constexpr float kSequenceLeadIn = 0.5F;
constexpr float kSequenceInterval = 0.7F;
constexpr float kSequenceLeadOut = 1.5F;

}  // namespace

void Slot::Start() {
  using enum EEventType;
  Listen(Logic_RoomRewardFinished, this, &Slot::SequentialPlayAnimation);
  Listen(Logic_SelectDecoration, this, &Slot::SelectDecoration);
  Listen(Logic_SelectedDecoration, this, &Slot::SelectedDecoration);
  Listen(Logic_HideUnLockBtn, this, &Slot::HideUnLockBtn);
  Listen(Logic_ShowUnLockBtn, this, &Slot::ShowUnLockBtn);
  for (const EEventType event : {Logic_Page_Home, Logic_Page_GameIn, Logic_Page_Region}) {
    Listen(event, this, [this, event] {
      m_isDecorating = event == Logic_Page_Region;
      m_isDecorating ? ShowUnLockBtn() : HideUnLockBtn();
    });
  }
  SetUnlockPending(m_isUnlockPending);
  for (const Handle<Button>& button : {m_unlockedBtn, m_unlockableBtn, m_lockImg}) {
    OnTap(button, this, &Slot::UnLockBtnOnClick, kSoftTapSound);
  }

  m_currentIndex = Decoration().currentAnimIndex;
  ShowOnly(m_currentIndex);
  // The worn look shows only when the saved index names no style, as with -1.
  ShowDefaults(!m_decorationList.HasIndex(m_currentIndex));
  RefreshUnlockButton();
  m_icon->SetSprite(SpriteOf(Decoration().Row()));
  EffectPlay(false);
}

ObjRoomDecoration& Slot::Decoration() const { return PlayerHouse().Room(RoomId()).Decoration(m_decorationID); }

void Slot::ShowUnLockBtn() {
  RefreshUnlockButton();
  SetShown(m_unLock, true);
}

void Slot::RefreshUnlockButton() {
  const ObjRoomDecoration& decoration = Decoration();
  const bool forSale = decoration.state == RoomDecorationState::Unlockable;
  SetShown(m_lockImg, !forSale && !decoration.IsBought());
  SetShown(m_unlockableBtn, forSale);
  SetShown(m_unlockedBtn, decoration.IsBought());
  if (forSale) m_unlockStarNum->SetText(ToText(decoration.UnlockNeedStar()));
}

// A bought decoration goes straight to the zoom and the selection event, without paying. One that
// is not yet for sale only shows its name, and one that costs too much opens the lock panel. Taps
// during a payment are dropped.
void Slot::UnLockBtnOnClick() {
  if (m_isUnlockPending) return;
  const ObjRoomDecoration& decoration = Decoration();
  if (decoration.IsBought()) {
    Raise(EEventType::Logic_Hide_RoomoBottom);
    Unlock();
  } else if (decoration.state != RoomDecorationState::Unlockable) {
    Raise(EEventType::Logic_Show_UIGameTips, decoration.Row().NAME);
  } else if (decoration.CanUnlock()) {
    Raise(EEventType::Logic_Hide_RoomoBottom);
    PayStars();
  } else {
    Raise(EEventType::Logic_Show_UILock);
  }
}

void Slot::SetUnlockPending(bool pending) {
  m_isUnlockPending = pending;
  SetShownIfSet(m_work, pending);
  SetShownIfSet(m_choices, !pending);
}

void Slot::PayStars() {
  SetUnlockPending(true);
  const int stars = Decoration().UnlockNeedStar();
  for (int i = 0; i < stars; ++i) {
    StartTimer(this, static_cast<float>(i) * kStarInterval, [this] {
      UIFlyingManager::Instance()->FlyStarUnlockDecoration(m_unLock->Position());
      PlaySound("sound_coin_use");
    });
  }
  Raise(EEventType::Logic_SetInoperableMask, true);
  // For three stars the flights start at 0, 0.3 and 0.6 s, and the purchase completes at 3 * 0.3 +
  // 1 = 1.9 s. The mask stays up until then.
  StartTimer(this, static_cast<float>(stars) * kStarInterval + kStepPause, &Slot::CompletePurchase);
}

void Slot::CompletePurchase() {
  SetUnlockPending(false);
  Raise(EEventType::Logic_SetInoperableMask, false);
  Unlock();
  Raise(EEventType::Logic_RoomDecorationUnlock, m_decorationID, RoomId());
  // Checks the outcome after the unlock event was raised. A decoration that is still not bought
  // keeps its old look.
  if (!Decoration().IsBought()) return;
  SwapStyle(Decoration().currentAnimIndex);
  PlayCurrentStyle({});
  PlayEndEffect();
}

void Slot::Unlock() {
  Raise(EEventType::Logic_UIRoomEnlarge, Enlargement{m_unLock->Position(), m_enlargeScale, m_enlargePos});
  Raise(EEventType::Logic_HideUnLockBtn);
  // `m_currentIndex` is read when the timer fires, so after a purchase the event carries the style
  // that `CompletePurchase` has put in place meanwhile.
  StartTimer(this, kStepPause, [this] {
    Raise(EEventType::Logic_Show_UISelectDecoration, m_decorationID, m_currentIndex);
    // No panel offers a choice of styles, so the decorating view comes back, with the next price and the locks as the
    // purchase has left them.
    if (m_isDecorating) Raise(EEventType::Logic_ShowUnLockBtn);
  });
}

// Only a preview: `m_currentIndex` stays, so that `SelectedDecoration` can bring the old look
// back.
void Slot::SelectDecoration(const IEvent& evt) {
  if (evt.GetParam1<int>() == m_decorationID) ShowOnly(evt.GetParam2<int>());
}

void Slot::SelectedDecoration(const IEvent& evt) {
  if (evt.GetParam1<int>() != m_decorationID) return;
  const int style = evt.GetParam2<int>();
  // Confirming the style already in place just ends the zoom, with no effect and no rebuilding.
  if (style == m_currentIndex) return Raise(EEventType::Logic_UIRoomRestore, false);

  PlaySound("sound_bombandline");
  // Noted now because `SwapStyle` overwrites the index before the callbacks below need the answer.
  const bool isFirstStyle = m_currentIndex == -1;
  EffectPlay(true);
  // The old look comes back from under the preview, to be seen making way.
  ShowOnly(m_currentIndex);
  if (isFirstStyle) ShowDefaults(true);
  StartTimer(this, GameConsts::UnlockDecorationEffectTime, [=, this] {
    EffectPlay(false);
    SwapStyle(style);
    Decoration().currentAnimIndex = style;
    PlayCurrentStyle([=, this] { FinishStyleChange(isFirstStyle); });
  });
}

// Fades out whatever stands there and records the new style, which `PlayCurrentStyle` then shows;
// call them in that order. From -1 to 0 the worn look fades, from 0 to 2 style 0 fades, and from 2
// to 2 nothing does.
void Slot::SwapStyle(int style) {
  if (m_decorationList.HasIndex(m_currentIndex)) {
    if (m_currentIndex != style) FadeAway(*m_decorationList[m_currentIndex]);
  } else {
    FadeDefaults();
  }
  m_currentIndex = style;
}

void Slot::FinishStyleChange(bool isFirstStyle) {
  StartTimer(this, kStepPause, [this, isFirstStyle] {
    if (isFirstStyle) UIFlyingManager::Instance()->FlyUnlockedEffect(m_unLock->Position());
    PlayEndEffect();
  });
  Raise(EEventType::Logic_UIRoomRestore, true);
}

void Slot::SequentialPlayAnimation() {
  Raise(EEventType::Logic_SetInoperableMask, true);
  HideUnLockBtn();
  ShowOnly(-1);
  ShowDefaults(true);
  // Decorations are numbered upwards from the room's id. In room 1200, decoration 1203 has ordinal
  // 3 and starts after 3 * 0.7 + 0.5 = 2.6 s.
  const auto ordinal = static_cast<float>(m_decorationID - PlayerHouse().currentRoom->id);
  StartTimer(this, ordinal * kSequenceInterval + kSequenceLeadIn, [this] {
    FadeDefaults();
    PlayCurrentStyle([this] { completeEvent(); });
  });
}

void Slot::completeEvent() {
  const ObjRoom& room = *PlayerHouse().currentRoom;
  // Only the last decoration ends the replay: in room 1200 with four of them, that is 1204. This
  // needs numbers without gaps, and a style in place on the last one, as its callback would not
  // run otherwise.
  if (m_decorationID != room.id + room.decorations.Count()) return;
  Raise(EEventType::Logic_RoomAnimationFinished);
  PlaySound("sound_buildfinish");
  StartTimer(this, kSequenceLeadOut, [] {
    Raise(EEventType::Logic_Show_AllUI);
    Raise(EEventType::Logic_SetInoperableMask, false);
  });
}

void Slot::ShowOnly(int style) {
  for (int i = 0; i < m_decorationList.Count(); ++i) SetShown(m_decorationList[i], i == style);
}

void Slot::PlayCurrentStyle(Action onComplete) {
  if (!m_decorationList.HasIndex(m_currentIndex)) return ShowOnly(-1);
  SceneObject& style = *m_decorationList[m_currentIndex];
  // The style is still inactive here, hence the wider search. Each piece is moved to its starting
  // point and alpha before the style is activated, so the finished look does not flash up first.
  for (RoomAnim* piece : style.FindAllInChildren<RoomAnim>(Search::IncludeInactive)) piece->PlayAnim();
  style.SetActive(true);
  if (onComplete) StartTimer(this, kBuildTime, std::move(onComplete));
}

void Slot::EffectPlay(bool on) {
  for (SceneObject* effect : m_effectParent->Children()) effect->SetActive(on);
}

void Slot::PlayEndEffect() {
  SceneObject& effect = m_endEffect.Instantiate(Object());
  effect.SetPosition(m_effectParent->Position());
  StartTimer(this, kEndEffectTime, [copy = Handle<SceneObject>(effect)] { copy->Destroy(); });
}

void Slot::ShowDefaults(bool shown) {
  for (const Handle<SceneObject>& look : m_default) SetShown(look, shown);
}

void Slot::FadeDefaults() {
  for (const Handle<SceneObject>& look : m_default) FadeAway(*look);
}

void Slot::FadeAway(SceneObject& look) {
  for (Image* image : look.FindAllInChildren<Image>(Search::IncludeInactive)) {
    // The look is hidden first and its colour restored after, so the jump back is not seen and the
    // look is ready to be shown again. Hiding happens only here, so a look without any `Image`
    // would stay active.
    TweenAlpha(*image, 0, kFadeTime).OnComplete(image, [image, &look, before = image->GetColor()] {
      look.SetActive(false);
      image->SetColor(before);
    });
  }
}
