/*
 * Holds the fixed words that callers pass to the analytics manager and that the providers send on,
 * grouped by the argument they fill. Each constant is a pointer to a literal and converts to the
 * string_view that the manager takes. Comparing two constants with == therefore compares
 * addresses, not letters; turn one side into a string_view first. Some groups share a text, such
 * as "coin" or "zoo", so a word has its meaning only together with its event and argument.
 */
#pragma once

// The words that reports are made of. Dashboards match them letter for letter, so odd spellings stay.

/// The product's name and the names of the events.
namespace AnalyticsConsts {
// FlurryStart sends this as the value of a parameter, not as an event name.
constexpr auto GameName = "Wigglor";
// Ends in an underscore, unlike the complete names after it, so a step can be joined on. The next
// three repeat this prefix in their own text and do not follow a change made here.
constexpr auto Newbie = "Newbie_";
constexpr auto NewbieSDKInitial = "Newbie_SDKInitial";
constexpr auto NewbieLoadingFin = "Newbie_LoadingFin";
constexpr auto NewbieLogin = "Newbie_Login";
constexpr auto RevenueAnd = "Revenue_and";
// AdjustSDK looks up its token under the event's text, here "attribution.event.app_open". Whoever
// changes a name must change its settings key as well, or the lookup finds nothing.
constexpr auto AppOpen = "app_open";
constexpr auto AppExit = "app_exit";
constexpr auto NetFailShow = "netfail_show";
constexpr auto NetFailClose = "netfail_close";
// GASDK joins the game type to this name and the next two, so "game_start" with "endless" goes out
// as "game_start_endless". A new text in GameType thus creates new event names there.
constexpr auto GameStart = "game_start";
constexpr auto GameSuccess = "game_success";
constexpr auto GameFail = "game_fail";
constexpr auto GameQuit = "game_quit";
// The part after the underscore is one run of letters, "warningshow", as in "closet_upgradeshow"
// further down. Splitting it would make a different event.
constexpr auto GameWarningShow = "game_warningshow";
constexpr auto GameWarningClick = "game_warningclick";
constexpr auto HomeShow = "home_show";
constexpr auto HomeClick = "home_click";
// GASDK adds the shop type to this name, as it does for the four shop events at the end of this
// group.
constexpr auto ShopShow = "shop_show";
constexpr auto GameLvUnlock = "gamelv_unlock";
constexpr auto SkillLvUnlock = "skilllv_unlock";
constexpr auto ItemSum = "item_sum";
constexpr auto RelifeShow = "relife_show";
// GASDK folds in the game type and drops the click type: each choice made in a team match arrives
// as "relife_click_team".
constexpr auto RelifeClick = "relife_click";
constexpr auto RelifeType = "relife_type";
constexpr auto RelifeClose = "relife_close";
constexpr auto ResultShow = "result_show";
constexpr auto ResultClick = "result_click";
constexpr auto ResultClose = "result_close";
constexpr auto LvUpgradeShow = "lvupgrade_show";
constexpr auto LvUpgradeClick = "lvupgrade_click";
constexpr auto LvUpgradeReceive = "lvupgrade_receive";
constexpr auto LvUpgradeClose = "lvupgrade_close";
// The manager has no method of its own for this name or for "luckyspin_close". Its UIPanelShowed
// and UIPanelHidden take the event name from the caller, which suits such show and close pairs.
constexpr auto LuckyspinShow = "luckyspin_show";
constexpr auto LuckyspinClick = "luckyspin_click";
constexpr auto LuckyspinSpin = "luckyspin_spin";
constexpr auto LuckyspinClose = "luckyspin_close";
constexpr auto SlotsShow = "slots_show";
constexpr auto SlotsClick = "slots_click";
constexpr auto SlotsSpin = "slots_spin";
constexpr auto SlotsClose = "slots_close";
// A separate group from "newcomer_show" and its companions below, though the names look alike.
constexpr auto NewShow = "new_show";
constexpr auto NewClick = "new_click";
constexpr auto NewClose = "new_close";
constexpr auto ScoreShow = "score_show";
constexpr auto ScoreClick = "score_click";
constexpr auto ScoreBonus = "score_bonus";
constexpr auto ScoreClose = "score_close";
constexpr auto ZooRewardShow = "zooreward_show";
constexpr auto ZooRewardClick = "zooreward_click";
constexpr auto ZooRewardClose = "zooreward_close";
constexpr auto PassShow = "pass_show";
constexpr auto PassClick = "pass_click";
constexpr auto PassBuy = "pass_buy";
constexpr auto PassClose = "pass_close";
constexpr auto SignShow = "sign_show";
constexpr auto SignClick = "sign_click";
constexpr auto SignClose = "sign_close";
constexpr auto DailyTaskShow = "dailytask_show";
constexpr auto DailyTaskClick = "dailytask_click";
constexpr auto DailyTaskReceive = "dailytask_receive";
constexpr auto DailyTaskBox = "dailytask_box";
constexpr auto DailyTaskClose = "dailytask_close";
constexpr auto FreeSkinShow = "freeskin_show";
constexpr auto FreeSkinClick = "freeskin_click";
constexpr auto FreeSkinClose = "freeskin_close";
constexpr auto AchievementShow = "achievement_show";
constexpr auto AchievementClick = "achievement_click";
constexpr auto AchievementReceive = "achievement_receive";
constexpr auto AchievementClose = "achievement_close";
constexpr auto ClosetShow = "closet_show";
constexpr auto ClosetClose = "closet_close";
constexpr auto ClosetUpgradeShow = "closet_upgradeshow";
constexpr auto ClosetUpgradeClick = "closet_upgradeclick";
constexpr auto ClosetSnakeShow = "closet_snakeshow";
constexpr auto ClosetSnakeClick = "closet_snakeclick";
constexpr auto ClosetSnakeOwn = "closet_snakeown";
constexpr auto NewComerShow = "newcomer_show";
constexpr auto NewComerClick = "newcomer_click";
constexpr auto NewComerClose = "newcomer_close";
constexpr auto GameModeShow = "gamemode_show";
constexpr auto GameModeClick = "gamemode_click";
constexpr auto GameModeClose = "gamemode_close";
// For these four GASDK folds in the placement and drops the rest, so "video_result" reads the same
// there whatever the result was. Providers that send the parameters are needed to tell results
// apart.
constexpr auto VideoShow = "video_show";
constexpr auto VideoClick = "video_click";
constexpr auto VideoClose = "video_close";
constexpr auto VideoResult = "video_result";
// In GASDK these four keep the shop type alone; order, currency and revenue do not reach its
// event.
constexpr auto ShopClick = "shop_click";
constexpr auto ShopPay = "shop_pay";
constexpr auto ShopSuccess = "shop_success";
constexpr auto ShopFail = "shop_fail";
}  // namespace AnalyticsConsts

