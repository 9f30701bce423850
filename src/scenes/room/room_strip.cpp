#include "engine/ui/canvas.h"
#include "engine/ui/clip_rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/scrollbar.h"
#include "home/room/navigation/ui_bottom.h"
#include "scenes/room/room_parts.h"
#include "scenes/shop/pack_pages.h"
#include "scenes/theme/theme.h"

using namespace theme;

namespace {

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

void BuildCoinPage(GameUI& ui, UIBottom& bar, SceneObject& page) {
  bar.m_shopBoard = page.Add<Canvas>();
  bar.m_shopBoardBackground = Backdrop(page);
  bar.m_shopBoardMask = Hidden(Dimmer(page).Object());

  ScrollView& list = AddScrollView(page, "List", Fill({0, 170, 0, UIBottom::kShopListBottom}));
  bar.m_shopBoardScrollView = list.Object();
  auto& drag = list.Object().Add<ShopDrag>();
  drag.uiBottom = bar;
  drag.scrollRect = list;
  SceneObject& content = list.Content();
  OnResize(list.Object(), [&list] { list.Content().Rect().SetSize(list.Object().Rect().Size()); });
  Shine(content, Centered({0, 190}, {340, 340}));
  Bob(Picture(content, "Vault", "Icons/coins_5", Centered({0, 210}, {270, 270})).Object(), 6);
  BuildCoinPackList(ui, Box(content, "Shelf", "Kit/panel", Centered({0, -130}, {1660, 460})).Object(),
                    Centered({0, 6}, {1550, 370}));

  SceneObject& banner = AddRect(page, "Banner", At(Anchor::kTop, {0, -90}, {600, 0}));
  bar.m_shopBoardBanner = banner.Add<Canvas>();
  TitleRibbon(banner, "COINS", 560);
  const Place corner = At(Anchor::kRight, {-kMargin, 140}, kIconButtonSize);
  bar.m_shopBoardCloseBtn = RoundButton(page, "CloseBoard", "Icons/close", Hue::Pink, corner);
  Hidden(bar.m_shopBoardCloseBtn->Object());
}

/// The open look lies on the bar's sliding marker; the closed one brings a tab of its own.
SceneObject& TabLook(SceneObject& tab, std::string name, std::string_view art, std::string text, bool open) {
  SceneObject& look = AddRect(tab, std::move(name));
  if (!open) Box(look, "Tab", "Kit/tab_off", Fill({10, 10, 10, 6}));
  Picture(look, "Icon", art, Centered({-80, 2}, {92, 92}));
  Label(look, "Label", std::move(text), Outlined(kLarge).Left(), Centered({100, 0}, {240, 80}));
  look.SetLocalScale(open ? 1 : 0.8F);
  return look;
}

void AddTab(UIBottom& bar, SceneObject& tabs, const std::string& name, std::string_view art, BottomButtonType type) {
  Button& button = BareButton(tabs, name + "Tab", "", At(Anchor::kLeft, {0, 0}, {620, RoomStrip::kBarHeight}));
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

  Animate(strip, [&bar](float) {
    const float pagesBack = RoomStrip::kRoomPage - bar.m_white->Value();
    bar.m_contents->Rect().SetAnchoredPosition({pagesBack * bar.m_parent->Rect().Size().x, 0});
  });
  return {bar, roomPage};
}
