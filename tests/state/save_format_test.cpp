/*
 * Guards the text format of the save by a round trip: kSave is read into an ObjPlayer, written out
 * again and compared with itself, character by character. Because the comparison is exact, it
 * covers names, order, number formats, nulls and references all at once. SameText does the
 * comparing and turns a difference into a short excerpt, which points to the member that changed.
 */
#include <algorithm>
#include <string>

#include "framework/save/save_json.h"
#include "state/state_test.h"

namespace {

/// A save with every member of every saved class, its lists cut short. Players' files look like this, so members may
/// be added here but never renamed, moved or dropped. The times carry no offset, which makes it hold in any time zone.
constexpr std::string_view kSave = R"json({
"exitTimeStamp":1799056800,"isFirstOpen":true,"isRemoveAd":false,"isVibrate":true,
"audioSetting":{"totalVolume":1.0,"backgroundVolume":0.5,"effectVolume":1.0,"isMute":false,"isBackgroundMute":false,
"isEffectMute":false},
"information":{"m_currentAvatarIndex":1,"m_nickName":"Player"},
"bag":{"items":[{"itemID":2010101,"count":100.0,"itemState":"UnLock"}],"storageItems":[],"rewardItems":[],
"storageLevel":0,"storageCapacity":0,"lastPlayTime":"0001-01-01T00:00:00.0000000",
"FreeEnergyDeadline":"0001-01-01T00:00:00.0000000","nextRecordedTime":"2027-01-04T10:00:00.0000000"},
"levels":{},
"house":{"lvl":1,"exp":0.0,"totalExp":0.0,"rooms":[{"id":5010100,"state":"Unlock","decorations":[{"id":5010101,
"roomId":5010100,"state":"Unlockable","currentAnimIndex":-1}],"isUnlockedBox":false,"$id":"0"}],
"currentRoom":{"$ref":"0"}},
"tutorial":{"isFirstGame":true,"isFirstFullMap":true,"isFirstSixStar":true,"isFirstRewardExp":true,
"isFirstRewardEnergy":true,"isFirstEnterNewArea":true,"isFirstFreeBoxReplenishment":true,
"isFirstSevenLevelBoxClickFinished":true,"isFirstGetFreeEnergy":true,"isFirstGetAccelerator":true,
"isFirstClickCoin":true,"isFirstEnergyBox":true,"isFirstLucky":true,"isFirstDailyTasks":true,
"isFirstm_isFirstDailyReward":true,"isFirstAchiecement":true,"isFirstPiggyBank":true,"isFirstProduct":true,
"isFirstPharaohTreasure":true,"isFirstManorPass":true,"isFirstUniversalCard":true},
"shop":{"shopSnakeSkin":{"shopSnakeSkinItems":[{"m_tableId":4020101,"m_isUse":true,"m_isBuy":true,
"m_watchAdTime":"0001-01-01T00:00:00.0000000","m_canUseAd":false,"m_needAdCount":0}],"mapItemDict":[{"Key":1,
"Value":{"ItemType":1,"ItemWatchCount":0}}],"selectMapItemID":1},"shopCoin":null,
"shopDiamond":{"shopItems":[{"tableId":7020101,"shopType":"Diamond","buyCount":0}]},"shopDiscount":null,
"shopDaily":{"shopItems":[],"lastRefreshTime":"0001-01-01T00:00:00.0000000","currentItem":null},"shopEnergy":null,
"shopPromotion":null,"shopSpecialofferPack":{"items":[{"tableId":70201,"shopType":"SpecialofferPack","buyCount":0}]},
"shopClearanceGift":null,"shopRandomGift":null,"shopWeekGift":null,"shopMonthGift":null,"shopPharaohTreasure":null,
"m_dailyPackRefreshTime":"2027-01-04T10:00:00.0000000","m_isDailyPackFree":true,"m_isBuyBigPack":false},
"rank":{"items":[{"m_id":1,"m_score":746,"m_name":"Rocket","m_raiseTime":[0.8,2.2],"m_raise":[26,77]},{"m_id":-1,
"m_score":0,"m_name":"Player","m_raiseTime":null,"m_raise":null,"$id":"1"}],"player":{"$ref":"1"},"myType":"Green",
"myTeamScore":0},
"tile":{"m_currentChapter":3020001,"m_chestProgress":0,"m_chestProgressMax":5,"currentTileCapacity":7,
"isCanUnlockTileCapacity":false,"m_currentChestId":-1,"m_ADCount":0,"m_isShow":false,"m_isBuyNoviceRewards":false,
"m_noviceChapterIndexs":[],"gameTimes":1,"isFreeADAndBuy":false,"currentBgIndex":0},
"dailyWatchAD":{"lastShowTime":"2027-01-04T10:00:00.0000000","lastResetTime":"0001-01-01T00:00:00.0000000",
"m_ADIndexs":[],"m_isShow":false,"m_ADCount":0,"m_ADNeedCount":3,"m_showInterval":1800,"rewards":[{"Key":2010101,
"Value":300.0}]},
"rankingChart":{"items":[{"m_id":1,"m_score":2454,"m_name":"Pudding","m_highestKill":39,"m_level":51,
"m_snakeId":4020621},{"m_id":-1,"m_score":40,"m_name":"Player","m_highestKill":0,"m_level":3,"m_snakeId":4020501,
"$id":"2"}],"currentDanItems":[{"$ref":"2"}],"player":{"$ref":"2"},
"lateScoreIncreaseTime":"2027-01-04T10:00:00.0000000","SegmentUpdateTime":"2027-01-04T10:00:00.0000000",
"m_playerCostScore":0,"m_gainedRankReward":[]},
"propUpgrade":{"items":[{"tableId":4070100,"currentLevelId":4080101}]},
"achievement":{"m_achievementItems":[{"m_typeID":1,"m_firstID":6080101,"m_levelID":6080101}],
"m_achievementDict":{"None":0,"GetCoin":0,"CostCoin":0,"WatchAd":0,"UpgradeProp":0,"GetSkin":0,"AliveTime":0,
"AteFood":0,"LoginDay":1,"FinishAchievement":0,"Kill":0,"HighestScore":0,"GetScore":0,"OnlineTime":0},
"m_loginTime":"2027-01-04T10:00:00.0000000","m_quitTime":"0001-01-01T00:00:00.0000000",
"m_loginTimeDaily":"2027-01-04T10:00:00.0000000","m_longestAliveTime":0,"m_longestAliveTimeRank":0,"m_gameCount":0,
"m_exp":0,"m_level":1,"m_maxLv":60,"m_adsCount":0},
"zooRace":{"startTime":"9999-12-31T23:59:59.9999999","endTime":"0001-01-01T00:00:00.0000000",
"lastStartDate":"0001-01-01T00:00:00.0000000","noticeTime":"9999-12-31T23:59:59.9999999",
"activityTimer":{"m_startTime":"0001-01-01T00:00:00.0000000","m_endTime":"0001-01-01T00:00:00.0000000",
"m_remainder":0.0,"m_during":0.0,"m_ID":""},"claimedChest":[2,1],"opened":false,"silverPassport":false,
"goldenPassport":false,"maxScore":4000,"isStarted":false},
"interstital":{"m_status":"CD","m_isEnable":true,"m_gameCount":0},
"onlineReward":{"m_rewardID":8070101,"m_unlocked":true,"boxAvailable":false,"remainder":59.0,
"m_lastStartTime":"2027-01-04T10:00:00.0000000"},
"newcomerPackage":{"giftPackDuration":259200.0,"giftPackActive":true,
"giftTimer":{"m_startTime":"2027-01-04T10:00:00.0000000","m_endTime":"2027-01-07T10:00:00.0000000",
"m_remainder":259199.0,"m_during":259200.0,"m_ID":"NewcomerPackage"},"giftID":7060101,"giftUsed":false,
"firstOpened":false},
"luckySpin":{"luckySpinUnlocked":false,"isGetFree":false,"lastRefreshTimeFree":"0001-01-01T00:00:00.0000000",
"luckyCurrentDate":"0001-01-01T00:00:00.0000000","luckyCurrentDateTimes":0,
"m_freeNextTime":"9999-12-31T23:59:59.9999999","m_ADNextTime":"9999-12-31T23:59:59.9999999","m_freeRemainder":0.0,
"m_ADRemainder":0.0,"m_freeActive":false,"m_ADActive":false,"OneActive":false,"m_UILuckyItemIDList":[],
"m_luckyItemRewardDict":[{"Key":1,"Value":[[4020601,1]]}],"m_luckyItemRateDict":[{"Key":1,"Value":[0.01,0.02]}],
"m_luckyCDDict":[{"Key":1,"Value":7200}],"m_luckyItemDescriptionDict":{},"m_luckyItemReplaceDict":[{"Key":1,
"Value":[[2010101,1000]]}],"m_luckyRewardInfoDict":[{"Key":1,"Value":[{"Description":"Skin","Rate":0.01}]}],
"m_luckyRewardInfoReplaceDict":[{"Key":1,"Value":[{"Description":"Coins x1000","Rate":0.01}]}],"freeTimes":0,
"ADTimes":0},
"adSkin":{"isShowed":false},
"levelADSkin":{"nextID":8010101,"LastID":0,"playerScore":0.0,"watchADCount":0,"playerLastScore":0.0},
"scoreBouns":{"level":0,"activityTime":{"m_startTime":"0001-01-01T00:00:00.0000000",
"m_endTime":"0001-01-01T00:00:00.0000000","m_remainder":0.0,"m_during":0.0,"m_ID":""},"levelIdx":null},
"sign":{"unlocked":false,"unlockedTips":false,"m_day":0,"objSignDays":[{"id":8040101,"dayIdx":1,"randomReward":0,
"state":"NotObtained"}],"nextClaimTime":"2027-01-05T00:00:00.0000000","isShowThisTime":false},
"slot":{"nextFreeTime":"0001-01-01T00:00:00.0000000","randomRewards":[{"ID":8053001,"NAME":"Three sevens",
"DESCRIPTION":null,"CHANCE":0.005,"COMMENT":null}],"maxProb":1.0,"isFirst":true},
"startChallenge":{"watchCount":0,"maxCount":0,"endCount":20,"watchADSCount":[{"Key":8030101,"Value":1}],
"receivedId":[],"unlockedTips":false},
"unlock":{"unlockedSystem":[1040005,1040002]},
"isGaming":false,"gameMode":"Ranking"
})json";

