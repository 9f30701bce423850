#include "engine/ui/canvas.h"
#include "engine/ui/clip_rect.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/scrollbar.h"
#include "home/room/navigation/ui_bottom.h"
#include "scenes/room/room_parts.h"
#include "scenes/shop/pack_pages.h"
#include "scenes/theme/theme.h"

using namespace theme;

namespace {

/// Under the coin page's title.
constexpr float kListTop = 170;

/// As high as its parent; the bar sets its width and its place.
SceneObject& StripPart(SceneObject& parent, std::string name) {
  return AddRect(parent, std::move(name), Between(Anchor::kBottom, Anchor::kTop));
}

SceneObject& AddPage(UIBottom& bar, std::string name) {
  SceneObject& page = StripPart(*bar.m_contents, std::move(name)).Add<ClipRect>().Object();
  page.Rect().SetSize(bar.m_parent->Rect().Size());
  bar.m_panelList.emplace_back(page);
  return page;
}

/// Spans the coin page's list with its content, and in it lays out the vault over the shelf of packs, or beside it
/// where the page is too wide for that, both as large as the page allows, so that no shape of screen leaves them small
/// in an empty field.
class CoinStockLayout final : public LayoutController {
 public:
  static constexpr Vec2 kShelfSize{1660, 460};
  /// How far a vault above the shelf stands on it.
  static constexpr float kOverlap = 25;
  /// Above a vault over the shelf, under the list's top.
  static constexpr float kHeadroom = 20;
  static constexpr float kSmallestVaultAbove = 270;
  static constexpr float kLargestVaultAbove = 480;

  Handle<SceneObject> list;
  Handle<SceneObject> stock;
  Handle<SceneObject> vault;
  Handle<SceneObject> shelf;

  void ApplyLayout() override {
    const Vec2 page = list->Rect().Size();
    Object().Rect().SetSize(page);
    const Vec2 room{page.x - 2 * kMargin, page.y};
    const bool wide = page.x > 3 * page.y;
    const float vaultSide = wide ? VaultSideBeside(room) : VaultSideAbove(room);
    const Vec2 size = wide ? Vec2(kShelfSize.x + kGap + vaultSide, std::max(kShelfSize.y, vaultSide))
                           : Vec2(kShelfSize.x, kShelfSize.y + vaultSide - kOverlap);
    stock->Rect().SetSize(size);
    stock->SetLocalScale(std::min(room.x / size.x, room.y / size.y));
    vault->Rect().Set(At(wide ? Anchor::kLeft : Anchor::kTop, {0, 0}, Vec2(vaultSide)));
    // Beside the vault, the shelf stands on the page's floor, just above the tabs.
    shelf->Rect().Set(At(wide ? Anchor::kBottomRight : Anchor::kBottom, {0, 0}, kShelfSize));
  }

 private:
  static float VaultSideAbove(Vec2 room) {
    return std::clamp(room.y - kShelfSize.y + kOverlap - kHeadroom, kSmallestVaultAbove, kLargestVaultAbove);
  }

