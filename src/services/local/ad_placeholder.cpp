/*
 * Mirrors the state of `LocalAdNetwork` on the screen and passes the close button's clicks to it.
 * The network's signal redraws at once; between signals, `Update` redraws only when the whole
 * number of seconds has changed.
 */
#include "services/local/ad_placeholder.h"

#include "engine/app/app.h"
#include "engine/core/number_text.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "services/local/local_ad_network.h"

namespace {

LocalAdNetwork& Network() { return App::Get<LocalAdNetwork>(); }

const char* Hint() {
  if (!Network().IsShowingRewarded()) return "Close it whenever you like.";
  return Network().SecondsLeft() > 0 ? "Watch to the end to get your reward." : "Reward earned! Close to collect it.";
}

}  // namespace

void AdPlaceholder::Awake() {
  m_closeBtn->onClick.Add(this, [] { Network().Close(); });
  Network().onChanged.Add(this, &AdPlaceholder::Refresh);
  // Without this first call, `m_root` would keep the state it has in the scene until the network's
  // first signal.
  Refresh();
}

void AdPlaceholder::Update() {
  if (Network().IsShowing() && Network().SecondsLeft() != m_shownSeconds) Refresh();
}

void AdPlaceholder::Refresh() {
  m_root->SetActive(Network().IsShowing());
  m_shownSeconds = Network().SecondsLeft();
  m_countdownText->SetText(m_shownSeconds > 0 ? ToText(m_shownSeconds) : "Done!");
  m_hintText->SetText(Hint());
}