/// The steps of the ad funnel.
namespace AdFuncName {
constexpr auto AdFuncName_AdAppLoad = "ad_app_load";
constexpr auto AdFuncName_AdPull = "ad_pull";
// From here most steps come in pairs of success and failure. The manager takes the step as an
// argument in AdInfoFunc and AdErrorFunc, whereas loading, pulling and starting a show have their
// own methods.
constexpr auto AdFuncName_AdFillSuccess = "ad_fill_suc";
constexpr auto AdFuncName_AdFillFailed = "ad_fill_fail";
constexpr auto AdFuncName_AdShowStart = "ad_show_start";
constexpr auto AdFuncName_AdShowSuccess = "ad_show_suc";
constexpr auto AdFuncName_AdShowFailed = "ad_show_fail";
constexpr auto AdFuncName_AdClicked = "ad_click";
constexpr auto AdFuncName_AdClosed = "ad_close";
constexpr auto AdFuncName_AdRewardSuccess = "ad_reward_suc";
}  // namespace AdFuncName

/// The kinds of ad.
namespace AdFormat {
// Formats start with a capital, unlike the event names, and the "v" of "video" is small here. The
// brackets in "Native(Mrec)" are part of the text.
constexpr auto AdFormat_RewardedVideo = "Rewardedvideo";
constexpr auto AdFormat_Interstitial = "Interstitial";
constexpr auto AdFormat_Native = "Native(Mrec)";
constexpr auto AdFormat_Banner = "Banner";
constexpr auto AdFormat_Splash = "Splash";
}  // namespace AdFormat

/// Where a rewarded video is offered.
namespace AdPlacementName {
// The constant says Luckspin, the text "luckyspin". Search for the text when tracing a report back
// to the code.
constexpr auto AdPlacementName_FreeLuckspinVideo = "free_luckyspin_video";
constexpr auto AdPlacementName_FreeSlotsVideo = "free_slots_video";
constexpr auto AdPlacementName_FreeNewVideo = "free_new_video";
constexpr auto AdPlacementName_FreeScoreVideo = "free_score_video";
constexpr auto AdPlacementName_FreePassVideo = "free_pass_video";
constexpr auto AdPlacementName_FreeSignVideo = "free_sign_video";
constexpr auto AdPlacementName_FreeRelifeVideo = "free_relife_video";
constexpr auto AdPlacementName_FreeCoinVideo = "free_coin_video";
constexpr auto AdPlacementName_FreeSkinVideo = "free_skin_video";
constexpr auto AdPlacementName_FreeShopSkinVideo = "free_shopskin_video";
// This constant and the next four leave out Free, yet their texts still begin with "free_".
constexpr auto AdPlacementName_SkillSpeedVideo = "free_skillspeed_video";
constexpr auto AdPlacementName_SkillVisionVideo = "free_skillvision_video";
constexpr auto AdPlacementName_Skill5xVideo = "free_skill5x_video";
constexpr auto AdPlacementName_SkillMagnetVideo = "free_skillmagnet_video";
constexpr auto AdPlacementName_SkillMobilityVideo = "free_skillmobility_video";
// Spelled "bounds" here but "bouns" in the next four texts, so a search for one spelling misses
// the others.
constexpr auto AdPlacementName_EndlessBoundsVideo = "free_endlessbounds_video";
constexpr auto AdPlacementName_TimeBounsVideo = "free_timebouns_video";
constexpr auto AdPlacementName_TeamBounsVideo = "free_teambouns_video";
constexpr auto AdPlacementName_SpeedBounsVideo = "free_speedbouns_video";
constexpr auto AdPlacementName_ZooBounsVideo = "free_zoobouns_video";
constexpr auto AdPlacementName_MapSkinVideo = "free_mapskin_video";
// The one placement that does not end in "_video"; a test for that ending would pass it over.
constexpr auto AdPlacementName_RandomProp = "free_random_prop";
}  // namespace AdPlacementName

