/*
 * Lays out the score bonus popup and its entry in the hub. BuildScoreBonus creates the panel
 * component and gives it the track, the offers and the closing line, BuildPitch adds the banner
 * with the time left, and BuildEntry adds the button with its red dot and timer. The markers are
 * not built here: the component receives BuildMarker as a prefab, together with the two ends of
 * the track.
 */
#include "framework/game_consts.h"
#include "scenes/game_ui.h"
#include "scenes/screens.h"
#include "scenes/theme/game_widgets.h"
#include "scenes/theme/theme.h"
#include "ui/bonus/ui_score_bonus_popup.h"

using namespace theme;

namespace {

constexpr float kTrackWidth = 1150;

void BuildMarker(SceneObject& marker) {
  marker.Rect().Set(Sized({156, 156}));
  SceneObject& reached = PopIn(Picture(marker, "Reached", "Kit/round_gold").Object());
  Picture(reached, "Tick", "Icons/check", At(Anchor::kTopRight, {14, 12}, {64, 64}));
  // The blue disc has the size of the gold one and is built after it, so it covers the gold while
  // it is shown. The percentage comes after both and stays readable on either.
  Picture(marker, "Ahead", "Kit/round_blue");
  Label(marker, "Percent", "", Outlined(kNormal + 2), Fill({8, 0, 8, 8}));
  // The level in force wears a ring and a tag, to stand out from the other reached levels.
  SceneObject& current = Hidden(AddRect(marker, "Current"));
  Pulse(Box(current, "Ring", "Kit/ring", Sized({200, 200}), ShadesOf(Hue::Gold).light).Object(), 0.06F);
  Tag(current, "Now", "NOW", At(Anchor::kBottom, {0, -38}, {132, 58}));
}

void BuildPitch(UIScoreBonusPopup& panel, SceneObject& body) {
  SceneObject& banner = Showcase(body, "Banner", TopBand(0, 264), {-470, 0});
  Bob(Picture(banner, "Icon", "Icons/feature_bonus", Centered({-470, 0}, {224, 224})).Object(), 6);
  Label(banner, "Headline", "More score from every bite!", Golden(kLarge + 6).Left(), Centered({150, 62}, {920, 84}));
  // The duration is in seconds and the division drops part hours: 7200 gives 2, and 5400 gives 1.
  const std::string terms = fmt::format("The first step starts {} hours of bonus. Climb higher while it lasts.",
                                        GameConsts::ScoreBouns_During / 3600);
  Label(banner, "Terms", terms, Plain(kSmall).Left().Wrapped(), Centered({-20, -46}, {580, 110}));
  panel.txtCountDonw = Counter(banner, "TimeLeft", "Icons/clock", Centered({455, -46}, kCounterSize)).text;
}

void BuildEntry(GameUI& ui, UIScoreBonusPopup& panel) {
  UILockButton& entry = LockedEntry(ui.EntrySlot(HubEntry::Bonus), "Bonus", "Icons/feature_bonus", "Bonus");
  panel.btnEnterIcon = entry;
  panel.goRedDot = RedDot(*entry.unlockButton);
  panel.txtEnterTimer = EntryTimer(*entry.unlockButton);
  // The timer's text sits inside a holder, and the parent is taken so that the holder can be
  // switched along with the text.
  panel.goEnterTimer = panel.txtEnterTimer->Object().Parent();
}

}  // namespace

void BuildScoreBonus(GameUI& ui) {
  auto dialog = Dialog(ui.popups, "ScoreBonusPopUp", "SCORE BONUS", {.size = {1380, 780}});
  auto& panel = ui.AddPanel<UIScoreBonusPopup>(dialog.root);
  panel.btnClose = dialog.close;
  CoinCounter(ui, dialog.root, CounterLayer::Panel);
  BuildPitch(panel, dialog.body);

  panel.sliderProcess = Bar(dialog.body, "Track", Hue::Gold, At(Anchor::kBottom, {-38, 72}, {kTrackWidth, 52}));
  // The ends are measured from the track's middle, -575 and 575 for a width of 1150, and come from
  // the same constant as the bar so that they cannot drift apart.
  panel.xPos = {-kTrackWidth / 2, kTrackWidth / 2};
  panel.goProcess = {"Level", BuildMarker};

  const ButtonParts buy = PriceButton(dialog.actions, "Buy", "", Sized(kWideButtonSize));
  panel.btnCoin = buy;
  panel.txtCoin = buy.label;
  panel.btnADS = VideoButton(dialog.actions, "Video", "Free");
  panel.goTopLevel = Label(dialog.actions, "Top", "Top bonus reached!", Golden(kTitle), Sized({900, 110})).Object();
  BuildEntry(ui, panel);
}
