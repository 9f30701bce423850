/*
 * Pairs a start and a stop event for each resource counter and turns its animator on or off as
 * they arrive. Everything is bound once in `Start`, and the events carry no data that is read
 * here.
 */
#include "home/room/resources/ui_end_pos_scale.h"

#include "engine/tween/animator.h"

namespace {

void SetPulsing(const List<Handle<SceneObject>>& targets, bool pulsing) {
  for (const Handle<SceneObject>& target : targets) {
    // Handles that the scene leaves unset are skipped, so one list of targets serves scenes with
    // fewer counters.
    if (!target) continue;
    target->Get<Animator>().SetEnabled(pulsing);
    // The animator can be stopped in the middle of a pulse, so the size is put back to 1.
    if (!pulsing) target->SetLocalScale(1);
  }
}

}  // namespace

void UIEndPosScale::Start() {
  using enum EEventType;
  Show();
  BindPulse(Logic_Show_GearPosScale, Logic_Show_GearPosScaleClose, {m_gearPos});
  BindPulse(Logic_Show_StarPosScale, Logic_Show_StarPosScaleClose, {m_starPos});
  BindPulse(Logic_Show_CoinPosScale, Logic_Show_CoinPosScaleClose, {m_coinPos});
  BindPulse(Logic_Show_DiamondPosScale, Logic_Show_DiamondPosScaleClose, {m_diamondPos});
  BindPulse(Logic_Show_ColaPosScale, Logic_Show_ColaPosScaleClose, {m_colaPos, m_colaPosTxt});
  BindPulse(Logic_Show_WoodPosScale, Logic_Show_WoodPosScaleClose, {m_woodPos, m_woodPosTxt});
  BindPulse(Logic_Show_FruitPosScale, Logic_Show_FruitPosScaleClose, {m_fruitPos});
  BindPulse(Logic_Show_SilverKeyPosScale, Logic_Show_SilverKeyPosScaleClose, {m_silverKeyPos});
  Listen(Logic_Show_WoodPosScale, this, [this] { SetShownIfSet(m_woodShining, true); });
  Listen(Logic_Show_WoodPosScaleClose, this, [this] { SetShownIfSet(m_woodShining, false); });

  SetShownIfSet(m_woodShining, false);
  // Fruit and keys start as the scene has them.
  SetPulsing({m_gearPos, m_starPos, m_coinPos, m_diamondPos, m_colaPos, m_colaPosTxt, m_woodPos, m_woodPosTxt}, false);
}

void UIEndPosScale::BindPulse(EEventType start, EEventType stop, const List<Handle<SceneObject>>& targets) {
  // Captured by value: the lists that `Start` passes are temporaries, gone long before an event
  // arrives.
  Listen(start, this, [targets] { SetPulsing(targets, true); });
  Listen(stop, this, [targets] { SetPulsing(targets, false); });
}
