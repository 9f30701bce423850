/*
 * Creates a burst of flying currency icons and sets its timing, spread and scales. The burst makes
 * its icons from a template whose builder links each cell to its own root and picture.
 */
#include "scenes/effects/currency_burst.h"

#include "scenes/theme/theme.h"
#include "ui/unplaced/ui_flying_objects.h"
#include "ui/widgets/item_cells.h"

namespace {

void BuildIcon(SceneObject& object) {
  object.Rect().Set(Sized({0, 0}));
  auto& cell = object.Add<UICommonItemCurrency>();
  cell.m_uiItemRoot = object;
  cell.m_iconImg = theme::Picture(object, "Icon", "");
}

}  // namespace

UIFlyingObjects& AddCurrencyBurst(SceneObject& parent) {
  auto& burst = AddRect(parent, "Burst").Add<UIFlyingObjects>();
  burst.m_currencyPrefab = {"Currency", BuildIcon};
  burst.m_showDelayMax = 0.25F;
  burst.m_spreadX = 150;
  burst.m_spreadY = 110;
  burst.m_scaleStart = 0.6F;
  burst.m_durationStart = 0.25F;
  burst.m_startEase = Ease::OutBack;
  burst.m_flyDelay = 0.15F;

  burst.m_minAnimDuration = 0.6F;
  burst.m_maxAnimDuration = 0.8F;
  burst.m_scaleFirst = 0.75F;
  burst.m_scaleSecond = 0.45F;
  burst.m_displaceX = -40;
  burst.m_displaceY = -60;
  // The icons wind up for this part of the flight, and then set off.
  constexpr float kWindUp = 0.3F;
  // One constant feeds all six fields, so that the scaling and the movement on both axes change
  // phase together; tuning one field alone would pull them apart.
  burst.m_durationScaleFirst = burst.m_deviTimeX = burst.m_deviTimeY = kWindUp;
  burst.m_scaleSecondTime = burst.m_moveSecondXTime = burst.m_moveSecondYTime = kWindUp;
  burst.m_rotateAngle = 360;
  burst.m_rotateTime = 0.6F;
  burst.m_stopTime = 0.05F;
  return burst;
}
