/*
 * Applies each pair's two flags at startup.
 */
#include "ui/unplaced/ui_coin_show.h"

void UICoinShow::Start() {
  for (const CoinShowArgs& pair : m_coinList) {
    SetShownIfSet(pair.m_coinLeft, pair.m_isShowLeft);
    SetShownIfSet(pair.m_coinRight, pair.m_isShowRight);
  }
}
