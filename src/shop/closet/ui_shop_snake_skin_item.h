#pragma once

#include "home/skins/snake_idle.h"
#include "ui/panel/ui_base_item.h"

/// A skin in the closet's list, bound to its `ObjShopSnakeSkinItem`. A tap selects it.
class UIShopSnakeSkinItem final : public UIBaseItem {
 public:
  /// Optional.
  Handle<Button> m_itemBtn;
  Handle<SnakeIdle> m_snakeIdle;
  Handle<Text> m_nameText;

  /// Holds the three price labels.
  Handle<SceneObject> m_priceSection;
  Handle<Text> m_coinPirceText;
  Handle<Text> m_adPirceText;
  Handle<Text> m_iapPriceText;

  Handle<SceneObject> m_lockMask;
  Handle<SceneObject> m_lockIcon;
  Handle<SceneObject> m_selected;
  Handle<SceneObject> m_usedIcon;

  // As of the last refresh.
  int m_itemID = 0;
  bool m_isBuyOrWatchAD = false;
  bool m_isUsed = false;

  void Refresh();
  void Select(bool flag) const { m_selected->SetActive(flag); }
  void OnItemClick() const { Raise(EEventType::Logic_UIShopSnakeSkin_Select, m_itemID); }

  void Start() override;
};
