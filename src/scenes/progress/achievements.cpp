#include "engine/draw/sprites.h"
#include "home/achievements/ui_achievement.h"
#include "home/achievements/ui_achievement_item.h"
#include "scenes/game_ui.h"
#include "scenes/screens.h"
#include "scenes/theme/game_widgets.h"
#include "scenes/theme/theme.h"

using namespace theme;

namespace {

constexpr int kStars = 5;
constexpr Vec2 kRowSize{870, 236};
constexpr float kTextLeft = 216;
constexpr float kTextWidth = 396;
constexpr float kStarSize = 46;
constexpr float kStarsWidth = kStars * (kStarSize + 4);
constexpr float kRewardWidth = 160;

void BuildStars(UIAchievementItem& row) {
  for (int i = 0; i < kStars; ++i) {
    const Place place = At(Anchor::kLeft, {kTextLeft + (kStarSize + 4) * static_cast<float>(i), 6}, Vec2(kStarSize));
    Image& star = Picture(row.Object(), "Star", "Icons/item_star", place);
    row.m_starGreyList.emplace_back(Picture(star.Object(), "Grey", "Icons/star_empty").Object());
  }
}

void BuildClaim(UIAchievementItem& row) {
  SceneObject& card = row.Object();
  // The reward stands at the end of the stars, which leaves the task's text the whole width of the card's top.
  const Place rewardPlace = At(Anchor::kLeft, {kTextLeft + kStarsWidth + 12, 6}, {kRewardWidth, 60});
  const IconText reward = Amount(card, "Reward", "", rewardPlace);
  row.m_reward = reward.root;
  row.m_rewardImg = reward.icon;
  row.m_rewardText = reward.text;

  // A step still to reach shows how far along it is, in a quiet slot that does not pass for a button. The Claim
  // button breathes, and stays as large as a thumb while it draws in.
  constexpr float kBreath = 0.04F;
  const Place place = At(Anchor::kBottomRight, {-24, 26}, {220, kIconButtonSize.y / (1 - kBreath)});
  Button& waiting = BareButton(card, "Waiting", "Kit/cell", place);
  waiting.SetDips(false);
  row.m_claimGreyBtn = waiting;
  row.m_claimGreyText = Label(waiting.Object(), "Reached", "", Caption(kLarge), Fill(Insets::Sides(12, 6)));
  row.m_claimBtn = TextButton(card, "Claim", "Claim", Hue::Green, place);
  Pulse(row.m_claimBtn->Object(), kBreath);

  SceneObject& done = AddRect(card, "Done", At(Anchor::kRight, {-28, 6}, {200, 170}));
  Picture(done, "Icon", "Icons/check", TopBand(0, 120));
  Label(done, "Label", "Complete", Caption(kSmall), BottomBand(0, 50));
  row.m_claimedObj = done;
}

void BuildRow(SceneObject& card) {
  card.Rect().Set(Sized(kRowSize));
  auto& row = card.Add<UIAchievementItem>();
  row.m_uiItemRoot = card;
  Box(card, "Card", "Kit/card");
  SceneObject& slot = Box(card, "Slot", "Kit/cell", At(Anchor::kLeft, {28, 6}, {168, 168})).Object();
  row.m_icon = Picture(slot, "Icon", "", Fill(Insets::All(12)));
  // The task and the bar stretch with a wider card; the claim stays at its right end.
  row.m_contentText = Label(card, "Task", "", Inked(kNormal).Left(),
                            Between(Anchor::kTopLeft, Anchor::kTopRight, {kTextLeft, 24, 24, -82}));
  BuildStars(row);
  const Insets barInsets{kTextLeft, -92, kRowSize.x - kTextLeft - kTextWidth, 38};
  row.m_progressSlider =
      Bar(card, "Progress", Hue::Green, Between(Anchor::kBottomLeft, Anchor::kBottomRight, barInsets));
  row.m_progressText = Label(row.m_progressSlider->Object(), "Count", "", Outlined(kNormal));
  BuildClaim(row);
}

/// A cream panel under the header, as wide as the screen, whose two columns of cards share its width and whose list
/// fades out at both edges rather than being cut.
SceneObject& BuildList(SceneObject& body) {
  constexpr float kInset = 18;
  constexpr float kFade = 44;
  SceneObject& panel = Box(body, "Panel", "Kit/panel").Object();
  ScrollView& list = ScrollList(panel, "List", Fill(Insets::All(kInset)), Orientation::Vertical, 2);
  SpanTheWidth(list, 2);
  FadeEnds(list, kFade);
  return list.Content();
}

}  // namespace

void BuildAchievements(GameUI& ui) {
  const PageParts page = Page(ui.popups, "Achievements", "AWARDS");
  auto& panel = ui.AddPanel<UIAchievement>(page.root);
  panel.m_closeBtn = page.back;
  panel.m_shopBtn = CoinCounterWithShop(ui, page.root, CounterLayer::Panel).shop;
  panel.m_content = BuildList(page.body);
  panel.m_achievementItemPrefab = {"Award", BuildRow};
}
