#pragma once

#include <optional>
#include <string_view>

#include "data/plain_records.h"
#include "data/table.h"

/// How a skin is come by. Only `Init` and `Shop` skins are in the closet from the start.
enum class SnakeUnlockType { Lock, Init, Team, Shop, ADS, Activity };

/// The closet's ways to pay for a skin.
enum class ShopSnakeSkinBuyType { None, Free, Ad, Coin, Diamond, IAP };

/// A skin: how it looks, how it moves and what it costs.
struct SNAKE_DATA {
  static constexpr std::string_view kTable = "SNAKE";

  int ID = 0;
  std::string NAME;
  std::string DESCRIPTION;
  int UNLOCK_TYPE = 0;  // a SnakeUnlockType
  float SPEED = 0;      // body intervals a second
  float SPEED_UP = 0;
  float TURN_SPEED = 0;  // degrees a physics step
  int INIT_LENGTH = 0;
  float INIT_FOOD_RANGE = 0;  // the mouth's radius
  int SHOP_LENGTH = 0;
  List<int> SNAKE_HEAD;     // [SNAKEBODY row]
  float BODY_INTERVAL = 0;  // world units between segments
  List<int> SNAKE_BODY;     // SNAKEBODY rows, used in turn
  List<int> SNAKE_TAIL;     // [SNAKEBODY row, or 0 for no tail]
  int INIT_EMO = 0;
  float FOLLOWING_RANGE = 0;  // rivals farther off than this head for the player
  float FOOD_RANGE = 0;       // how far food is seen
  List<int> BUY_TYPE;         // ShopSnakeSkinBuyType values
  int WATCH_ADS_COUNT = 0;    // videos for one rental
  float ADS_TIME = 0;         // seconds a rental lasts
  int PRICE_COIN = 0;
  int IAP_ID = 0;
  std::string COMMENT;

  void Columns(auto& column) {
    column(1, "ID", ID);
    column(2, "NAME", NAME);
    column(3, "DESCRIPTION", DESCRIPTION);
    column(4, "UNLOCK_TYPE", UNLOCK_TYPE);
    column(5, "SPEED", SPEED);
    column(6, "SPEED_UP", SPEED_UP);
    column(7, "TURN_SPEED", TURN_SPEED);
    column(8, "INIT_LENGTH", INIT_LENGTH);
    column(9, "INIT_FOOD_RANGE", INIT_FOOD_RANGE);
    column(10, "SHOP_LENGTH", SHOP_LENGTH);
    column(11, "SNAKE_HEAD", SNAKE_HEAD);
    column(12, "BODY_INTERVAL", BODY_INTERVAL);
    column(13, "SNAKE_BODY", SNAKE_BODY);
    column(14, "SNAKE_TAIL", SNAKE_TAIL);
    column(15, "INIT_EMO", INIT_EMO);
    column(16, "FOLLOWING_RANGE", FOLLOWING_RANGE);
    column(17, "FOOD_RANGE", FOOD_RANGE);
    column(18, "BUY_TYPE", BUY_TYPE);
    column(19, "WATCH_ADS_COUNT", WATCH_ADS_COUNT);
    column(20, "ADS_TIME", ADS_TIME);
    column(21, "PRICE_COIN", PRICE_COIN);
    column(22, "IAP_ID", IAP_ID);
    column(23, "COMMENT", COMMENT);
  }
};
using DICT_SNAKE = TableHolder<SNAKE_DATA>;

/// How the computer snakes of a mode behave.
struct SNAKE_AI_DATA {
  static constexpr std::string_view kTable = "SNAKE_AI";

  int ID = 0;
  std::string NAME;
  std::string DESCRIPTION;
  float SPEED = 0;  // body intervals a second
  float SPEED_UP = 0;
  float TURN_SPEED = 0;  // degrees a physics step
  int INIT_EMO = 0;
  int SNAKE_SKIN = 0;        // 3 draws a random skin at each spawn
  List<int> AVOID_CHANCE;    // the weights of AVOID_COUNT
  List<int> AVOID_COUNT;     // dodges in one life
  List<int> SPEED_TIME;      // [min, max) seconds between bursts
  List<int> SPEEDUP_TIME;    // [min, max) seconds of a burst
  List<float> TURN_ANGLE;    // degrees; one is drawn for a random turn
  List<int> WALK_TIME;       // [min, max) seconds straight ahead
  float DEADFOOD_RANGE = 0;  // how far a dead snake's food attracts
  float GODIE_TIME = 0;      // seconds of a charge at the player
  List<int> TYPE_CHANCE;     // weights: find food, go straight, turn, charge
  std::string COMMENT;

