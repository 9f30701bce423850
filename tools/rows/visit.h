#pragma once

// The launches that the sweep makes of one record, with a row left out or with every row, and what each met.

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "driver/shown_items.h"
#include "engine/core/list.h"
#include "rows/records.h"

struct Screen {
  std::string name;
  List<ShownItem> items;
};

/// What each launch met, beside what it was launched for.
struct Launched {
  /// Set when the record could not be loaded at all.
  std::optional<std::string> setUpFailure;
  /// A new record began from the one that got to the level with every row, the way there reading the row.
  bool fromLevelRecord = false;
  List<std::string> errors;
};

/// A look at every hub entry and the mode picker, and a short match of every open mode.
struct Visit : Launched {
  List<Screen> screens;
  /// What could not be done, as a player would say it.
  List<std::string> stops;
};

/// What one press of a control did to the record, together with what it brought up: a video, a checkout, a reward.
struct Press {
  std::string control;
  /// The change in each item's count.
  std::map<int, double> bag;
  /// The record's other modules that changed.
  std::set<std::string> modules;
  /// The press began a match, which is played out rather than judged.
  bool playedMatch = false;
  /// The figures that the control and its cell showed before the press, as a button's price.
  std::set<double> price;
  /// The figures that the cell of today's gift showed before the press, as a day of the week's count.
  std::set<double> gift;
  /// What the control's place in a list showed before the press: each text and picture within it, by its path within
  /// the place. Empty for a control that stands alone.
  std::string offer;
  /// The press left a panel over the screen, as the coin shop that a short purse opens.
  bool leftPanelOpen = false;
};

/// Each live control of one screen pressed once.
struct Acting : Launched {
  List<Press> presses;
};

/// The record after a launch with the row left out, saved, and launched again with the row put back.
struct Kept : Launched {
  /// Its JSON text, each list of objects in one order.
  std::string record;
};

/// Where each launch begins: a kind of record, and the tables that it reads in place of the built ones.
struct Start {
  Kind kind;
  const Records& records;
  std::filesystem::path tables;
  /// For a new record: begin from the one that got to the level with every row.
  bool fromLevelRecord = false;
};

/// Whether the object at `path` lies within the one at `folder`.
bool IsWithin(const std::string& path, const std::string& folder);
/// The place in a list that a control stands in, as "Ladder/Level3" or "Track/Stop2": its path up to the first name
/// that ends in a small number, or nothing for a control that stands alone.
std::optional<std::string> PlaceInList(const std::string& path);

Visit Tour(const Start& start);
/// Presses each live control of the screen that the hub entry `screen` opens, or only those of `only`.
Acting Act(const Start& start, const std::string& screen, const List<std::string>* only = nullptr);
/// The controls that an acting pressed, in order.
List<std::string> ListPressed(const Acting& acting);
Kept Relaunch(const Start& start);