/// On a difference, where the written text first parts from the expected one, with a little of each around it: the
/// whole of both, some 7 KB apiece, would hide it.
testing::AssertionResult SameText(const char* expectedName, const char* writtenName, std::string_view expected,
                                  std::string_view written) {
  // Past this line the texts are known to differ, so the search below finds either a differing
  // character or the end of the shorter text.
  if (written == expected) return testing::AssertionSuccess();
  // More is shown before the difference than after it, because the text before it is the same in
  // both and names the member and the object in which they part.
  constexpr size_t kBefore = 80;
  constexpr size_t kAfter = 40;
  // The ranges form knows the end of both texts and stops at the shorter one, so a written text
  // that merely breaks off is handled too: the offset is then its length. For abc and abd the
  // offset is 2. Since both texts agree up to that point, an offset taken in the expected text is
  // valid in the written one as well.
  const size_t at = static_cast<size_t>(std::ranges::mismatch(expected, written).in1 - expected.begin());
  // The offset is unsigned, so at 30 a plain subtraction of 80 would wrap around to a huge number.
  // The excerpt then starts at 0, while for an offset of 100 it starts at 20.
  const size_t from = at > kBefore ? at - kBefore : 0;
  // The start never lies beyond the end of either text, which substr would answer with an
  // exception, and a length that reaches past the end is cut. With an offset of 100 the excerpt
  // covers 120 characters, from 20 to 139.
  const auto around = [&](std::string_view text) { return text.substr(from, at - from + kAfter); };
  // The labels are padded to the same width and the last line begins with as many spaces, so the
  // caret stands under the first character that differs. For an offset of 100 it follows 80 more
  // spaces. This works because the compared text holds no line breaks.
  return testing::AssertionFailure() << writtenName << " parts from " << expectedName << " at offset " << at << " of "
                                     << expected.size() << ":\n  expected " << around(expected) << "\n  written  "
                                     << around(written) << "\n           " << std::string(at - from, ' ') << "^";
}

