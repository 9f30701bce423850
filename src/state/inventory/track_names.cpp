#include "state/inventory/track_names.h"

#include "data/item_tables.h"
#include "data/snake_tables.h"
#include "engine/core/number_text.h"
#include "framework/game_consts.h"

namespace {

/// A row's NAME, trimmed and in lower case.
std::string Plain(const std::string& name) {
  std::string plain(Trimmed(name));
  for (char& letter : plain) {
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  }
  return plain;
}

std::string Unknown(int id) { return "unknow_" + ToText(id); }

}  // namespace

const GameConsts2TrackConsts::Names GameConsts2TrackConsts::GameModeID2Track{
    {GameConsts::GameModeInfinityID, "endless"}, {GameConsts::GameModeTimeID, "timelimited"},
    {GameConsts::GameModeTeamID, "team"},        {GameConsts::GameModeSpeedID, "speed"},
    {GameConsts::GameModeRankingID, "ranking"},  {GameConsts::GameModeActivityID, "zoo"},
};

const GameConsts2TrackConsts::Names GameConsts2TrackConsts::GameItem2Track{
    {GameConsts::Coin, "coin"},
    {GameConsts::PropVisibilityItemID, "prop_vision"},
    {GameConsts::PropMobilityItemID, "prop_mobility"},
    {GameConsts::PropMagnetItemID, "prop_magnet"},
    {GameConsts::PropAccelerateItemID, "prop_speed"},
    {GameConsts::PropMultiplierItemID, "prop_5x"},
    {GameConsts::RespawnCardID, "prop_relife"},
};

const GameConsts2TrackConsts::Names GameConsts2TrackConsts::GameSkill2Track{
    {GameConsts::PropVisibilityID, "vision"}, {GameConsts::PropMobilityID, "mobility"},
    {GameConsts::PropMagnetID, "magnet"},     {GameConsts::PropAccelerateID, "speed"},
    {GameConsts::PropMultiplierID, "5x"},
};

const GameConsts2TrackConsts::Names GameConsts2TrackConsts::GameSkill2Adpalcemenet{
    {GameConsts::PropVisibilityID, "free_skillvision_video"}, {GameConsts::PropMobilityID, "free_skillmobility_video"},
    {GameConsts::PropMagnetID, "free_skillmagnet_video"},     {GameConsts::PropAccelerateID, "free_skillspeed_video"},
    {GameConsts::PropMultiplierID, "free_skill5x_video"},
};

std::string GameConsts2TrackConsts::Item2Name(int itemID) {
  if (const std::string* name = GameItem2Track.Find(itemID)) return *name;
  return "prop_" + Plain(DICT_ITEMS::Para()[itemID].NAME);
}

std::string GameConsts2TrackConsts::IAP2PackageName(int iapID) {
  const IAP_DATA* pack = DICT_IAP::Para().Find(iapID);
  if (!pack) return Unknown(iapID);
  if (pack->NAME == "coin") return "coins_" + ToText(pack->REWARD_ITEMS[1]);
  return (DICT_SNAKE::Para().Contains(pack->DISCOUNT_PACK) ? "skin_" : "prop_") + Plain(pack->NAME);
}

std::string GameConsts2TrackConsts::SKIN2Name(int skinID) {
  const SNAKE_DATA* skin = DICT_SNAKE::Para().Find(skinID);
  return skin ? "skin_" + Plain(skin->NAME) : Unknown(skinID);
}
