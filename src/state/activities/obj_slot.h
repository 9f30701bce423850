#pragma once

#include <optional>

#include "data/lottery_tables.h"
#include "engine/core/date_time.h"
#include "state/obj_base.h"

/// A SLOTS_REWARD row, of which the save file holds the single-value columns.
struct SlotReward : SLOTS_REWARD_DATA {
  void Fields(auto& field) {
    // A text that the row leaves out is saved as null.
    const auto text = [&](std::string_view name, std::string& column) {
      std::optional<std::string> saved = column.empty() ? std::nullopt : std::optional(column);
      field(name, saved);
      column = saved.value_or("");
    };
    field("ID", ID);
    text("NAME", NAME);
    text("DESCRIPTION", DESCRIPTION);
    field("CHANCE", CHANCE);
    text("COMMENT", COMMENT);
  }
};

/// The slot machine. It decides a spin before the reels turn, and pays when the panel raises `Logic_Slot_Claim` with
/// the result's id and whether the spin was free.
struct ObjSlot : ObjBase {
  static constexpr int kReelCount = 3;

  void Init();

  /// Draws a result: returns its SLOTS_REWARD id and fills `slotCombo` with a SLOTS_ITEMS id for each reel. Each
  /// result keeps its CHANCE of one spin; the share of a result that cannot pay goes to "No match".
  int RandomRollReward(List<int>& slotCombo) const;
  /// Whether a result can be drawn and paid: its row, and a row for each of its symbols, are there.
  static bool CanPay(const SlotReward& result);
  /// A result's chance of a spin, as the draw gives it: none for one that cannot pay, and for "No match" also the
  /// share of every result that cannot.
  float ChanceOf(const SlotReward& result) const;
  /// Raises `Logic_Slot_RefreshCD`.
  void ClaimReward(int id, bool isFree);

  static bool IsUnlock();
  bool IsFreeSlotEnable() const { return IsUnlock() && DateTime::Now() >= nextFreeTime; }
  /// Seconds until the next free spin; 0 or less when it is due.
  float GetCDRemaining() const;
  /// Unreached: the game never runs this.
  bool IsFristSlot() const { return isFirst; }
  /// Raises `Logic_Slot_Unlock` if the machine is unlocked.
  /// Unreached: the game never runs this.
  static void CheckUnlock();

  DateTime nextFreeTime;
  List<SlotReward> randomRewards;  // read from the table at every launch, then those it has lost
  float maxProb = 0;               // the sum of the table's chances
  bool isFirst = true;             // no spin has been claimed yet
  List<int> slotItems;             // the symbols; not saved

  void Fields(auto& field) {
    field("nextFreeTime", nextFreeTime);
    field("randomRewards", randomRewards);
    field("maxProb", maxProb);
    field("isFirst", isFirst);
  }

 private:
  void TellMissingResults() const;
  void ClaimRewardByEvt(const IEvent& evt);
  List<int> SymbolsOf(const List<int>& combination) const;
  List<int> DifferentSymbols() const;
};