using SaveFormatTest = StateTest;

// A member that is renamed, moved or dropped in its class makes the written text part from kSave
// at that place. So does a member that is new in a class and not yet in kSave, which then has to
// be added there, at the place where it is written.
TEST_F(SaveFormatTest, EveryMemberKeepsItsNameItsPlaceAndItsForm) {
  Launch();
  // The constant is a view of fixed text, so a copy is needed before anything can be erased from
  // it.
  std::string json(kSave);
  // The line breaks in kSave are there for the reader, and the record is written on one line.
  // Nothing but the breaks is removed, since names such as Three sevens contain spaces. Indenting
  // the lines of kSave would therefore leave extra spaces and fail the test.
  std::erase(json, '\n');

  // A separate record takes in the text, so nothing that the launch put into its own record
  // reaches the comparison.
  ObjPlayer record;
  // Reading has to join each $ref to the object with that $id. If the player became a copy, it
  // would be written in full a second time. The ids count up through the whole text: 0 is the
  // room, 1 the player of the match and 2 the player of the league, so a new shared object placed
  // earlier would shift those after it.
  ReadJson(record, json);

  // The macro passes the source text of both arguments as the names, so a failure says that
  // WriteJson(record) parts from json. Values such as 0.5, 4000 and 59.0 must come back unchanged,
  // and fractions such as 0.005 must be written with the same digits. The Ranking mode also stays,
  // because reading alone does not reset it as a launch does.
  EXPECT_PRED_FORMAT2(SameText, json, WriteJson(record));
}

}  // namespace
