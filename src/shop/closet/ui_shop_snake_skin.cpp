/*
 * Builds a cell for each skin and floor, and keeps the cells and the detail view in step with the
 * player's skins record. Selection goes through an event: `Select` raises it, and `SelectItem`
 * hears it, fills the detail view and sets the id that the buttons act on. Buying, renting and
 * wearing change the record first, then redraw and sort the cells, and then select again. Store
 * purchases and floor choices come in as events too.
 */
#include "shop/closet/ui_shop_snake_skin.h"

#include "arena/match/snake_manager.h"
#include "arena/player/snake_player.h"
#include "data/item_tables.h"
#include "data/snake_tables.h"
#include "engine/core/number_text.h"
#include "engine/ui/scroll_view.h"
#include "services/ads/advertisement_manager.h"
#include "services/analytics/analytics_sdk_manager.h"
#include "services/store/store.h"
#include "shop/closet/skin_prices.h"
#include "state/inventory/track_names.h"
#include "state/obj_player.h"
#include "state/progress/obj_achievement.h"
#include "state/shop/obj_shop.h"
#include "ui/panel/shop_link.h"
#include "ui/upgrade/ui_prop_upgrade.h"

namespace {

// The position of "free_shopskin_video" in `VideoPlacements`, where it has to stay first.
constexpr int kSkinVideo = 0;

List<std::string> VideoPlacements() {
  List<std::string> names{"free_shopskin_video"};
  for (const std::string& name : UIPropUpgradeItem::VideoPlacements()) names.push_back(name);
  // Built by the same function that a floor's cell uses when it asks for a video, so the two names
  // match.
  for (const auto& floor : DICT_LEVELBG::Para()) names.push_back(UIMapItem::VideoPlacement(floor));
  return names;
}

AnalyticsSDKManager& Analytics() { return *AnalyticsSDKManager::Instance(); }
std::string SkinWord(int skinId) { return fmt::format("skin_{}", skinId); }
void Select(int skinId) { Raise(EEventType::Logic_UIShopSnakeSkin_Select, skinId); }

// An empty price hides the button, which is how `PricesOf` says that a way is not on offer.
void Offer(const Handle<Button>& button, Text& label, const std::string& price) {
  label.SetText(price);
  SetShown(button, !price.empty());
}

/// Empty for a skin that is owned, or not for rent.
std::string RentalText(const ObjShopSnakeSkinItem& skin, bool forRent) {
  // Rounds up and never shows less than a minute: 61 seconds give 2, and 0 seconds give 1.
  const auto minutes = [](double seconds) { return std::max(CeilToInt(seconds / 60), 1); };
  if (forRent) return fmt::format("A video rents it for {} min", minutes(DICT_SNAKE::Para()[skin.m_tableId].ADS_TIME));
  if (skin.m_isBuy || !skin.m_canUseAd) return "";
  // The elapsed time is negative while the rental runs, hence the sign: -90 means 90 seconds left,
  // shown as 2 min.
  return fmt::format("Rented: {} min left", minutes(-PlayerSkins().GetAdItemElapsedTime(skin.m_tableId)));
}

}  // namespace

// The listeners come first, because `RefreshCurrentItem` selects by raising an event that this
// panel itself has to hear. The cells come next, because that method searches them.
void UIShopSnakeSkin::Start() {
  const auto listenForId = [this](EEventType key, void (UIShopSnakeSkin::*handler)(int)) {
    // An event bound this way has to carry an int id as its first parameter.
    Listen(key, this, [this, handler](const IEvent& evt) { (this->*handler)(evt.GetParam1<int>()); });
  };
  Listen(EEventType::Logic_UIShopSnakeSkin_Show, this, &UIBasePanel::Show);
  listenForId(EEventType::Logic_UIShopSnakeSkin_Select, &UIShopSnakeSkin::SelectItem);
  listenForId(EEventType::Logic_Shop_Buy, &UIShopSnakeSkin::BuyFinished);
  listenForId(EEventType::Logic_NewActivitySkin, &UIShopSnakeSkin::GenerateSkinClaim);
  listenForId(EEventType::Logic_UIShopSnakeSkin_MapSelect, &UIShopSnakeSkin::LastItemRefresh);
  BindButtons();

  GenerateShopSnakeSkin();
  GenerateMapItem();
  RefreshAllItem();
  RefreshCurrentItem();
  ShowSkin();
  AddPanelAnalyticsEvent("closet_show", "closet_close", VideoPlacements());
}

