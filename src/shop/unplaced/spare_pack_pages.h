#pragma once

#include "shop/packs/coin_pack_pages.h"

/// A coin pack from the store, or for a video.
class UIShopCoinItem final : public UIShopDiamondItem {
 public:
  Handle<Button> m_adBtn;

  void Start() override;

 private:
  void RefreshUI() override;
};

class UIShopDiamondAlone final : public UIShopPackList {
 public:
  void Start() override;
};

/// The packs that videos may pay for.
class UIShopCoin final : public UIShopPackList {
 public:
  void Start() override;
};

class UIShopCoinAlone final : public UIShopPackList {
 public:
  void Start() override;
};