  void Columns(auto& column) {
    column(1, "ID", ID);
    column(2, "NAME", NAME);
    column(3, "DESCRIPTION", DESCRIPTION);
    column(4, "SPEED", SPEED);
    column(5, "SPEED_UP", SPEED_UP);
    column(6, "TURN_SPEED", TURN_SPEED);
    column(7, "INIT_EMO", INIT_EMO);
    column(8, "SNAKE_SKIN", SNAKE_SKIN);
    column(9, "AVOID_CHANCE", AVOID_CHANCE);
    column(10, "AVOID_COUNT", AVOID_COUNT);
    column(11, "SPEED_TIME", SPEED_TIME);
    column(12, "SPEEDUP_TIME", SPEEDUP_TIME);
    column(13, "TURN_ANGLE", TURN_ANGLE);
    column(14, "WALK_TIME", WALK_TIME);
    column(15, "DEADFOOD_RANGE", DEADFOOD_RANGE);
    column(16, "GODIE_TIME", GODIE_TIME);
    column(17, "TYPE_CHANCE", TYPE_CHANCE);
    column(18, "COMMENT", COMMENT);
  }
};
using DICT_SNAKE_AI = TableHolder<SNAKE_AI_DATA>;

/// The look of a head, a body segment or a tail.
struct SNAKEBODY_DATA {
  static constexpr std::string_view kTable = "SNAKEBODY";

  int ID = 0;
  std::string NAME;
  std::string DESCRIPTION;
  std::string ATLAS;
  std::string ICON;
  int BODY_TYPE = 0;
  float SHOW_MUL = 0;       // sprite scale
  List<float> UI_SKEW;      // [x, y] offset in previews
  List<float> PREFAB_SKEW;  // [x, y] offset in the arena
  std::string COMMENT;

  void Columns(auto& column) {
    column(1, "ID", ID);
    column(2, "NAME", NAME);
    column(3, "DESCRIPTION", DESCRIPTION);
    column(4, "ATLAS", ATLAS);
    column(5, "ICON", ICON);
    column(6, "BODY_TYPE", BODY_TYPE);
    column(7, "SHOW_MUL", SHOW_MUL);
    column(8, "UI_SKEW", UI_SKEW);
    column(9, "PREFAB_SKEW", PREFAB_SKEW);
    column(10, "COMMENT", COMMENT);
  }
};
using DICT_SNAKEBODY = TableHolder<SNAKEBODY_DATA>;

/// Whether a good of a reward list is a skin: a skin's id begins with 402, as no item's does, so this holds of a skin
/// whose row is missing too, and that row is the one to name.
constexpr bool IsSkinId(int goodId) { return goodId / 10000 == 402; }

/// A row that a skin lacks: its own, or one of its parts'.
struct MissingSkinRow {
  std::string_view table;
  int id = 0;
};

/// The first row that a skin lacks, if any: a snake that wears it needs its row and a row for each of its parts.
std::optional<MissingSkinRow> FirstMissingRowOfSkin(int skinId);

inline bool IsWholeSkin(int skinId) { return !FirstMissingRowOfSkin(skinId); }
/// Whether a skin is whole, having told of the first row that it lacks when it is not.
bool IsWholeSkinOrTell(int skinId);
/// Throws for the first row that a skin lacks, as showing it would, for a part that goes without a skin not whole.
void RequireWholeSkin(int skinId);

/// The skin that a player starts in and goes back to: the default one, or when it is not whole, having told of the row
/// that it lacks, the first whole skin that a player wears without buying it, a starter's or a team's.
int StarterSkin();

/// A kind of snake part. Never loaded.
struct SNAKEBODY_TYPE_DATA : LabelRecord {
  static constexpr std::string_view kTable = "SNAKEBODY_TYPE";
};

/// A step in the chain by which a snake grows longer.
struct SNAKELENGTH_LEVEL_DATA {
  static constexpr std::string_view kTable = "SNAKELENGTH_LEVEL";

  int ID = 0;
  std::string NAME;
  std::string DESCRIPTION;
  int NEXT_ID = 0;
  List<int> UPGRADE_SCORE;  // [unused, score]
  int ADD_SNAKE_LENGTH = 0;
  std::string COMMENT;

  void Columns(auto& column) {
    column(1, "ID", ID);
    column(2, "NAME", NAME);
    column(3, "DESCRIPTION", DESCRIPTION);
    column(4, "NEXT_ID", NEXT_ID);
    column(5, "UPGRADE_SCORE", UPGRADE_SCORE);
    column(6, "ADD_SNAKE_LENGTH", ADD_SNAKE_LENGTH);
    column(7, "COMMENT", COMMENT);
  }
};
using DICT_SNAKELENGTH_LEVEL = TableHolder<SNAKELENGTH_LEVEL_DATA>;

/// A step in the chain by which a snake grows wider.
struct SNAKEWIDTH_LEVEL_DATA {
  static constexpr std::string_view kTable = "SNAKEWIDTH_LEVEL";

  int ID = 0;
  std::string NAME;
  std::string DESCRIPTION;
  int NEXT_ID = 0;
  List<int> UPGRADE_SCORE;    // [unused, score]
  float ADD_SNAKE_WIDTH = 0;  // added to the scale
  std::string COMMENT;

  void Columns(auto& column) {
    column(1, "ID", ID);
    column(2, "NAME", NAME);
    column(3, "DESCRIPTION", DESCRIPTION);
    column(4, "NEXT_ID", NEXT_ID);
    column(5, "UPGRADE_SCORE", UPGRADE_SCORE);
    column(6, "ADD_SNAKE_WIDTH", ADD_SNAKE_WIDTH);
    column(7, "COMMENT", COMMENT);
  }
};
using DICT_SNAKEWIDTH_LEVEL = TableHolder<SNAKEWIDTH_LEVEL_DATA>;