void UIShopSnakeSkin::BindButtons() {
  OnTap(m_backBtn, this, &UIShopSnakeSkin::ReturnMenu);
  OnTap(m_shopBtn, this, &UIShopSnakeSkin::OpenShop);
  OnTap(m_skin.tab, this, &UIShopSnakeSkin::ShowSkin);
  OnTap(m_cultivate.tab, this, &UIShopSnakeSkin::ShowCultivate);
  OnTap(m_map.tab, this, &UIShopSnakeSkin::ShowMap);
  OnTap(m_buyBtn, this, &UIShopSnakeSkin::BuySkin);
  OnTap(m_adBtn, this, &UIShopSnakeSkin::WatchAd);
  OnTap(m_useBtn, this, &UIShopSnakeSkin::UseSkin);
  // The id is read at the tap, so the button follows the selection.
  OnTap(m_payBtn, this, [this] { Store::Request(DICT_SNAKE::Para()[m_currentSelectedItemID].IAP_ID); });
}

void UIShopSnakeSkin::OnShowed(const IEvent& evt) {
  UIBasePanel::OnShowed(evt);
  Raise(EEventType::Logic_UIPropUpgrede_RefreshSort);
  RefreshAllItem();
  RefreshCurrentItem();
  ShowSkin();
  // Comes after the refresh, whose sorting centres the list on the selected skin.
  m_skinList->SetNormalizedPosition(1);
  for (const auto& skin : DICT_SNAKE::Para())
    Analytics().ShopShow(GameConsts2TrackConsts::IAP2PackageName(skin.IAP_ID));
}

void UIShopSnakeSkin::ShowSkin() {
  Analytics().ClosetSnakeShow();
  ShowPage(m_skin);
}

void UIShopSnakeSkin::ShowCultivate() {
  Analytics().ClosetUpgradeShow();
  ShowPage(m_cultivate);
}

void UIShopSnakeSkin::ShowPage(const Page& shown) const {
  // Pages are compared by address, so `shown` has to be one of these three members. A copy would
  // match none, and all three pages would hide.
  for (const Page* page : {&m_skin, &m_cultivate, &m_map}) {
    page->content->SetActive(page == &shown);
    page->tabMask->SetActive(page != &shown);
  }
}

// The list of skins

void UIShopSnakeSkin::GenerateShopSnakeSkin() {
  for (const auto& skin : DICT_SNAKE::Para()) GenerateSkinClaim(skin.ID);
}

void UIShopSnakeSkin::GenerateSkinClaim(int skinId) {
  ObjShopSnakeSkinItem* skin = PlayerSkins().GetItem(skinId);
  // A repeated event for the same skin adds no second cell.
  if (!skin || CellOf(skinId)) return;
  auto& cell = m_shopSnakeSkinItem.Instantiate(m_skinList->Content()).Get<UIShopSnakeSkinItem>();
  cell.Object().SetName(fmt::format("Skin{}", skinId));
  cell.m_obj = skin;
  // Needs `m_obj`, and sets the `m_itemID` by which `CellOf` finds the cell.
  cell.Refresh();
  cell.Select(false);
  // A cell added by an event stays at the end until the next `RefreshAllItem` sorts it in.
  m_shopSnakeSkinItemList.emplace_back(cell);
}

Handle<UIShopSnakeSkinItem> UIShopSnakeSkin::CellOf(int skinId) const {
  for (const auto& cell : m_shopSnakeSkinItemList) {
    if (cell->m_itemID == skinId) return cell;
  }
  return nullptr;
}