/// The packs of the shop.
namespace GoodsName {
// The numbering starts at 2, so the digit in a constant's name is not a position counted from one.
constexpr auto GoodsName_ShopCoin2 = "coins_1300";
constexpr auto GoodsName_ShopCoin3 = "coins_4000";
constexpr auto GoodsName_ShopCoin4 = "coins_10000";
constexpr auto GoodsName_ShopCoin5 = "coins_20000";
constexpr auto GoodsName_SilverPass = "prop_silverpass";
constexpr auto GoodsName_GoldenPass = "prop_goldenpass";
constexpr auto GoodsName_StarterPack = "prop_starterpackage";
// The exclamation mark belongs to the text and has to be kept in any comparison.
constexpr auto GoodsName_RemoveAdsPermanently = "prop_removeadspermanently!";
constexpr auto GoodsName_SkinNeon = "skin_neon";
constexpr auto GoodsName_SkinBlaze = "skin_blaze";
constexpr auto GoodsName_SkinCosmo = "skin_cosmo";
}  // namespace GoodsName

/// The buttons and choices of the screens.
namespace HomeType {
constexpr auto Coin = "coin";
constexpr auto Achievement = "achievement";
constexpr auto Rank = "rank";
// Several texts in this group contain spaces. "daily task" is the button, while the events about
// it begin with "dailytask_".
constexpr auto FreeBox = "free box";
constexpr auto Slots = "slots";
constexpr auto LuckySpin = "luckyspin";
constexpr auto Sign = "sign";
constexpr auto JustForNew = "just for new";
constexpr auto Zoo = "zoo";
constexpr auto Shop = "shop";
constexpr auto Score = "score bonus";
constexpr auto DailyTask = "daily task";
constexpr auto Closet = "closet";
constexpr auto Game = "game";
constexpr auto Home = "home";
constexpr auto Retry = "retry";
constexpr auto Video = "video";
// These five texts equal those of ItemType letter for letter, but they are separate constants: a
// change to one group leaves the other as it was.
constexpr auto PropVision = "prop_vision";
constexpr auto PropMagnet = "prop_magnet";
constexpr auto PropMobility = "prop_mobility";
constexpr auto PropSpeed = "prop_speed";
constexpr auto PropScore5x = "prop_5x";
constexpr auto Get = "get";
constexpr auto Golden = "golden";
// Spelled "sliver", whereas the pass in GoodsName is "prop_silverpass"; the two do not match by
// text.
constexpr auto Sliver = "sliver";
constexpr auto Receive = "receive";
// "track" begins "tracking", and "receive" begins "received", so these words need a whole
// comparison, not one by prefix.
constexpr auto Track = "track";
constexpr auto Tracking = "tracking";
constexpr auto Later = "later";
constexpr auto Received = "received";
}  // namespace HomeType

/// The items of the inventory.
namespace ItemType {
constexpr auto Coin = "coin";
constexpr auto Diamond = "diamond";
constexpr auto PropVision = "prop_vision";
constexpr auto PropMagnet = "prop_magnet";
constexpr auto PropMobility = "prop_mobility";
constexpr auto PropSpeed = "prop_speed";
constexpr auto PropScore5x = "prop_5x";
constexpr auto PropRelife = "prop_relife";
}  // namespace ItemType

/// The match modes.
namespace GameType {
// Callers give these as the gameType of match, revive and result reports. For start, success and
// failure, and for the revive offer's show and click, they end up inside GASDK's event names.
constexpr auto Endless = "endless";
constexpr auto TimeLimited = "timelimited";
constexpr auto Team = "team";
constexpr auto Speed = "speed";
constexpr auto Ranking = "ranking";
constexpr auto Zoo = "zoo";
}  // namespace GameType

/// The boosts.
namespace SkillType {
// Boosts go without the "prop_" of the matching items: "speed" here, "prop_speed" in ItemType.
// Passing one where the other belongs compiles, since both are plain text.
constexpr auto Speed = "speed";
constexpr auto Score5x = "5x";
constexpr auto Vision = "vision";
constexpr auto Magnet = "magnet";
constexpr auto Mobility = "mobility";
}  // namespace SkillType

/// The bonuses that a match can start with.
namespace GameModeBounds {
// Having no bonus is a word of its own, so a report can carry "none" instead of an empty value.
constexpr auto None = "none";
constexpr auto Bigger = "start_bigger";
constexpr auto MoreTime = "more_time";
// The third text for vision, besides "vision" in SkillType and "prop_vision" in ItemType.
constexpr auto Vision = "better_vision";
}  // namespace GameModeBounds
