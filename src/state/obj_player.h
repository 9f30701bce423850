#pragma once

#include <cstdint>
#include <memory>

#include "framework/audio/audio_setting.h"
#include "framework/save/game_saver.h"
#include "state/game_mode.h"
#include "state/obj_base.h"

struct ObjAchievement;
struct ObjActivityZooRace;
struct ObjBag;
struct ObjDailyWatchAD;
struct ObjHouse;
struct ObjInterstitialAD;
struct ObjLevelADSkin;
struct ObjLevels;
struct ObjLuckyBase;
struct ObjNewcomerPackage;
struct ObjOnlineReward;
struct ObjPlayerInformation;
struct ObjPropUpgrade;
struct ObjRank;
struct ObjRankingChart;
struct ObjScoreBouns;
struct ObjShop;
struct ObjSign;
struct ObjSlot;
struct ObjStartChallenge;
struct ObjSystemUnlock;
struct ObjTile;
struct ObjTryADSkin;
struct ObjTutorial;

/// All that the game keeps between launches: `GameSaver::Record().bag->Item(id)`. No module is ever null.
/// The names and the order in every `Fields` are the save format, misspelt and unused ones included.
class ObjPlayer : public ObjBase {
 public:
  /// A new player's record.
  ObjPlayer();
  ~ObjPlayer() override;

  /// Brings the modules in line with the tables and starts them. The save store calls it once, after loading.
  void Init();
  /// Switches interstitials off for good.
  void RemoveAd();

  int64_t exitTimeStamp = 0;  // Unix seconds
  bool isFirstOpen = true;
  bool isRemoveAd = false;
  bool isVibrate = true;
  AudioSetting audioSetting;
  std::unique_ptr<ObjPlayerInformation> information;
  std::unique_ptr<ObjBag> bag;
  std::unique_ptr<ObjLevels> levels;
  std::unique_ptr<ObjHouse> house;
  std::unique_ptr<ObjTutorial> tutorial;
  std::unique_ptr<ObjShop> shop;
  std::unique_ptr<ObjRank> rank;
  std::unique_ptr<ObjTile> tile;
  std::unique_ptr<ObjDailyWatchAD> dailyWatchAD;
  std::unique_ptr<ObjRankingChart> rankingChart;
  std::unique_ptr<ObjPropUpgrade> propUpgrade;
  std::unique_ptr<ObjAchievement> achievement;
  std::unique_ptr<ObjActivityZooRace> zooRace;
  std::unique_ptr<ObjInterstitialAD> interstital;
  std::unique_ptr<ObjOnlineReward> onlineReward;
  std::unique_ptr<ObjNewcomerPackage> newcomerPackage;
  std::unique_ptr<ObjLuckyBase> luckySpin;
  std::unique_ptr<ObjTryADSkin> adSkin;
  std::unique_ptr<ObjLevelADSkin> levelADSkin;
  std::unique_ptr<ObjScoreBouns> scoreBouns;
  std::unique_ptr<ObjSign> sign;
  std::unique_ptr<ObjSlot> slot;
  std::unique_ptr<ObjStartChallenge> startChallenge;
  std::unique_ptr<ObjSystemUnlock> unlock;
  bool isGaming = false;
  GameMode gameMode = GameMode::Infinity;  // the one last picked on the hub

  void Fields(auto& field) {
    field("exitTimeStamp", exitTimeStamp);
    field("isFirstOpen", isFirstOpen);
    field("isRemoveAd", isRemoveAd);
    field("isVibrate", isVibrate);
    field("audioSetting", audioSetting);
    field("information", information);
    field("bag", bag);
    field("levels", levels);
    field("house", house);
    field("tutorial", tutorial);
    field("shop", shop);
    field("rank", rank);
    field("tile", tile);
    field("dailyWatchAD", dailyWatchAD);
    field("rankingChart", rankingChart);
    field("propUpgrade", propUpgrade);
    field("achievement", achievement);
    field("zooRace", zooRace);
    field("interstital", interstital);
    field("onlineReward", onlineReward);
    field("newcomerPackage", newcomerPackage);
    field("luckySpin", luckySpin);
    field("adSkin", adSkin);
    field("levelADSkin", levelADSkin);
    field("scoreBouns", scoreBouns);
    field("sign", sign);
    field("slot", slot);
    field("startChallenge", startChallenge);
    field("unlock", unlock);
    field("isGaming", isGaming);
    field("gameMode", gameMode);
  }
};
