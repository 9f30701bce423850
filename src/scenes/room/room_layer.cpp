#include "data/room_tables.h"
#include "engine/tween/animator.h"
#include "engine/tween/ease.h"
#include "engine/ui/control.h"
#include "engine/ui/scroll_view.h"
#include "framework/events/events.h"
#include "framework/game_consts.h"
#include "framework/timer/timer.h"
#include "home/room/level/level_state_panels.h"
#include "home/room/navigation/page_scrollview.h"
#include "home/room/navigation/ui_bottom.h"
#include "home/room/pages/home_pages.h"
#include "home/room/resources/resource_counters.h"
#include "home/room/resources/ui_end_pos_scale.h"
#include "scenes/game_ui.h"
#include "scenes/room/room_parts.h"
#include "scenes/screens.h"
#include "scenes/theme/theme.h"
#include "state/house/obj_house.h"

using namespace theme;

namespace {

constexpr float kCounterTop = -kMargin - 22;
/// How far a counter takes taps above and below its pill.
constexpr float kCounterReach = (Control::kMinTouchSize - kCounterSize.y) / 2;
/// The room is too bright and busy for smoke.
constexpr Color kPillColor = kInk.WithAlpha(0.92F);
constexpr Vec2 kMenuTileSize{300, 300};

/// The touch area of a counter whose pill hangs `offset` from the top edge at `anchor`.
Place TopCounterPlace(Vec2 anchor, Vec2 offset, float width) {
  return At(anchor, offset + Vec2(0, kCounterReach), {width, Control::kMinTouchSize});
}

/// A place for a button in a corner just above the bottom bar.
Place CornerPlace(Vec2 corner, Vec2 size) {
  return At(corner, {corner == Anchor::kBottomLeft ? kMargin : -kMargin, RoomStrip::kBarHeight + kGap}, size);
}

/// An animator on `host` that slides `part` in from `away` and out again. Left alone, the part is in place.
Animator& AddSlide(SceneObject& host, SceneObject& part, Vec2 away, const char* stateIn, const char* stateOut) {
  constexpr float kSeconds = 0.18F;
  const auto pose = [&part, away](float gone) { part.Rect().SetAnchoredPosition(away * Eased(Ease::InQuad, gone)); };
  auto& animator = host.Add<Animator>();
  animator.AddState({"Rest", kSeconds, false, [pose](float) { pose(0); }});
  animator.AddState({stateIn, kSeconds, false, [pose](float t) { pose(1 - t); }});
  animator.AddState({stateOut, kSeconds, false, pose});
  return animator;
}

struct PageBars {
  SceneObject& top;
  SceneObject& bottom;
};

/// The bottom bar's animator goes on `bottomHost`: the page can be left only while that is active.
PageBars BuildBars(UIRoomLayerPage& page, SceneObject& bottomHost) {
  const PageBars bars{AddRect(*page.m_page, "Top"), AddRect(*page.m_page, "Bottom")};
  page.m_topAnimator = AddSlide(bars.top, bars.top, {0, 260}, PageStates::kTopIn, PageStates::kTopOut);
  page.m_bottomAnimator = AddSlide(bottomHost, bars.bottom, {0, -320}, PageStates::kBottomIn, PageStates::kBottomOut);
  return bars;
}

/// Where every page has its title, though narrower, to leave room for the counters.
void BuildHeading(SceneObject& parent, std::string title) {
  constexpr float kRibbonTop = -kMargin - 55;
  TitleRibbon(AddRect(parent, "Heading", At(Anchor::kTop, {0, kRibbonTop}, {0, 0})), std::move(title), 560);
}

void BuildProgress(UIPageHome& home, SceneObject& page) {
  const Place place = At(Anchor::kTopLeft, {kMargin + kIconButtonSize.x + 40, kCounterTop}, {420, kCounterSize.y});
  const IconText pill = Counter(page, "Progress", "Icons/hammer", place);
  pill.root.Get<Image>().SetColor(kPillColor);
  pill.text.SetText("");
  home.m_unlocking = pill.root;
  home.m_slider = Bar(pill.root, "Bar", Hue::Green, Fill({86, 12, 14, 12}));
  home.m_sliderTxt = Label(home.m_slider->Object(), "Done", "", Outlined(kSmall));
  home.m_complete =
      Hidden(Picture(pill.root, "Complete", "Icons/crown", At(Anchor::kRight, {40, 6}, {96, 96})).Object());
  home.m_unlockNewRoom = Hidden(*Tag(page, "NewRoom", "NEW ROOM", place).Object().Parent());
}

void BuildHomePage(UIPageHome& home, SceneObject& page) {
  home.m_page = AddRect(page, "HomePage");
  const PageBars bars = BuildBars(home, *home.m_page);
  BuildHeading(bars.top, PlayerHouse().currentRoom->Row().NAME);
  home.m_gameinPageBtn = IconTextButton(bars.bottom, "Menu", "Icons/bag", "Menu", Hue::Blue,
                                        CornerPlace(Anchor::kBottomLeft, kButtonSize));
  BuildProgress(home, page);

  const Place corner = CornerPlace(Anchor::kBottomRight, {440, 140});
  home.m_openRoomBtn = IconTextButton(page, "Decorate", "Icons/hammer", "Decorate", Hue::Green, corner);
  SceneObject& decorate = Pulse(home.m_openRoomBtn->Object(), 0.025F);
  home.m_redDot = Box(decorate, "Affordable", "Kit/round_pink", At(Anchor::kTopRight, {16, 22}, {72, 72})).Object();
  home.m_redDotTxt = Label(*home.m_redDot, "Count", "", Outlined(kNormal), Fill({0, 0, 0, 6}));
}

void BuildHearts(SceneObject& parent) {
  const Place place = TopCounterPlace(Anchor::kTop, {0, -184}, kCounterSize.x);
  const IconText pill = TouchCounter(parent, "Hearts", "Icons/item_heart", place, kPillColor);
  auto& hearts = pill.root.Add<UIHeart>();
  hearts.m_uiItemRoot = pill.root;
  hearts.m_itemID = GameConsts::HeartID;
  hearts.m_Btn = pill.root.Add<Button>();
  hearts.m_Btn->SetDips(false);
  hearts.m_midTxt = pill.text;
  hearts.m_freeEnergyIcon = Label(pill.icon.Object(), "Number", "", Outlined(kNormal));
  hearts.m_add = Picture(pill.root, "Refilling", "Icons/clock", At(Anchor::kRight, {24, 0}, {60, 60})).Object();
  hearts.m_norIcon = Picture(pill.icon.Object(), "Free", "Icons/item_energy").Object();
  hearts.m_freeTxt = Label(pill.root, "FreeTime", "", Golden(kNormal), Fill({80, 0, 20, 0}));
}

/// Hints that turn over by themselves.
void BuildHints(SceneObject& parent) {
  constexpr Vec2 kSize{1100, Control::kMinTouchSize};
  constexpr std::pair<const char*, const char*> kHints[] = {
      {"Icons/item_star", "Stars buy new things for your den"},
      {"Icons/feature_achievements", "Many awards pay out in stars"},
      {"Icons/item_energy", "A gift waits here every morning at 8"},
  };
  const Place place = At(Anchor::kBottom, {0, RoomStrip::kBarHeight + 34}, kSize);
  SceneObject& plate = Box(parent, "Hints", "Kit/box", place, ShadesOf(Hue::Violet).lip).Object();
  ScrollView& view = ScrollList(plate, "List", Fill(), Orientation::Horizontal, 1, 0);
  auto& pager = view.Object().Add<PageScrollview>();
  pager.movetime = 3;
  pager.AutoTime = 4;
  for (const auto& [art, text] : kHints) {
    SceneObject& hint = AddRect(view.Content(), "Hint", Sized(kSize));
    Picture(hint, "Icon", art, At(Anchor::kLeft, {30, 0}, {88, 88}));
    Label(hint, "Text", text, Plain(kNormal), Fill({130, 0, 30, 0}));
  }
}

Button& MenuTile(SceneObject& parent, const std::string& name, std::string_view art, std::string text) {
  const ButtonParts tile = EntryButton(parent, name, art, std::move(text), Sized(kMenuTileSize));
  tile.icon->Object().Rect().Set(Fill({50, 30, 50, 90}));
  tile.label->Object().Rect().Set(BottomBand(24, 70, 10));
  tile.label->SetStyle(Outlined(kLarge).style);
  return tile.button;
}

UIPageGameIn& BuildGamePage(GameUI& ui, SceneObject& page) {
  auto& menu = ui.AddHost<UIPageGameIn>();
  menu.m_uiRoot = AddRect(page, "MenuRoot");
  menu.m_page = Hidden(AddRect(page, "MenuPage"));
  Dimmer(*menu.m_page);
  // The way back also serves the decorating view, in which neither page shows.
  SceneObject& wayBack = AddRect(page, "WayBack");
  menu.m_homePageBtn =
      IconTextButton(wayBack, "Done", "Icons/check", "Done", Hue::Blue, CornerPlace(Anchor::kBottomLeft, kButtonSize));

  const PageBars bars = BuildBars(menu, wayBack);
  BuildHeading(bars.top, "Menu");
  BuildHearts(bars.top);
  BuildHints(bars.bottom);

  SceneObject& middle = AddRect(*menu.m_page, "Middle");
  menu.m_middleAnimator = AddSlide(middle, middle, {1900, 0}, PageStates::kMiddleIn, PageStates::kMiddleOut);
  SceneObject& tiles = Row(middle, "Tiles", Centered({0, 20}, {1200, kMenuTileSize.y}), 70);
  menu.m_mapBtn = MenuTile(tiles, "Decorations", "Icons/hammer", "Decorate");
  menu.m_shopBtn = MenuTile(tiles, "ToShop", "Icons/feature_shop", "Shop");
  menu.m_shopRedDot = Hidden(RedDot(menu.m_shopBtn->Object()));
  auto& playing = ui.AddHost<UIGamePlaying>();
  playing.m_uiRoot = AddRect(tiles, "GamePlaying", Sized(kMenuTileSize));
  playing.m_bagBtn = MenuTile(*playing.m_uiRoot, "OpenBag", "Icons/bag", "Bag");
  return menu;
}

/// Gives the counter's icon, which can pulse.
SceneObject& BuildCounter(SceneObject& parent, std::string name, std::string_view art, GameResourceType type,
                          const Place& place) {
  const IconText pill = TouchCounter(parent, std::move(name), art, place, kPillColor);
  auto& counter = pill.root.Add<UIGameResource>();
  counter.m_resourceType = type;
  counter.m_numTxt = pill.text;
  counter.m_button = pill.root.Add<Button>();
  counter.m_isHome = true;
  SceneObject& more = Picture(pill.root, "More", "Kit/round_green", At(Anchor::kRight, {14, 0}, {56, 56})).Object();
  Picture(more, "Plus", "Icons/plus", Fill({11, 9, 11, 13}));
  pill.text.Object().Rect().Set(Fill({80, 0, 46, 0}));

  SceneObject& icon = pill.icon.Object();
  const auto swell = [&icon](float t) { icon.SetLocalScale(1 + 0.2F * std::sin(t * kPi)); };
  icon.Add<Animator>().AddState({"Pulse", 0.3F, true, swell});
  return icon;
}

UIEndPosScale& BuildCounters(GameUI& ui, SceneObject& layer) {
  auto& pulses = ui.AddHost<UIEndPosScale>();
  pulses.m_uiRoot = AddRect(layer, "Counters");
  pulses.m_starPos =
      BuildCounter(*pulses.m_uiRoot, "Stars", "Icons/item_star", GameResourceType::Hammer,
                   TopCounterPlace(Anchor::kTopRight, {-kMargin - kCounterSize.x - 56, kCounterTop}, 230));
  pulses.m_coinPos = BuildCounter(*pulses.m_uiRoot, "Coins", "Icons/item_coin", GameResourceType::Diamond,
                                  TopCounterPlace(Anchor::kTopRight, {-kMargin, kCounterTop}, kCounterSize.x));
  ui.AddCoinTarget(*pulses.m_coinPos, CounterLayer::Panel);
  return pulses;
}

/// Calls back whenever its object comes into view or goes out of it.
class ViewWatch final : public Component {
 public:
  explicit ViewWatch(std::function<void()> changed) : m_changed(std::move(changed)) {}

