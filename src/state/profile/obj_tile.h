#pragma once

#include "framework/game_consts.h"
#include "state/obj_base.h"

/// The chapter and its chest, the novice rewards, the launch count and the chosen arena floor.
struct ObjTile : ObjBase {
  void Init();

  /// The chapter's number, from 1. Several offers wait for a later chapter.
  int ChapterIndex() const { return m_currentChapter % 1000; }
  /// Moves on to the next kind of chest, if there is one, and returns it.
  /// Unreached: the game never runs this.
  int GetNewChestId();
  /// Unreached: the game never runs this.
  bool IsProgressMax() const { return m_chestProgress >= m_chestProgressMax; }

  int m_currentChapter = GameConsts::FirstChapter;
  int m_chestProgress = 0;
  int m_chestProgressMax = 5;
  int currentTileCapacity = 7;
  bool isCanUnlockTileCapacity = false;
  int m_currentChestId = -1;
  int m_ADCount = 0;  // videos watched for the novice rewards
  bool m_isShow = false;
  bool m_isBuyNoviceRewards = false;
  List<int> m_noviceChapterIndexs;  // chapters in which they were offered
  int gameTimes = 0;                // launches
  bool isFreeADAndBuy = false;
  int currentBgIndex = 0;  // the arena floor: a LEVELBG id less 1

  void Fields(auto& field) {
    field("m_currentChapter", m_currentChapter);
    field("m_chestProgress", m_chestProgress);
    field("m_chestProgressMax", m_chestProgressMax);
    field("currentTileCapacity", currentTileCapacity);
    field("isCanUnlockTileCapacity", isCanUnlockTileCapacity);
    field("m_currentChestId", m_currentChestId);
    field("m_ADCount", m_ADCount);
    field("m_isShow", m_isShow);
    field("m_isBuyNoviceRewards", m_isBuyNoviceRewards);
    field("m_noviceChapterIndexs", m_noviceChapterIndexs);
    field("gameTimes", gameTimes);
    field("isFreeADAndBuy", isFreeADAndBuy);
    field("currentBgIndex", currentBgIndex);
  }
};