void UIShopSnakeSkin::RefreshAllItem() {
  // Rentals that have run out end before the cells are redrawn, so those skins show as locked
  // again. The sort comes last, as it goes by the flags that `Refresh` copies into the cells.
  PlayerSkins().CheckAdItem();
  for (const auto& cell : m_shopSnakeSkinItemList) cell->Refresh();
  SortSkinItems();
}

void UIShopSnakeSkin::RefreshCurrentItem() const {
  // The stand-in for a skin whose rows are gone is not in the closet, which shows the first skin that it holds.
  const auto worn = CellOf(PlayerSkins().CurrentUseItem());
  if (worn && worn->IsFilled()) return Select(worn->m_itemID);
  const auto filled = std::ranges::find_if(m_shopSnakeSkinItemList, [](const auto& cell) { return cell->IsFilled(); });
  // When no cell is filled, nothing is selected.
  if (filled != m_shopSnakeSkinItemList.end()) Select((*filled)->m_itemID);
}

void UIShopSnakeSkin::SortSkinItems() {
  std::ranges::sort(m_shopSnakeSkinItemList, {}, [](const Handle<UIShopSnakeSkinItem>& cell) {
    // False sorts before true, so the flags are negated. With skin 7 worn, 3 usable and 1 locked,
    // the keys are (0, 0, 7), (1, 0, 3) and (1, 1, 1), which gives 7, 3, 1. Ids are unique among
    // the cells, so there are no ties.
    return std::tuple(!cell->m_isUsed, !cell->m_isBuyOrWatchAD, cell->m_itemID);
  });
  // Sending each cell to the end in turn leaves the siblings in the order of the list.
  for (const auto& cell : m_shopSnakeSkinItemList) cell->Object().SetAsLastSibling();
  // A skin that was just bought or put on has moved up the list; the view follows it.
  if (const auto selected = CellOf(m_currentSelectedItemID)) m_skinList->CenterOn(selected->Object());
}

void UIShopSnakeSkin::SetFirst(int itemID) const {
  if (const auto cell = CellOf(itemID)) cell->Object().SetAsFirstSibling();
}

// The selected skin

void UIShopSnakeSkin::SelectItem(int skinId) {
  const ObjShopSnakeSkinItem& skin = PlayerSkins().Item(skinId);
  m_currentSelectedItemID = skinId;
  for (const auto& cell : m_shopSnakeSkinItemList) cell->Select(cell->m_itemID == skinId);
  m_snakeIdle->RefreshUI(skinId);
  m_nameText->SetText(DICT_SNAKE::Para()[skinId].NAME);

  const SkinPrices prices = PricesOf(skin);
  Offer(m_buyBtn, *m_buyText, prices.coins);
  Offer(m_adBtn, *m_adText, prices.videos);
  Offer(m_payBtn, *m_payText, prices.money);
  // A usable skin has no prices, so the three offers are hidden whenever the use button or the
  // worn mark shows.
  SetShown(m_useBtn, skin.IsUsable() && !skin.m_isUse);
  SetShown(m_wornMark, skin.IsUsable() && skin.m_isUse);
  SetShown(m_hadBuyText, skin.m_isBuy);

  // A video price means that the skin is for rent, and the text then gives the length of a rental
  // instead of the time left.
  const std::string rental = RentalText(skin, !prices.videos.empty());
  m_adLimitTimeText->SetText(rental);
  SetShown(m_adLimitTimeText, !rental.empty());
}

void UIShopSnakeSkin::BuySkin() {
  const int skinId = m_currentSelectedItemID;
  RequireWholeSkin(skinId);
  const int price = DICT_SNAKE::Para()[skinId].PRICE_COIN;
  Analytics().ClosetSnakeClick(fmt::format("coin_{}", skinId));
  // Without the payment only the click is reported, and the skin stays selected.
  if (PayCoinsOrOpenShop(price)) {
    // The skin is bought but not put on; that takes a tap on the use button.
    PlayerSkins().BuyItem(skinId, /*isShop=*/true, /*isUse=*/false);
    GameSaver::Record().achievement->Add(AchievementType::GetSkin, 1);
    Analytics().ClosetSnakeOwn(SkinWord(skinId), fmt::format("coin_{}", price));
    // Saves after the coins, the skin and the achievement have all changed, so that one save holds
    // them together.
    GameSaver::Save();
    RefreshAllItem();
  }
  Select(skinId);
}

