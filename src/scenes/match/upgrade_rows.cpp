/*
 * Turns the list of boosts into a column of upgrade cards, each with an icon, a level with its
 * pips, and an offer at the right end. BuildUpgradeRows measures the column, has BuildRow make a
 * card for each boost and returns the row components in list order, with the caller's panel set on
 * each. The row heights follow from the column's height and are set again when the column is
 * resized.
 */
#include "scenes/match/upgrade_rows.h"

#include "data/boost_tables.h"
#include "engine/ui/layout.h"
#include "framework/game_consts.h"
#include "scenes/theme/theme.h"
#include "ui/panel/build_part.h"

using namespace theme;

namespace {

constexpr float kRowGap = 12;
constexpr float kWideRow = 1100;
constexpr float kInset = 14;
constexpr float kOfferHeight = 120;

/// Ten notches across `strip`, each with the pip that lights it.
List<Handle<SceneObject>> BuildPips(SceneObject& strip) {
  constexpr float kShare = 1.F / UIPropUpgradeItem::kLevels;
  List<Handle<SceneObject>> pips;
  for (int i = 0; i < UIPropUpgradeItem::kLevels; ++i) {
    // With ten levels each notch takes a tenth of the strip, so the fourth one, at index 3, spans
    // 0.3 to 0.4 of its width.
    const float left = static_cast<float>(i) * kShare;
    const Place place = Between({left, 0}, {left + kShare, 1}, Insets::Sides(2, 0));
    Image& notch = Box(strip, "Notch", "Kit/box", place, kBrown.WithAlpha(0.25F));
    notch.SetBorderScale(0.3F);
    Image& pip = Box(notch.Object(), "Pip", "Kit/button_green");
    pip.SetBorderScale(0.3F);
    pips.emplace_back(pip.Object());
  }
  return pips;
}

void BuildLevel(UIPropUpgradeItem& row, const Place& place) {
  SceneObject& level = AddRect(row.Object(), "Level", place);
  row.m_nameTxt = Label(level, "Name", "", Inked(kNormal).Left(), Between({0, 0.4F}, {0.7F, 1}));
  row.m_propLvlTxt = Label(level, "Number", "", Caption(kNormal).Right(), Between({0.7F, 0.4F}, {0.99F, 1}));
  row.m_schedules = BuildPips(AddRect(level, "Pips", BottomBand(4, 36)));
}

void BuildOffers(UIPropUpgradeItem& row, const Place& place) {
  // The price button, the video button and the finished mark are all built at the same place, one
  // over another, and the row holds a handle to each.
  const ButtonParts buy = PriceButton(row.Object(), "Buy", "", place);
  row.m_buyBtn = buy;
  row.m_coin = buy.icon->Object();
  row.m_priceTxt = buy.label;
  row.m_ADBtn = VideoButton(row.Object(), "Video", "Free", place);

  const IconText top = Amount(AddRect(row.Object(), "Finished", place), "Max", "Icons/crown", Sized({190, 68}));
  top.text.SetText("MAX");
  // The parent is the whole "Finished" area, so switching it takes the crown and the text along.
  row.m_finish = top.root.Parent();
}

UIPropUpgradeItem& BuildRow(SceneObject& column, const ITEMS_BOOST_DATA& boost, Vec2 size) {
  auto& row = Card(column, fmt::format("Boost{}", boost.ID), Sized(size)).Add<UIPropUpgradeItem>();
  row.m_uiItemRoot = row.Object();
  row.bootsId = boost.ID;

  const bool wide = size.x > kWideRow;
  const float iconSide = size.y - 2 * kInset;
  const float offerWidth = wide ? 280 : 216;
  const float left = iconSide + 2 * kInset;
  // What the icon and the offer leave free. A row of 640 x 122.4 has an icon of 94.4, so its level
  // starts at 122.4 and gets 640 - 122.4 - 216 - 28 = 273.6. A wide row gives the level 45% of
  // this and the description the rest.
  const float between = size.x - left - offerWidth - 2 * kInset;
  const float levelWidth = wide ? between * 0.45F : between;

  row.m_propIcon = Picture(row.Object(), "Icon", "", At(Anchor::kLeft, {kInset, 0}, Vec2(iconSide)));
  BuildLevel(row, At(Anchor::kLeft, {left, 0}, {levelWidth, kOfferHeight}));
  if (wide) {
    const Place rest = Fill({left + levelWidth + 2 * kGap, 8, offerWidth + 2 * kInset, 8});
    Label(row.Object(), "Effect", boost.DESCRIPTION, Caption(kSmall).Left().Wrapped(), rest);
  }
  BuildOffers(row, At(Anchor::kRight, {-kInset, 0}, {offerWidth, kOfferHeight}));
  return row;
}

}  // namespace

UpgradeRows BuildUpgradeRows(SceneObject& parent, const Place& place, UIBasePanel& panel) {
  SceneObject& column = Column(parent, "Upgrades", place, kRowGap);
  // `column` refers to the scene object itself, so copies of this lambda stay usable in the resize
  // callback after the function has returned.
  const auto rowSize = [&column] {
    const Vec2 room = column.Rect().Size();
    return Vec2{room.x, (room.y + kRowGap) / static_cast<float>(GameConsts::PropUpgrade.Count()) - kRowGap};
  };
  const Vec2 size = rowSize();
  // The rows share out the column's height again when it grows, as the result's panel does on a tall screen.
  OnResize(column, [&column, rowSize] {
    // Only the card's own size changes here. The icon's side, the level's width and the choice
    // between wide and narrow stay as BuildRow first worked them out.
    for (SceneObject* row : column.Children()) row->Rect().SetSize(rowSize());
  });
  UpgradeRows rows;
  for (const int boostId : GameConsts::PropUpgrade) {
    BuildPart(column, fmt::format("the upgrade of {}", boostId), [&] {
      rows.emplace_back(BuildRow(column, DICT_ITEMS_BOOST::Para()[boostId], size));
      rows.back()->panelComp = panel;
    });
  }
  return rows;
}
