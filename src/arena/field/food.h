#pragma once

#include "arena/field/pickup.h"

/// A piece of food. Grid food lies until it is eaten; what a dead snake drops carries its score, glows, and fades.
class Food final : public Pickup {
 public:
  static constexpr const char* kPool = "Food";
  static constexpr int kGone = -1;

  Food() : Pickup(kPool) {}

  /// Makes it a fresh piece of a `FOOD` row.
  void Refresh(int id, int uniqueID);
  /// Changes its row and leaves its life as it is.
  void SetKind(int id);
  /// Takes its share of a dead snake's score, by its part of the drop's base scores, and grows to match.
  void ComputeDropScore(int scoreSum, int snakeFoodScore);
  void StartExistTimer();
  void ShowEffect(bool flag);
  /// Shrinks it into `mouth`, wherever that moves meanwhile.
  void Swallow(SceneObject& mouth);

  /// What eating it is worth.
  int Score() const { return m_dropScore != 0 ? m_dropScore : m_baseScore; }

  /// New for each spawn, and `kGone` once it is eaten or has faded.
  int m_uniqueID = kGone;
  int m_id = 0;
  int m_baseScore = 0;
  /// 0 for grid food.
  int m_dropScore = 0;

  /// The glow of dropped food.
  Handle<SceneObject> m_effect;

 private:
  void OnGone() override { m_uniqueID = kGone; }
  void Bigger();
};