// Not `WatchVideo`: the closet's own reports go between the placement's.
void UIShopSnakeSkin::WatchAd() {
  AnalyticsEventADSClick(kSkinVideo);
  Analytics().ClosetSnakeClick("video");
  const auto onFailed = [this] { AnalyticsEventADSResult(false, kSkinVideo); };
  // The id is taken at the tap, so the video counts for that skin even if another one is selected
  // by the time it ends.
  const auto onSuccess = [this, skinId = m_currentSelectedItemID] { CountVideo(skinId); };
  AdvertisementManager::ShowRewardedAd({}, {}, WhileAlive(this, onFailed), WhileAlive(this, onSuccess));
}

void UIShopSnakeSkin::CountVideo(int skinId) {
  PlayerSkins().WatchAdItem(skinId);
  Analytics().ClosetSnakeOwn(SkinWord(skinId), "video");
  GameSaver::Save();
  RefreshAllItem();
  // The placement's result goes out after the closet's own report and the save.
  AnalyticsEventADSResult(true, kSkinVideo);
  Select(skinId);
}

void UIShopSnakeSkin::UseSkin() {
  Analytics().ClosetSnakeClick(SkinWord(m_currentSelectedItemID));
  PlayerSkins().UseItem(m_currentSelectedItemID);
  GameSaver::Save();
  RefreshAllItem();
  // Its rental may have run out while it was selected, and then it is on offer again.
  SelectItem(m_currentSelectedItemID);
  SnakeManager::Instance()->m_snakePlayer->SetSnakePlayerSkin();
  Raise(EEventType::Logic_UIStartMenu_Refresh);
}

// The store sells a skin under the skin's own id.
void UIShopSnakeSkin::BuyFinished(int packId) {
  const SNAKE_DATA* skin = DICT_SNAKE::Para().Find(packId);
  // Other packs raise this event too; an id without a skin row ends here.
  if (!skin) return;
  PlayerShop().OnBuySkin(packId);
  Analytics().ClosetSnakeOwn(SkinWord(packId), "dollar_" + DICT_IAP::Para()[skin->IAP_ID].PRICE_US_TEXT);
  RefreshAllItem();
  if (skin->IAP_ID == packId) Select(packId);
}

// The floors

void UIShopSnakeSkin::GenerateMapItem() {
  ObjShopSnakeSkin& closet = PlayerSkins();
  for (auto& [floorId, floor] : closet.mapItemDict) {
    // A selection of 0 means none yet, and the floor marked `USING` then becomes the selected one.
    // The next line works the other way and marks the selected floor, so that the two agree before
    // the cell is drawn.
    if (closet.GetSelectMap() == 0 && floor.Type() == MapItemType::USING) closet.SetSelectMap(floorId);
    if (closet.GetSelectMap() == floorId) floor.SetItemType(MapItemType::USING);

    auto& cell = m_mapItem.Instantiate(*m_mapItemParent).Get<UIMapItem>();
    cell.Object().SetName(fmt::format("Floor{}", floorId));
    cell.itemID = floorId;
    cell.uiShopComp = this;
    // Needs `itemID`, by which the cell finds its row and its floor.
    cell.InitRefresh();
    m_mapItemList.emplace_back(cell);
  }
}

void UIShopSnakeSkin::LastItemRefresh(int floorId) {
  // Has to be read before the next line overwrites it.
  const int previous = PlayerSkins().GetSelectMap();
  PlayerSkins().SetSelectMap(floorId);
  for (const auto& cell : m_mapItemList) {
    // Going from floor 2 to floor 5 resets and redraws only cell 2, as cell 5 redraws itself after
    // its event. Choosing the same floor again resets nothing.
    if (cell->itemID != previous || previous == floorId) continue;
    PlayerSkins().SetItemTypeObj(previous, MapItemType::USE);
    cell->RefreshState();
  }
}