  void OnEnable() override { m_changed(); }
  void OnDisable() override { m_changed(); }

 private:
  std::function<void()> m_changed;
};

/// Each of the two buttons between the views shows only where it leads somewhere, and never both: "Done" leaves every
/// view but the room's own page, "Decorate" leads from that page to the decorations' controls.
void ShowWaysOn(SceneObject& page, UIPageHome& home, UIPageGameIn& menu, List<Handle<SceneObject>> controls) {
  SceneObject& hint = Box(page, "Hint", "Kit/bubble", At(Anchor::kTop, {-20, kCounterTop + 8}, {490, 96})).Object();
  Label(hint, "Text", "Tap a price to buy it", Inked(kNormal), Fill({20, 0, 20, 8}));
  const auto show = [&, controls] {
    const bool decorating = std::ranges::any_of(controls, [](const auto& group) { return group->IsActive(); });
    const bool finished = home.m_complete->IsActive();
    hint.SetActive(decorating && !finished);
    SetShown(home.m_openRoomBtn, home.m_page->IsActive() && !decorating && !finished && !menu.m_page->IsActive());
    SetShown(menu.m_homePageBtn, !home.m_page->IsActive());
  };
  // What the buttons follow may change while the room is away, which its page's return catches. A decoration's
  // controls may also change while their choices are hidden, which the choices' return catches.
  List<SceneObject*> watched{&page, home.m_page.Get(), menu.m_page.Get(), home.m_complete.Get()};
  for (const Handle<SceneObject>& group : controls) {
    watched.push_back(group.Get());
    watched.push_back(group->Parent());
  }
  for (SceneObject* object : watched) object->Add<ViewWatch>(show);
}

void BuildWayInAndOut(GameUI& ui, UIPageHome& home, UIBottom& bar) {
  const ButtonParts entry = EntryButton(ui.EntrySlot(HubEntry::Room), "Room", "Icons/feature_room", "Room", Fill());
  OnTap(entry, &home, [&home] { home.Show(); });
  SceneObject& alert = Hidden(RedDot(entry.Object()));
  home.onRedDot.Add(&alert, [&alert](bool shown) { alert.SetActive(shown); });

  const Place corner = At(Anchor::kTopLeft, {kMargin, -kMargin}, kIconButtonSize);
  // The room opens on its own page next time, whichever view it was left from.
  const auto leave = [&] {
    TL::Timer::Kill(UIRoomLayerPage::kLeaveTimerId);
    Raise(EEventType::Logic_Page_Home);
    home.Hide();
    bar.MovePanel(RoomStrip::kRoomPage);
  };
  OnTap(IconButton(*home.m_uiRoot, "Close", "Icons/back", Hue::Violet, corner), &home, leave, kSoftTapSound);
}

}  // namespace

// Everything that the room switches on by itself lies under one hidden root, so the hub never sees it.
void BuildRoom(GameUI& ui) {
  SceneObject& layer = PanelRoot(ui.popups, "RoomLayer");
  auto& home = ui.AddPanel<UIPageHome>(layer);
  const RoomStrip strip = BuildRoomStrip(ui, layer);
  const UIEndPosScale& counters = BuildCounters(ui, layer);
  List<Handle<SceneObject>> controls = BuildDen(strip.roomPage, *counters.m_starPos);
  BuildHomePage(home, strip.roomPage);
  UIPageGameIn& menu = BuildGamePage(ui, strip.roomPage);
  ShowWaysOn(strip.roomPage, home, menu, std::move(controls));
  BuildWayInAndOut(ui, home, strip.bar);

  BuildRoomDialogs(ui, strip.roomPage);
  BuildBag(ui);
  BuildRoomRewards(ui);
}
