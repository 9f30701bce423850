#pragma once

#include "engine/core/list.h"
#include "engine/scene/component.h"

class Image;
class SnakeIdle;
class Sprite;
class Text;

/// What the pack at the checkout gives: its picture, a skin as itself, and every good with its count. It shows each
/// offer that `LocalCheckout` takes, as it takes it.
class CheckoutGoods final : public Component {
 public:
  struct Cell {
    Handle<SceneObject> root;
    Handle<Image> icon;
    Handle<Text> count;
  };

  /// The pack's picture, hidden for a skin.
  Handle<Image> m_art;
  /// Shown for a skin alone.
  Handle<SceneObject> m_skinPlace;
  Handle<SnakeIdle> m_skin;
  /// As many goods as there is room for; the rest are hidden.
  List<Cell> m_cells;
  const Sprite* m_packArt = nullptr;
  /// The heaps of coins from the smallest up, as the shop shows its coin packs. Not empty.
  List<const Sprite*> m_coinHeaps;

  void Awake() override;

 private:
  void Refresh();
  void Show(int packId);

  int m_shownPack = 0;
};
