#pragma once

#include "shop/closet/ui_map_item.h"
#include "shop/closet/ui_shop_snake_skin_item.h"

/// The closet: skins to buy, rent and wear, the boosts' upgrades, and the arena floors, each on a page with a tab.
class UIShopSnakeSkin final : public UIBasePanel {
 public:
  struct Page {
    Handle<SceneObject> content;
    Handle<Button> tab;
    /// Covers the tab while another page shows.
    Handle<SceneObject> tabMask;
  };

  Page m_skin;
  Page m_cultivate;
  Page m_map;
  Handle<Button> m_backBtn;
  Handle<Button> m_shopBtn;

  /// These carry a `UIShopSnakeSkinItem` and a `UIMapItem`.
  Template m_shopSnakeSkinItem;
  Template m_mapItem;
  Handle<ScrollView> m_skinList;
  Handle<SceneObject> m_mapItemParent;

  // The selected skin, and what can be done with it.
  Handle<SnakeIdle> m_snakeIdle;
  Handle<Text> m_nameText;
  Handle<Button> m_buyBtn;
  Handle<Text> m_buyText;
  Handle<Button> m_adBtn;
  Handle<Text> m_adText;
  Handle<Button> m_payBtn;
  Handle<Text> m_payText;
  Handle<Button> m_useBtn;
  Handle<SceneObject> m_wornMark;
  Handle<Text> m_hadBuyText;
  /// Says how long a rental would last, or how much of it is left.
  Handle<Text> m_adLimitTimeText;

  void ShowSkin();
  void ShowCultivate();
  void ShowMap() { ShowPage(m_map); }
  void ReturnMenu() { Hide(); }
  void OpenShop() const { Raise(EEventType::Logic_Show_UIShop); }

  // For the selected skin.
  void BuySkin();
  void WatchAd();
  void UseSkin();

  /// Ends the rentals that have run out, then redraws and sorts the skins.
  void RefreshAllItem();
  /// Selects the skin in use.
  void RefreshCurrentItem() const;
  /// The skin in use, then those that can be worn, then the rest; each group by id.
  void SortSkinItems();
  /// Unreached: the game never runs this.
  void SetFirst(int itemID) const;

  void Start() override;

 private:
  void OnShowed(const IEvent& evt) override;
  void BindButtons();
  void ShowPage(const Page& shown) const;

  void GenerateShopSnakeSkin();
  /// Adds a cell for a skin of the record that has none.
  void GenerateSkinClaim(int skinId);
  Handle<UIShopSnakeSkinItem> CellOf(int skinId) const;
  void SelectItem(int skinId);
  void CountVideo(int skinId);
  void BuyFinished(int packId);

  void GenerateMapItem();
  void LastItemRefresh(int floorId);

  List<Handle<UIShopSnakeSkinItem>> m_shopSnakeSkinItemList;
  List<Handle<UIMapItem>> m_mapItemList;
  int m_currentSelectedItemID = 0;
};
