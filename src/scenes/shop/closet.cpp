#include "engine/ui/clip_rect.h"
#include "engine/ui/layout.h"
#include "scenes/match/upgrade_rows.h"
#include "scenes/screens.h"
#include "scenes/shop/closet_cells.h"
#include "scenes/shop/offer_cards.h"
#include "scenes/theme/game_widgets.h"
#include "shop/closet/ui_shop_snake_skin.h"

using namespace theme;

namespace {

/// The tabs and their panel fill a 16:9 screen, and keep that size on a wider or a taller one.
constexpr Vec2 kBoardSize{1848, 868};
constexpr Vec2 kTabSize{300, 96};
/// How far the tabs reach down behind the panel.
constexpr float kTabOverlap = 8;
constexpr Insets kPanelPadding{34, 32, 34, 46};
constexpr float kStageWidth = 680;
constexpr Vec2 kOfferButton{290, 124};

UIShopSnakeSkin::Page TabbedPage(SceneObject& tabs, SceneObject& panel, const std::string& title) {
  const TabParts tab = Tab(tabs, title, title, Sized(kTabSize));
  tab.selected.SetActive(true);
  return {AddRect(panel, title + "Page", Fill(kPanelPadding)), tab.button,
          Box(tab.selected, "Mask", "Kit/tab_off").Object()};
}

void BuildSkinActions(UIShopSnakeSkin& closet, SceneObject& stage) {
  const Place statusLine = BottomBand(166, 54, kGap);
  closet.m_hadBuyText = Label(stage, "Owned", "Owned", Outlined(kSmall), statusLine);
  closet.m_adLimitTimeText = Label(stage, "Rental", "", Outlined(kSmall), statusLine);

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
  const Place left = Between(Anchor::kBottomLeft, Anchor::kTopLeft, {0, 0, -kStageWidth, 0});
  SceneObject& stage = OfferCard(page, "Stage", Hue::Pink, left);
  SceneObject& spotlight = AddRect(stage, "Spotlight", Fill({10, 10, 10, 20}));
  spotlight.Add<ClipRect>();
  Shine(spotlight, Centered({0, 50}, {900, 900}), Color::White().WithAlpha(0.6F));
  Picture(spotlight, "Glow", "Kit/glow", Centered({0, 50}, {640, 640})).SetAlpha(0.7F);
  Picture(stage, "Shadow", "Kit/shadow", Centered({0, -92}, {520, 130})).SetAlpha(0.5F);
  closet.m_snakeIdle = SkinPreview(stage, "Preview", Centered({6, 50}, {620, 290}));
  Twinkles(stage, {270, 190});
  closet.m_nameText = Label(stage, "Name", "", Outlined(kTitle), TopBand(24, 96, kGap));
  BuildSkinActions(closet, stage);

  closet.m_skinList = ScrollList(page, "List", Fill({kStageWidth + 8, -12, -12, -12}), Orientation::Vertical, 3, 20);
  closet.m_shopSnakeSkinItem = SkinCellTemplate();
}

}  // namespace

void BuildCloset(GameUI& ui) {
  const PageParts page = Page(ui.popups, "SnakesSkinShop_Menu", "CLOSET");
  auto& closet = ui.AddPanel<UIShopSnakeSkin>(page.root);
  closet.m_backBtn = page.back;
  const IconText coins = CoinCounter(ui, page.root, CounterLayer::Panel);
  coins.text.Object().Rect().Set(Fill({80, 0, 76, 0}));
  closet.m_shopBtn = RoundButton(coins.root, "More", "Icons/plus", Hue::Green, At(Anchor::kRight, {10, 0}, {88, 88}));

  SceneObject& board = AddRect(page.body, "Board", Sized(kBoardSize));
  SceneObject& tabs = Row(board, "Tabs", TopBand(0, kTabSize.y), 12);
  SceneObject& panel = Box(board, "Panel", "Kit/panel", Fill({0, kTabSize.y - kTabOverlap, 0, 0})).Object();
  closet.m_skin = TabbedPage(tabs, panel, "Skins");
  closet.m_cultivate = TabbedPage(tabs, panel, "Upgrades");
  closet.m_map = TabbedPage(tabs, panel, "Floors");

  BuildSkinsPage(closet, *closet.m_skin.content);
  auto& upgrades = ui.AddHost<UIPropUpgrade>();
  upgrades.m_coinTxt = coins.text;
  upgrades.m_propUpgradeItems = BuildUpgradeRows(*closet.m_cultivate.content, Fill(), closet);
  closet.m_mapItemParent = Grid(*closet.m_map.content, "Grid", Fill(), 3);
  closet.m_mapItem = FloorCellTemplate();
}
