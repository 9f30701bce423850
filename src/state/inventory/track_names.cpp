/*
 * Turns table ids into the names that analytics reports use. The four maps translate fixed ids
 * directly, while the functions build a name from a table row: a prefix for the kind of goods,
 * then the row's NAME as Plain leaves it. IAP2PackageName and SKIN2Name answer an id without a row
 * with a placeholder from Unknown, so a report can still be sent.
 */
#include "state/inventory/track_names.h"

#include "data/item_tables.h"
#include "data/snake_tables.h"
#include "engine/core/number_text.h"
#include "framework/game_consts.h"
#include "services/analytics/vocabulary.h"

namespace {

/// A row's NAME, trimmed and in lower case.
std::string Plain(const std::string& name) {
  // The copy is needed because the letters are changed in place. Only A to Z are lowered, so
  // digits, inner spaces and bytes outside ASCII stay as they are.
  std::string plain(Trimmed(name));
  for (char& letter : plain) {
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  }
  return plain;
}

// The id 7 gives "unknow_7". The spelling is part of the reported name.
std::string Unknown(int id) { return "unknow_" + ToText(id); }

}  // namespace

const GameConsts2TrackConsts::Names GameConsts2TrackConsts::GameModeID2Track{
    {GameConsts::GameModeInfinityID, GameType::Endless}, {GameConsts::GameModeTimeID, GameType::TimeLimited},
    {GameConsts::GameModeTeamID, GameType::Team},        {GameConsts::GameModeSpeedID, GameType::Speed},
    {GameConsts::GameModeRankingID, GameType::Ranking},  {GameConsts::GameModeActivityID, GameType::Zoo},
};

const GameConsts2TrackConsts::Names GameConsts2TrackConsts::GameItem2Track{
    {GameConsts::Coin, ItemType::Coin},
    {GameConsts::PropVisibilityItemID, ItemType::PropVision},
    {GameConsts::PropMobilityItemID, ItemType::PropMobility},
    {GameConsts::PropMagnetItemID, ItemType::PropMagnet},
    {GameConsts::PropAccelerateItemID, ItemType::PropSpeed},
    {GameConsts::PropMultiplierItemID, ItemType::PropScore5x},
    {GameConsts::RespawnCardID, ItemType::PropRelife},
};

const GameConsts2TrackConsts::Names GameConsts2TrackConsts::GameSkill2Track{
    {GameConsts::PropVisibilityID, SkillType::Vision},  {GameConsts::PropMobilityID, SkillType::Mobility},
    {GameConsts::PropMagnetID, SkillType::Magnet},      {GameConsts::PropAccelerateID, SkillType::Speed},
    {GameConsts::PropMultiplierID, SkillType::Score5x},
};

const GameConsts2TrackConsts::Names GameConsts2TrackConsts::GameSkill2Adpalcemenet{
    {GameConsts::PropVisibilityID, AdPlacementName::AdPlacementName_SkillVisionVideo},
    {GameConsts::PropMobilityID, AdPlacementName::AdPlacementName_SkillMobilityVideo},
    {GameConsts::PropMagnetID, AdPlacementName::AdPlacementName_SkillMagnetVideo},
    {GameConsts::PropAccelerateID, AdPlacementName::AdPlacementName_SkillSpeedVideo},
    {GameConsts::PropMultiplierID, AdPlacementName::AdPlacementName_Skill5xVideo},
};

std::string GameConsts2TrackConsts::Item2Name(int itemID) {
  // The map goes first, so the coin and the listed props keep their fixed names and never get one
  // built from NAME.
  if (const std::string* name = GameItem2Track.Find(itemID)) return *name;
  return "prop_" + Plain(DICT_ITEMS::Para()[itemID].NAME);
}

std::string GameConsts2TrackConsts::IAP2PackageName(int iapID) {
  const IAP_DATA* pack = DICT_IAP::Para().Find(iapID);
  if (!pack) return Unknown(iapID);
  // Coin packs are told apart by amount: a second value of 500 in REWARD_ITEMS gives "coins_500".
  // The raw NAME is compared, so "Coin" would not match and would get a prefix below.
  if (pack->NAME == "coin") return "coins_" + ToText(pack->REWARD_ITEMS[1]);
  // A pack counts as a skin when its DISCOUNT_PACK is the id of a SNAKE row, and as a prop
  // otherwise.
  return (DICT_SNAKE::Para().Contains(pack->DISCOUNT_PACK) ? "skin_" : "prop_") + Plain(pack->NAME);
}

std::string GameConsts2TrackConsts::SKIN2Name(int skinID) {
  const SNAKE_DATA* skin = DICT_SNAKE::Para().Find(skinID);
  return skin ? "skin_" + Plain(skin->NAME) : Unknown(skinID);
}
