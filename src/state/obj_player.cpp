/*
 * Builds the player record out of its modules and starts them. The constructor only creates them,
 * so that a record that fails to load can be dropped without leaving listeners behind; Init then
 * starts them in a fixed order and applies the saved purchase of ad removal. RemoveAd records that
 * purchase and puts it into effect at once.
 */
#include "state/obj_player.h"

#include "framework/events/events.h"
#include "framework/text/time_helper.h"
#include "services/ads/advertisement_manager.h"
#include "state/all_modules.h"

// Every module is made here, which is why none is null. The exit time starts as now, since 0 would
// read as an exit in 1970.
ObjPlayer::ObjPlayer()
    : exitTimeStamp(TL::TimeHelper::GetTimeStamp()),
      information(std::make_unique<ObjPlayerInformation>()),
      bag(std::make_unique<ObjBag>()),
      levels(std::make_unique<ObjLevels>()),
      house(std::make_unique<ObjHouse>()),
      tutorial(std::make_unique<ObjTutorial>()),
      shop(std::make_unique<ObjShop>()),
      rank(std::make_unique<ObjRank>()),
      tile(std::make_unique<ObjTile>()),
      dailyWatchAD(std::make_unique<ObjDailyWatchAD>()),
      rankingChart(std::make_unique<ObjRankingChart>()),
      propUpgrade(std::make_unique<ObjPropUpgrade>()),
      achievement(std::make_unique<ObjAchievement>()),
      zooRace(std::make_unique<ObjActivityZooRace>()),
      interstital(std::make_unique<ObjInterstitialAD>()),
      onlineReward(std::make_unique<ObjOnlineReward>()),
      newcomerPackage(std::make_unique<ObjNewcomerPackage>()),
      luckySpin(std::make_unique<ObjLuckyBase>()),
      adSkin(std::make_unique<ObjTryADSkin>()),
      levelADSkin(std::make_unique<ObjLevelADSkin>()),
      scoreBouns(std::make_unique<ObjScoreBouns>()),
      sign(std::make_unique<ObjSign>()),
      slot(std::make_unique<ObjSlot>()),
      startChallenge(std::make_unique<ObjStartChallenge>()),
      unlock(std::make_unique<ObjSystemUnlock>()) {}

// Defined here because the header only declares the module types, and `unique_ptr` needs the
// complete types to delete them.
ObjPlayer::~ObjPlayer() = default;

void ObjPlayer::Init() {
  // This is also the order of the listeners: features unlock before any other module hears of the return home.
  unlock->Init();
  bag->Init();
  information->Init();
  levels->Init();
  house->Init();
  shop->Init();
  rank->Init();
  tile->Init();
  dailyWatchAD->Init();
  propUpgrade->Init();
  achievement->Init();
  zooRace->Init();
  levelADSkin->Init();
  scoreBouns->Init();
  sign->Init();
  // The advertisement manager is told again at each start, from the saved flag, before the
  // interstitial module begins.
  AdvertisementManager::SetInterstitialActive(!isRemoveAd);
  interstital->Init();
  onlineReward->Init();
  newcomerPackage->Init();
  luckySpin->Init();
  adSkin->Init();
  slot->Init();
  startChallenge->Init();

  if (isRemoveAd) interstital->TriggerBuyNoInterstital();
  // Comes after the modules' Init calls, so that listeners they registered are already in place.
  unlock->BrocastAllUnlockSystem();

  // A save written during a match does not resume it.
  isGaming = false;
  // The saved mode is dropped too, so each launch begins with Infinity.
  gameMode = GameMode::Infinity;
}

void ObjPlayer::RemoveAd() {
  isRemoveAd = true;
  // Set before the event, so that a shop view refreshed by it already finds the pack bought.
  shop->m_isBuyBigPack = true;
  Raise(EEventType::Logic_UIShop_Refresh);
  AdvertisementManager::SetInterstitialActive(false);
}
