#pragma once

// The builders of the "GameUI" scene, by folder. Each adds one screen with its components, and its entry on the hub.

class GameUI;

// rewards/
void BuildRewardPopup(GameUI& ui);
void BuildSignIn(GameUI& ui);
void BuildOnlineChest(GameUI& ui);
void BuildNewcomerPack(GameUI& ui);
/// Unreached: the game never runs this.
/// Not in the game's own scene: it waits for chapters that never come.
void BuildNoviceRewards(GameUI& ui);

// lottery/
void BuildLuckySpin(GameUI& ui);
void BuildSlots(GameUI& ui);
/// Unreached: the game never runs this.
/// Not in the game's own scene: its prize goes to a bag that the player cannot open. It comes with its reward popup.
void BuildItemLottery(GameUI& ui);

// shop/
void BuildShop(GameUI& ui);
void BuildCloset(GameUI& ui);

// progress/
void BuildLeague(GameUI& ui);
void BuildAchievements(GameUI& ui);
void BuildScoreBonus(GameUI& ui);
void BuildStarterChallenge(GameUI& ui);
void BuildZooRace(GameUI& ui);
void BuildRacePasses(GameUI& ui);

// room/
void BuildRoom(GameUI& ui);

// hud/
void BuildHud(GameUI& ui);
void BuildTutorial(GameUI& ui);

// match/
void BuildTeamMatching(GameUI& ui);
void BuildReviveOffer(GameUI& ui);
void BuildTimeUp(GameUI& ui);
void BuildResult(GameUI& ui);
void BuildSkinByScore(GameUI& ui);
void BuildSkinTrial(GameUI& ui);
void BuildDailyVideos(GameUI& ui);

// hub/
void BuildHub(GameUI& ui);

// debug/
void BuildDebugPanel(GameUI& ui);

// effects/
void BuildEffects(GameUI& ui);
