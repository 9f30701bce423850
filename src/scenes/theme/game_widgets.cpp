/*
 * Builds the widgets that need a component to run them: the swaying snake, the coin counters, the
 * lockable hub entry and the reward cells. Each function lays out the pictures and texts first,
 * then stores handles to them in the component's fields. Renaming or moving a child is harmless as
 * long as those handles still point to the right object.
 */
#include "scenes/theme/game_widgets.h"

#include "engine/tween/animator.h"
#include "scenes/theme/theme.h"
#include "ui/widgets/ui_coin.h"

namespace theme {
namespace {

// A preview is laid out in the skins' own units, in which a body part is 144 across, and then scaled to its place.
constexpr float kPreviewHeight = 330;
// Far less than the 144 of a part's width, so neighbours overlap and read as one body.
constexpr float kPartSpacing = 42;
// The sway to each side of the spine. Together with a part's width it spans 2 * 62 + 144 = 268,
// which fits the preview's 330 while `reach` is 1.
constexpr float kSwayHeight = 62;
constexpr float kSwaySeconds = 2.2F;
/// The room that the head and the tail take beyond the ends of the spine.
constexpr float kEndRoom = 130;

/// One part on the snake's spine, and its image. It sways `lead` of a period ahead of its animator.
Image& SwayingPart(SceneObject& parent, std::string name, float x, float height, float restPhase, float lead) {
  SceneObject& part = AddRect(parent, std::move(name), Sized({0, 0}));
  // The part rides a sine wave and faces along its slope. The facing is the wave's tangent
  // multiplied by the wavelength, which leaves its direction unchanged.
  const auto pose = [&part, x, height, lead](float phase) {
    constexpr float kWavelength = kPartSpacing / SnakeIdle::kPhaseStep;
    const float angle = (phase + lead) * 2 * kPi;
    part.SetLocalPosition({x, height * std::sin(angle)});
    part.SetLocalFacing(Normalized({kWavelength, height * 2 * kPi * std::cos(angle)}));
  };
  // Posed once by hand, so that a snake whose animators never run still lies in its curve.
  pose(restPhase);
  part.Add<Animator>().AddState({std::string(SnakeIdle::kIdleState), kSwaySeconds, true, pose});
  return Picture(part, "Image", "", Sized({0, 0}));
}

// Works for any cell type with these three fields; the component sits on the root of the parts.
template <class Cell>
Cell& WiredCell(const IconText& parts) {
  auto& cell = parts.root.Add<Cell>();
  cell.m_uiItemRoot = parts.root;
  cell.m_iconImg = parts.icon;
  cell.m_countTxt = parts.text;
  return cell;
}

Text& DurationLabel(SceneObject& parent) { return Label(parent, "Duration", "", Outlined(kSmall), BottomBand(2, 48)); }

}  // namespace

SnakeIdle& SkinPreview(SceneObject& parent, std::string name, const Place& place, bool sways, float reach) {
  SceneObject& preview = AddRect(parent, std::move(name), place);
  const Vec2 room = preview.Rect().Size();
  // A place of 600 x 200 gives (990 - 260) / 42, so 17 parts. A narrow place still gets 3, and the
  // scale below then shrinks the snake to the width. The room is read once, here, so the place
  // must already have its size and a height above zero.
  const int parts = std::max(3, static_cast<int>((room.x / room.y * kPreviewHeight - 2 * kEndRoom) / kPartSpacing));
  const float length = kPartSpacing * static_cast<float>(parts);
  const float height = kSwayHeight * reach;

  SceneObject& snake = AddRect(preview, "Snake", Sized({0, 0}));
  snake.SetLocalScale(std::min(room.y / kPreviewHeight, room.x / (length + 2 * kEndRoom)));
  auto& idle = AddRect(snake, "Body", Sized({0, 0})).Add<SnakeIdle>();
  idle.m_isAnim = sways;
  for (int i = 0; i < parts; ++i) {
    const auto along = static_cast<float>(i);
    SwayingPart(idle.Object(), "Part", along * kPartSpacing - length / 2, height, along * SnakeIdle::kPhaseStep, 0);
  }
  // The head continues the row one spacing after the last part. Its offset along the wave goes in
  // as `lead` rather than as a rest phase, so its own animator can start from 0 and still match
  // the body.
  idle.m_head = SwayingPart(snake, "Head", length / 2, height, 0, static_cast<float>(parts) * SnakeIdle::kPhaseStep);
  // `m_head` is the image, while the animator sits on the part that holds it. The head is not a
  // child of `idle`, so it is switched here.
  idle.m_head->Object().Parent()->Get<Animator>().SetEnabled(sways);
  return idle;
}

IconText CoinCounter(GameUI& ui, SceneObject& parent, CounterLayer layer, const Place& place) {
  const IconText counter = Counter(parent, "Coins", "Icons/item_coin", place);
  counter.root.Add<UICoin>().m_currentCoinText = counter.text;
  ui.AddCoinTarget(counter.icon.Object(), layer);
  return counter;
}

CoinsAndShop CoinCounterWithShop(GameUI& ui, SceneObject& parent, CounterLayer layer) {
  constexpr float kPlusSide = 100;
  const float plusCentre = kMargin + kIconButtonSize.x / 2;
  // The counter's right edge lies under the centre of the "+", which hides the last 50 units. The
  // text's right inset of 56 keeps the number clear of it, and the left inset clears the coin.
  const IconText coins =
      CoinCounter(ui, parent, layer, At(Anchor::kTopRight, {-plusCentre, -kMargin - 22}, kCounterSize));
  const float height = kCounterSize.y;
  coins.text.Object().Rect().Set(Fill({height * 1.05F, 0, kPlusSide / 2 + 6, 0}));

  // The "+" keeps a thumb's touch area around a smaller drawing, which would crowd the counter.
  Button& shop = AddRect(parent, "Shop", At(Anchor::kTopRight, {-kMargin, -kMargin}, kIconButtonSize)).Add<Button>();
  SceneObject& round = Box(shop.Object(), "Round", "Kit/round_green", Sized(Vec2(kPlusSide))).Object();
  Picture(round, "Icon", "Icons/plus", Centered({0, 5}, Vec2(kPlusSide * 0.62F)));
  return {coins, shop};
}

UILockButton& LockedEntry(SceneObject& slot, std::string name, std::string_view art, std::string text) {
  auto& entry = AddRect(slot, std::move(name)).Add<UILockButton>();
  entry.m_uiItemRoot = entry.Object();
  entry.button = entry.Object().Add<Button>();
  // The open and the locked tile lie in the same place, and `UILockButton` gets a handle to each.
  // Until it decides, the open one shows.
  entry.unlockButton = EntryTile(entry.Object(), "Open", art, std::move(text)).root;

  const IconText locked = EntryTile(entry.Object(), "Locked", art, "");
  locked.root.Get<Image>().SetColor(kLockedTint);
  locked.icon.SetGrey(true);
  locked.icon.SetAlpha(0.55F);
  Picture(locked.root, "Lock", "Icons/lock", At(Anchor::kTopRight, {14, 14}, {64, 64}));
  // "Unlock Lv.12" is wider than a tile, so it takes two lines rather than run into the entry beside it.
  locked.text.SetStyle(Outlined(kSmall).Wrapped().style);
  // The band straddles the tile's bottom edge, 44 above it and 44 below.
  locked.text.Object().Rect().Set(BottomBand(-44, 88, 4));
  entry.lockButton = Hidden(locked.root);
  entry.unlockLvText = locked.text;
  return entry;
}

UICommonBoxRootItem& BoxItemCell(SceneObject& parent, std::string name, const Place& place) {
  auto& cell = WiredCell<UICommonBoxRootItem>(ItemCell(parent, std::move(name), place));
  cell.m_freeHeartImg = Picture(cell.Object(), "Timed", "Icons/item_energy", Fill(Insets::All(14)));
  // The label is a child of the hidden picture, so showing the picture brings the remaining time
  // with it.
  cell.m_freeHeartTimeTxt = DurationLabel(Hidden(cell.m_freeHeartImg->Object()));
  return cell;
}

UICommonItemCurrency& CurrencyCell(SceneObject& parent, std::string name, const Place& place) {
  auto& cell = WiredCell<UICommonItemCurrency>(ItemCell(parent, std::move(name), place));
  // Here the label sits on the cell itself and is active from the start, though empty.
  cell.m_freeHeartTimeTxt = DurationLabel(cell.Object());
  return cell;
}

}  // namespace theme
