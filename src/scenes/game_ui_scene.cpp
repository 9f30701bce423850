#include "scenes/game_ui_scene.h"

#include "engine/app/app.h"
#include "scenes/game_ui.h"
#include "scenes/screens.h"

// The screens start, and so hear events, in this order.
void BuildGameUI(SceneObject& scene) {
  GameUI ui(scene);

  // Rewards
  BuildRewardPopup(ui);
  BuildSignIn(ui);
  BuildOnlineChest(ui);
  BuildNewcomerPack(ui);

  // Lotteries
  BuildLuckySpin(ui);
  BuildSlots(ui);

  // Shop and closet
  BuildShop(ui);
  BuildCloset(ui);

  // League, achievements and activities
  BuildLeague(ui);
  BuildAchievements(ui);
  BuildScoreBonus(ui);
  BuildStarterChallenge(ui);
  BuildZooRace(ui);
  BuildRacePasses(ui);

  // The room
  BuildRoom(ui);

  // During a match
  BuildHud(ui);

  // The end of a match
  BuildTeamMatching(ui);
  BuildReviveOffer(ui);
  BuildTimeUp(ui);
  BuildResult(ui);
  BuildSkinByScore(ui);
  BuildSkinTrial(ui);
  BuildDailyVideos(ui);

  // The hub needs every panel's root, and speaks to the panels as it starts.
  BuildHub(ui);

  // The tutorial takes over from a hub that has started.
  BuildTutorial(ui);

  if (App::Options().debug) BuildDebugPanel(ui);

  // The effects need every coin counter.
  BuildEffects(ui);
}
