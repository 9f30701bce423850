#pragma once

#include "engine/core/list.h"

/// The tuning constants and fixed ids that the whole game shares. Times are in seconds.
namespace GameConsts {

// Items. Several names share an id: the game has one money, and the activity coin doubles as experience.
constexpr int MoneyType = 2010100;  // The ITEMS type whose rewards go straight into the bag.
constexpr int Coin = 2010101;
constexpr int Diamond = 2010101;
constexpr int DiamondID = 2010101;
constexpr int HeartID = 2010102;
constexpr int Star = 2010103;
constexpr int HammerID = 2010103;
constexpr int Energy = 2010104;
constexpr int FreeHeartID = 2010104;
constexpr int Exp = 2010105;
constexpr int ActivityCoinItemID = 2010105;
constexpr int FreeEnergy = 2010106;
constexpr int CoinPropID = 2020106;
constexpr int ActivityCoinPropID = 2020108;
constexpr int RespawnCardID = 2020107;
constexpr int ZooRaceCoinMulItem = 9999;  // Its count in the bag is the race pass's multiplier.

// Game modes, and the table rows that the code starts from or falls back on
constexpr int GameModeInfinityID = 3020101;
constexpr int GameModeTimeID = 3020102;
constexpr int GameModeTeamID = 3020103;
constexpr int GameModeSpeedID = 3020104;
constexpr int GameModeRankingID = 3020105;
constexpr int GameModeActivityID = 3020106;
constexpr int ZooRaceLvID = 3020106;
constexpr int MapFirstID = 3020101;
constexpr int Level_First = 3010101;
constexpr int SnakeAIFirstID = 4030101;
constexpr int DefaultSkinID = 4020101;
constexpr int GreenSnakeSkinID = 4020301;  // The Green team's.
constexpr int RedSnakeSkinID = 4020407;
constexpr int AchievementID = 6080000;       // A row's counter type is its id modulo this, over 100.
constexpr int ResultTierMasterID = 6010105;  // The top tier of the league.
constexpr int LevelADSkin_FirstID = 8010101;
constexpr int ScoreBouns_FirstID = 8020101;
constexpr int ADRewardFirst = 8030101;
constexpr int Sginin_FirstID = 8040101;
constexpr int Slot_NoneID = 8053008;  // The roll that wins nothing.
constexpr int SilverPassportID = 7050101;
constexpr int GoldenPassportID = 7050102;

// Rows of the feature table, and the finished matches that some features wait for
constexpr int SystemUnlockADS = 1040001;
constexpr int SystemUnlockNewcomerPackage = 1040002;
constexpr int SystemUnlockScoreBonus = 1040003;
constexpr int SystemUnlockChallenge = 1040004;
constexpr int SystemUnlockRanking = 1040005;
constexpr int SystemUnlockFreeBox = 1040006;
constexpr int SystemUnlockSlot = 1040007;
constexpr int SystemUnlockLuckyspin = 1040008;
constexpr int SystemUnlockSign = 1040009;
constexpr int SystemUnlockStarterChallenge = 1040010;
constexpr int SystemUnlockZoo = 1040011;
constexpr int OnlineRewardUnlockCount = 0;
constexpr int LevelADSkin_GameCount = 6;
constexpr int TrySkin_GameCount = 6;

// Snakes
constexpr float ResurrectInitOrthographicSize = 2;  // The camera's size right after a revive.
constexpr float ResurrectDuration = 1.5F;           // The zoom from there back to the normal view.
constexpr float InvincibleDuration = 2;
constexpr float InvincibleAlpha = 0.3F;
constexpr float SnakeAIDeadDelayDestroy = 5;
constexpr float SnakeAIGenerateInterval = 5;
constexpr float VibrateDuration = 0.2F;

// Food
constexpr float FoodSizeMax = 0.8F;
constexpr float FoodDropExistTime = 15;
constexpr float FoodDropDisappearTime = 1;
constexpr int FoodDropCountAI = 3;  // Rivals hear of a drop only when it has more pieces than this.
constexpr float FoodAteDuration = 0.3F;

// Boosts ("props") and coins in the arena. A Min and its Max are both included.
constexpr int PropSceneInitCountMin = 10;
constexpr int PropSceneInitCountMax = 25;
constexpr int PropScenePerCountMin = 2;  // Added each spawn cycle.
constexpr int PropScenePerCountMax = 8;
constexpr int PropSceneCountMax = 40;
constexpr float PropSceneGenerateCD = 5;  // The length of that cycle.
constexpr float PropSceneExistTimeMin = 5;
constexpr float PropSceneExistTimeMax = 30;
constexpr float PropSceneDisappearTime = 1;
constexpr float PropSceneAteTime = 0.2F;
constexpr int PropVisibilityID = 4070100;
constexpr int PropMobilityID = 4070200;
constexpr int PropMagnetID = 4070300;
constexpr int PropAccelerateID = 4070400;
constexpr int PropMultiplierID = 4070500;
constexpr int PropaAtivityScoreMultiplierID = 4070600;
constexpr int PropVisibilityItemID = 2020101;
constexpr int PropMobilityItemID = 2020102;
constexpr int PropMagnetItemID = 2020103;
constexpr int PropAccelerateItemID = 2020104;
constexpr int PropMultiplierItemID = 2020105;
constexpr float PropVisibilityInitSize = 3;     // The camera's normal size.
constexpr float PropVisibilityDuration = 1.5F;  // How long the wider view takes to zoom.
constexpr int CoinPropSceneInitCountMin = 10;
constexpr int CoinPropSceneInitCountMax = 25;
constexpr int CoinPropScenePerCountMin = 3;
constexpr int CoinPropScenePerCountMax = 9;
constexpr int CoinPropSceneCountMax = 100;
constexpr float CoinPropSceneGenerateCD = 5;
constexpr float CoinPropSceneExistTimeMin = 5;
constexpr float CoinPropSceneExistTimeMax = 30;
constexpr float CoinPropSceneDisappearTime = 1;
constexpr float CoinPropSceneAteTime = 0.2F;

// The ranking mode, team matching and the league
constexpr int RankCommonID = 3;  // This and the next two are entries of a mode's LEVEL_SYSTEM list.
constexpr int RankTeamID = 4;
constexpr int RankCircleID = 10;
constexpr float RankCircleWhiteChangeTime = 10;
constexpr float RankCircleRedWaitTime = 10;
constexpr float RankCircleRedChangeTime = 10;
constexpr int ShrinkageTimes = 5;       // Steps from the safe zone's largest size to its smallest.
constexpr int SegmentUpdateCycle = 14;  // Days in a league season.
constexpr int EstimatedTimeMin = 2;
constexpr int EstimatedTimeMax = 5;
constexpr float MatchIntervalMin = 7;
constexpr float MatchIntervalMax = 12;

// Reviving and the result screen
constexpr int RespawnBaseCoin = 200;  // Each revive for coins multiplies the price by RespawnMul.
constexpr float RespawnMul = 2;
constexpr int RespawnCommonCountDown = 5;
constexpr int RespawnTeamCountDown = 3;
constexpr int ResultCoinAdMul = 4;  // The total that the video offer shows, in multiples of the match's coins.
constexpr int ZooRaceResultADSReward = 1000;  // Activity coins, before the pass multiplier.

// Hints swell, settle, stay, swell again and vanish; kill-feed rows and score texts fade.
constexpr float HintPopupZoomInDuration = 0.5F;
constexpr float HintPopupZoomInNormalDuration = 0.2F;
constexpr float HintPopupStayDuration = 2;
constexpr float HintPopupZoomOutNormalDuration = 0.2F;
constexpr float HintPopupZoomOutDuration = 0.5F;
constexpr float HintKillZoomInDuration = 0.5F;
constexpr float HintKillZoomInNormalDuration = 0.2F;
constexpr float HintKillStayDuration = 1;
constexpr float HintKillZoomOutNormalDuration = 0.2F;
constexpr float HintKillZoomOutDuration = 0.5F;
constexpr float HintKillInterval = 2;
constexpr float StruckDownFadeInDuration = 0.5F;
constexpr float StruckDownFadeOutDelay = 3;
constexpr float StruckDownFadeOutDuration = 0.5F;
constexpr float ScoreFlyTextMoveDuration = 0.3F;
constexpr float ScoreFlyTextDisappearDelay = 0.2F;
constexpr float ScoreFlyTextDisappearDuration = 0.2F;

// The Zoo Race
constexpr int ZooRaceLastNoticeSec = 180;
constexpr int ZooRaceADSAddCoint = 200;  // Activity coins for a video, before the pass multiplier.

// Offers, lotteries and the sign-in
constexpr int ScoreBouns_During = 14400;
constexpr int TrySkin_During = 6000;
constexpr int Slot_CD = 6000;
constexpr int Slot_CoinCost = 100;
constexpr int StarterChallenge_Coin = 100;
constexpr int Sginin_CycleDays = 7;
constexpr float ShopDiscountPackCD = 28800;
constexpr double ShopDiscountRefreshTimer = 28800;
constexpr double ShopPromotionRefreshTimer = 14400;
constexpr float UnlockShopDaily = 35;  // A chapter number.
constexpr double FreeEnergyTimer = 900;
constexpr int ClearanceGiftDuration = 1800;

// Names, the tutorial and tips
constexpr int NameInputLimit = 12;  // A Chinese character counts as two.
constexpr const char* NameEmptyTip = "Your name is empty";
constexpr const char* NameNonCompliantTip = "Please re-enter your name";
constexpr const char* NameDefault = "Player";
constexpr float TutorialDelayStart = 2;
constexpr const char* TutorialNameMoveJoystick = "Move joystick";
constexpr float TutorialMoveJoystickAfter = 2;
constexpr const char* TutorialNameEatMoreFood = "Eat more food";
constexpr float TutorialEatMoreFoodAfter = 3;
constexpr const char* TutorialNameSpeedUp = "Speed up";
constexpr float TutorialSpeedUpAfter = 5;
constexpr const char* TutorialNameMinimap = "Minimap";
constexpr const char* TutorialNameStartGame = "Start game";
constexpr const char* FlyingTextEmptyCoin = "No enough money";

// Rooms, hearts and chapters
constexpr int ExpItemLevel1 = 2030101;
constexpr int MapEmptyTileID = 9999;
constexpr int MapExpLevel1 = 2030101;
constexpr int PiggyBankCoinTotal = 3000;
constexpr int PiggyBankDiamondTotal = 3000;
constexpr int thirdReward = 2030102;
constexpr int RoomRewardCoinCount = 100;
constexpr int RoomRewardDiamondCount = 1;
constexpr float RewardDiamondProbability = 0.2F;
constexpr float RewardCoinProbability = 0.5F;
constexpr float RewardthirdProbability = 0.3F;
constexpr int FirstChapter = 3020001;
constexpr int FirstChestId = 3090100;
constexpr int RevertBoosterID = 2030101;
constexpr int PromptBoosterID = 2030102;
constexpr float HeartRefreshTime = 1800;
constexpr float UnlockDecorationEffectTime = 1.05F;

/// Pairs of an item id and a count.
inline const List<int> NoviceRewards{2010101, 200, 2030102, 2, 2030103, 2};
/// The unlock types of the skins that rivals wear at random: shop, video and activity skins.
inline const List<int> SnakeAISkinLst{3, 4, 5};
/// The boosts in the order in which their upgrades are shown.
inline const List<int> PropUpgrade{PropVisibilityID, PropMobilityID, PropMagnetID, PropAccelerateID, PropMultiplierID};

}  // namespace GameConsts