  /// As tall as the page, at the one scale at which the pair fills both its width and its height, since a shelf alone
  /// at the page's full width would leave a band above it and another below.
  static float VaultSideBeside(Vec2 room) {
    const float across = kShelfSize.x + kGap;
    return std::max(kShelfSize.y, room.y * across / std::max(room.x - room.y, 1.F));
  }
};

void BuildCoinPage(GameUI& ui, UIBottom& bar, SceneObject& page) {
  bar.m_shopBoard = page.Add<Canvas>();
  bar.m_shopBoardBackground = Backdrop(page);
  bar.m_shopBoardMask = Hidden(Dimmer(page).Object());

  ScrollView& list = AddScrollView(page, "List", Fill({0, kListTop, 0, UIBottom::kShopListBottom}));
  bar.m_shopBoardScrollView = list.Object();
  auto& drag = list.Object().Add<ShopDrag>();
  drag.uiBottom = bar;
  drag.scrollRect = list;
  auto& layout = list.Content().Add<CoinStockLayout>();
  layout.list = list.Object();
  layout.stock = AddRect(list.Content(), "Stock", Sized({0, 0}));
  layout.vault = AddRect(*layout.stock, "Hoard");
  Shine(*layout.vault, Between(Vec2(-0.13F), Vec2(1.13F)));
  Bob(Picture(*layout.vault, "Vault", "Icons/coins_5").Object(), 6);
  layout.shelf = Box(*layout.stock, "Shelf", "Kit/panel", Sized(CoinStockLayout::kShelfSize)).Object();
  BuildCoinPackList(ui, *layout.shelf, Centered({0, 6}, {1550, 370}));

  SceneObject& banner = AddRect(page, "Banner", At(Anchor::kTop, {0, -90}, {600, 0}));
  bar.m_shopBoardBanner = banner.Add<Canvas>();
  TitleRibbon(banner, "COINS", 560);
  const Place corner = At(Anchor::kRight, {-kMargin, 140}, kIconButtonSize);
  bar.m_shopBoardCloseBtn = RoundButton(page, "CloseBoard", "Icons/close", Hue::Pink, corner);
  Hidden(bar.m_shopBoardCloseBtn->Object());
}

/// The open look lies on the bar's sliding marker; the closed one brings a tab of its own, as wide as the bar's cell
/// and lower than the marker, with a smaller face.
SceneObject& TabLook(SceneObject& tab, std::string name, std::string_view art, std::string text, bool open) {
  SceneObject& look = AddRect(tab, std::move(name));
  if (!open) Box(look, "Tab", "Kit/tab_off", Fill({10, 20, 10, 16}));
  SceneObject& face = open ? look : AddRect(look, "Face");
  face.SetLocalScale(open ? 1 : 0.8F);
  Picture(face, "Icon", art, Centered({-80, 2}, {92, 92}));
  Label(face, "Label", std::move(text), Outlined(kLarge).Left(), Centered({100, 0}, {240, 80}));
  return look;
}

void AddTab(UIBottom& bar, SceneObject& tabs, const std::string& name, std::string_view art, BottomButtonType type) {
  // The bar gives the tab its cell's width.
  Button& button = BareButton(tabs, name + "Tab", "", At(Anchor::kLeft, {0, 0}, {0, RoomStrip::kBarHeight}));
  auto& tab = button.Object().Add<UIBottomButton>();
  tab.m_uiItemRoot = button.Object();
  tab.m_type = type;
  tab.m_openImg = TabLook(button.Object(), "Open", art, name, true);
  tab.m_closeImg = TabLook(button.Object(), "Closed", art, name, false);
  tab.m_redDot = Hidden(RedDot(AddRect(button.Object(), "Alert", Sized({280, 70}))));
  bar.m_button.emplace_back(button);
}

void BuildTabs(UIBottom& bar, SceneObject& layer) {
  Image& ground = Box(layer, "Tabs", "", BottomBand(0, RoomStrip::kBarHeight), kInk);
  ground.SetSolid(true);
  ground.SetRaycastTarget(true);
  SceneObject& tabs = ground.Object();

  bar.m_white = AddRect(tabs, "Marker", Fill({10, 10, 10, 6})).Add<Scrollbar>();
  bar.m_white->SetDraggable(false);
  bar.m_white->SetHandle(Box(bar.m_white->Object(), "Handle", "Kit/button_violet").Object());
  bar.m_white->SetSize(2.F / 3);
  bar.m_white->SetValue(RoomStrip::kRoomPage);
  AddTab(bar, tabs, "Coins", "Icons/coins_2", BottomButtonType::Shop);
  AddTab(bar, tabs, "Room", "Icons/feature_room", BottomButtonType::Other);
}

}  // namespace

RoomStrip BuildRoomStrip(GameUI& ui, SceneObject& layer) {
  SceneObject& strip = AddRect(layer, "Strip").Add<HitArea>().Object();
  auto& bar = strip.Add<UIBottom>();
  bar.m_parent = strip;
  bar.m_contents = StripPart(strip, "Pages");
  // With two pages, the strip then keeps pace with the finger, and a fifth of the screen turns the page.
  bar.m_dragMultiple = 2;
  bar.m_slidingMultiple = 2.5F;
  BuildCoinPage(ui, bar, AddPage(bar, "Coins"));
  SceneObject& roomPage = AddPage(bar, "Room");
  BuildTabs(bar, layer);

  // The strip follows the bar's marker, page by page.
  const auto follow = [&bar] {
    const float pagesBack = RoomStrip::kRoomPage - bar.m_white->Value();
    bar.m_contents->Rect().SetAnchoredPosition({pagesBack * bar.m_parent->Rect().Size().x, 0});
  };
  OnResize(strip, follow);
  bar.m_white->onValueChanged.Add(&bar, [follow](float) { follow(); });
  return {bar, roomPage};
}
