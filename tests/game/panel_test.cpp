/*
 * Tests dialogs added to a launched game: how showing and hiding them is announced, stacked and
 * reported, and when the home page counts as bare. The fixture builds a dialog, wires its root and
 * close button into a panel component, and can turn open and close events into signed names such
 * as "+First", so one list shows both who was announced and in what order. Recording has to begin
 * before the first Show, since earlier events are not caught up.
 */
#include "game/extra_screen_test.h"
#include "scenes/theme/theme.h"
#include "ui/bonus/ui_score_bonus_popup.h"
#include "ui/unplaced/ui_score_bouns.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class PanelTest : public ExtraScreenTest {
 protected:
  /// A dialog whose close button is its background button.
  template <class Panel = UIBasePanel>
  static Panel& AddPanel(const std::string& name) {
    // AddScreen hands back the screen object, so the panel added inside the callback is fetched
    // from it again for the caller.
    return AddScreen([&](SceneObject& screen) {
             const auto dialog = theme::Dialog(screen, name, "");
             auto& panel = screen.Add<Panel>();
             panel.m_uiRoot = dialog.root;
             panel.m_mask = dialog.close;
           })
        .template Get<Panel>();
  }

  void RecordAnnouncements() {
    Listen(EEventType::Logic_UIBasePanelOpen, this,
           [this](const IEvent& evt) { m_heard.push_back("+" + evt.GetParam1<std::string>()); });
    Listen(EEventType::Logic_UIBasePanelClose, this,
           [this](const IEvent& evt) { m_heard.push_back("-" + evt.GetParam1<std::string>()); });
  }

  List<std::string> m_heard;
};

TEST_F(PanelTest, EachShowIsAnnouncedAndLiftsThePanelToTheTop) {
  Launch();
  RecordAnnouncements();
  UIBasePanel& first = AddPanel("First");
  UIBasePanel& second = AddPanel("Second");
  EXPECT_FALSE(first.IsShow());

  first.Show();
  const int base = first.canvas().SortingOrder();
  second.Show();
  first.Show();
  // A Show puts the panel 5 above the last one shown: First at base, Second at base + 5, then
  // First again at base + 10.
  EXPECT_EQ(second.canvas().SortingOrder(), base + 5);
  EXPECT_EQ(first.canvas().SortingOrder(), base + 10);
  Wait(0.5);
  EXPECT_ANY_THROW(TapPixelOf("Second/Frame/Close"));

  // The background button closes half a second after each tap, hidden or not.
  Game().Tap("First/Frame/Close");
  Game().Tap("First/Frame/Close");
  Wait(0.3);
  EXPECT_TRUE(first.IsShow());
  Wait(0.3);
  EXPECT_FALSE(first.IsShow());
  EXPECT_THAT(m_heard, ElementsAre("+First", "+Second", "+First", "-First", "-First"));
}

TEST_F(PanelTest, APlacementClosesWithTheOutcomeOfItsLastVideo) {
  Launch();
  UIBasePanel& panel = AddPanel("Offers");
  panel.AddPanelAnalyticsEvent("offers_show", "offers_close", {"won", "lost"});
  // Empties what the launch has reported, so that the next list holds the panel's own reports.
  TakeReports();
  panel.Show();
  EXPECT_THAT(TakeReports(), ElementsAre("offers_show", "video_show won", "video_show lost"));

  panel.AnalyticsEventADSClick(0);
  panel.AnalyticsEventADSResult(true, 0);
  panel.AnalyticsEventADSResult(true, "lost");
  panel.AnalyticsEventADSResult(false, "lost");
  EXPECT_THAT(TakeReports(),
              ElementsAre("video_click won", "video_result won 1", "video_result lost 1", "video_result lost 0"));

  // Index 2 is one past the two placements, and neither the unknown name nor -1 matches one, so
  // nothing is reported.
  panel.AnalyticsEventADSClick(2);
  panel.AnalyticsEventADSClick("unknown");
  panel.AnalyticsEventADSResult(true, -1);
  EXPECT_THAT(TakeReports(), IsEmpty());

  panel.Hide();
  EXPECT_THAT(TakeReports(), ElementsAre("offers_close", "video_close won 1", "video_close lost 0"));
  // The first close also cleared the outcomes, so "won" goes from 1 to 0 although no video came
  // between.
  panel.Hide();
  EXPECT_THAT(TakeReports(), ElementsAre("offers_close", "video_close won 0", "video_close lost 0"));
}

TEST_F(PanelTest, HomeIsBareOnlyWithNoPanelOpenAndNoMatch) {
  Launch();
  UIBasePanel& bonus = *Scenes::Find<UIScoreBonusPopup>();
  Raise(EEventType::Logic_PopupTips, std::string("A tip is no panel"));
  EXPECT_TRUE(bonus.IsHomeShow());
  bonus.Show();
  EXPECT_FALSE(bonus.IsHomeShow());
  bonus.Hide();
  // The panel is hidden again by now, so what keeps the home page from being bare here is the
  // running match.
  Tap("Home/Play");
  Tap("Endless/Play");
  EXPECT_FALSE(bonus.IsHomeShow());
}

TEST_F(PanelTest, TheBareBonusPanelFollowsItsTwoEvents) {
  Launch();
  const auto& panel = AddPanel<UIScoreBouns>("Bare");
  Wait(0.1);
  Raise(EEventType::Logic_ScoreBouns_Show);
  EXPECT_TRUE(panel.IsShow());
  Raise(EEventType::Logic_ScoreBouns_Hide);
  EXPECT_FALSE(panel.IsShow());
}

}  // namespace
