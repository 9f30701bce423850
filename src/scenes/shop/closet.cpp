#include "engine/ui/layout.h"
#include "scenes/match/upgrade_rows.h"
#include "scenes/screens.h"
#include "scenes/shop/closet_cells.h"
#include "scenes/shop/offer_cards.h"
#include "scenes/theme/game_widgets.h"
#include "shop/closet/ui_shop_snake_skin.h"

using namespace theme;

namespace {

/// A thumb's height, of which the tab's drawing takes the lower part.
constexpr Vec2 kTabSize{300, Control::kMinTouchSize};
/// How far the tabs reach down behind the panel.
constexpr float kTabOverlap = 8;
constexpr Insets kPanelPadding{34, 32, 34, 46};
/// The list keeps three columns; a wider screen gives the preview more room.
constexpr float kListWidth = 1092;
constexpr Vec2 kOfferButton{290, 124};

UIShopSnakeSkin::Page TabbedPage(SceneObject& tabs, SceneObject& panel, const std::string& title) {
  const TabParts tab = Tab(tabs, title, title, Sized(kTabSize));
  tab.selected.SetActive(true);
  return {AddRect(panel, title + "Page", Fill(kPanelPadding)), tab.button,
          Box(tab.selected, "Mask", "Kit/tab_off").Object()};
}

void BuildSkinActions(UIShopSnakeSkin& closet, SceneObject& stage) {
  const Place statusLine = BottomBand(166, 54, kGap);
  closet.m_hadBuyText = Label(stage, "Owned", "Owned", Outlined(kNormal), statusLine);
  closet.m_adLimitTimeText = Label(stage, "Rental", "", Outlined(kNormal), statusLine);

  SceneObject& actions = Row(stage, "Actions", BottomBand(34, kOfferButton.y));
  const ButtonParts buy = PriceButton(actions, "Buy", "", Sized(kOfferButton));
  closet.m_buyBtn = buy;
  closet.m_buyText = buy.label;
  const ButtonParts video = VideoButton(actions, "Video", "", Sized({230, kOfferButton.y}));
  closet.m_adBtn = video;
  closet.m_adText = video.label;
  const ButtonParts pay = TextButton(actions, "Pay", "", Hue::Green, Sized(kOfferButton));
  closet.m_payBtn = pay;
  closet.m_payText = pay.label;
  closet.m_useBtn = TextButton(actions, "Wear", "Wear it", Hue::Green, Sized(kWideButtonSize));
  Pulse(closet.m_useBtn->Object(), 0.025F);

  const IconText worn = Amount(actions, "Wearing", "Icons/check", Sized({330, 80}));
  worn.text.SetText("Wearing");
  closet.m_wornMark = worn.root;
}

void BuildSkinsPage(UIShopSnakeSkin& closet, SceneObject& page) {
  // Dark, as the arena's floor is, so that every skin stands out on it, the pink ones too.
  SceneObject& stage = Showcase(page, "Stage", Fill({0, 0, kListWidth + 8, 0}), {0, 50});
  Picture(stage, "Glow", "Kit/glow", Centered({0, 50}, {640, 640})).SetAlpha(0.45F);
  Picture(stage, "Shadow", "Kit/shadow", Centered({0, -92}, {520, 130})).SetAlpha(0.5F);
  closet.m_snakeIdle = SkinPreview(stage, "Preview", Centered({6, 50}, {620, 290}));
  Twinkles(stage, {270, 190});
  closet.m_nameText = Label(stage, "Name", "", Outlined(kTitle), TopBand(24, 96, kGap));
  BuildSkinActions(closet, stage);

  const Place right = Between(Anchor::kBottomRight, Anchor::kTopRight, {-kListWidth, -12, -12, -12});
  closet.m_skinList = ScrollList(page, "List", right, Orientation::Vertical, 3, 20);
  closet.m_shopSnakeSkinItem = SkinCellTemplate();
}

/// Two rows of three floors, or on a screen tall enough for them three rows of two wider ones.
SceneObject& FloorGrid(SceneObject& page) {
  SceneObject& grid = Grid(page, "Grid", Fill(), 3);
  OnResize(grid, [&grid] {
    const Vec2 room = grid.Rect().Size();
    const bool tall = room.y >= 3 * kFloorCellSize.y + 2 * kGap;
    grid.Get<GridLayout>().columns = tall ? 2 : 3;
    // The cells share the width out, so that a wide screen's grid spans the board.
    const float width = tall ? (room.x - kGap) / 2 : std::max((room.x - 2 * kGap) / 3, kFloorCellSize.x);
    for (SceneObject* cell : grid.Children()) cell->Rect().SetSize({width, kFloorCellSize.y});
  });
  return grid;
}

}  // namespace

void BuildCloset(GameUI& ui) {
  const PageParts page = Page(ui.popups, "SnakesSkinShop_Menu", "CLOSET");
  auto& closet = ui.AddPanel<UIShopSnakeSkin>(page.root);
  closet.m_backBtn = page.back;
  const IconText coins = CoinCounter(ui, page.root, CounterLayer::Panel);
  coins.text.Object().Rect().Set(Fill({80, 0, 76, 0}));
  // The button reaches beyond its round, to take a thumb.
  Button& more = BareButton(coins.root, "More", "", At(Anchor::kRight, {26, 0}, Vec2(Control::kMinTouchSize)));
  Picture(Picture(more.Object(), "Round", "Kit/round_green", Sized({88, 88})).Object(), "Plus", "Icons/plus",
          Fill(Insets::All(17)));
  closet.m_shopBtn = more;

  // The tabs and their panel fill the screen inside its margins.
  SceneObject& board = AddRect(page.body, "Board");
  // The tabs reach up beyond their drawings, into the space below the title.
  SceneObject& tabs = Row(board, "Tabs", TopBand(kTabHeight - kTabSize.y, kTabSize.y), 12);
  SceneObject& panel = Box(board, "Panel", "Kit/panel", Fill({0, kTabHeight - kTabOverlap, 0, 0})).Object();
  closet.m_skin = TabbedPage(tabs, panel, "Skins");
  closet.m_cultivate = TabbedPage(tabs, panel, "Upgrades");
  closet.m_map = TabbedPage(tabs, panel, "Floors");

  BuildSkinsPage(closet, *closet.m_skin.content);
  auto& upgrades = ui.AddHost<UIPropUpgrade>();
  upgrades.m_coinTxt = coins.text;
  upgrades.m_propUpgradeItems = BuildUpgradeRows(*closet.m_cultivate.content, Fill(), closet);
  closet.m_mapItemParent = FloorGrid(*closet.m_map.content);
  closet.m_mapItem = FloorCellTemplate();
}
