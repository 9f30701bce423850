/*
 * Tests what happens to a cell or a part of a screen whose table row is missing: it is hidden or
 * left out and one error is logged, while an exception of another kind reaches the caller. The
 * selling cell adds to one number from a tap, an event and a video's answer, so that number tells
 * whether an unfilled cell still reacts to any of them. The cells need a short wait after they are
 * built, because they attach their listeners in Start.
 */
#include "data/table.h"
#include "game/extra_screen_test.h"
#include "scenes/theme/buttons.h"
#include "ui/panel/build_part.h"
#include "ui/panel/refresh_part.h"
#include "ui/panel/ui_base_item.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// An event of the test's own.
constexpr int kSaleEvent = 90001;
// Has to name the same table and row as ReadMissingRow, because the logged errors are matched
// against it.
constexpr std::string_view kMissingLine = "The table SHOP_ITEMS has no row 7030199";

void ReadMissingRow() { ThrowMissingRow("SHOP_ITEMS", 7030199); }

/// A cell that sells something from a row, by a tap, by the answer to a video and by an event.
class SellingCell final : public UIBaseItem {
 public:
  Handle<Button> buy;
  int sold = 0;

  void Start() override {
    OnTap(buy, this, [this] { ++sold; });
    Listen(kSaleEvent, this, [this] { ++sold; });
  }
  /// What a video gives when it ends.
  Action VideoAnswer() {
    return WhileFilled(this, [this] { ++sold; });
  }
};

class RowPartsTest : public ExtraScreenTest {
 protected:
  /// Two selling cells, of which the second lacks its row.
  void AddCells() {
    AddScreen([&](SceneObject& screen) {
      for (const std::string_view name : {"Filled", "Unfilled"}) {
        SceneObject& root = screen.AddChild(std::string(name));
        auto& cell = root.Add<SellingCell>();
        cell.m_uiItemRoot = root;
        cell.buy = theme::BareButton(root, "Buy", "", Sized({200, 100}));
        m_cells.push_back(cell);
      }
    });
    Wait(0.1);
  }

  List<Handle<SellingCell>> m_cells;
};

TEST_F(RowPartsTest, ACellWithoutItsRowStaysHiddenAndNeitherSellsNorGivesHoweverItIsReached) {
  Launch();
  AddCells();
  SellingCell& filled = *m_cells[0];
  SellingCell& unfilled = *m_cells[1];
  EXPECT_TRUE(filled.RefreshContained([] {}));
  // Taken while the cell is not yet marked as unfilled. It must still give nothing when called
  // later, so the check belongs to the call and not to its making.
  const Action answer = unfilled.VideoAnswer();
  EXPECT_FALSE(unfilled.RefreshContained(ReadMissingRow));
  EXPECT_FALSE(unfilled.RefreshContained([] { ADD_FAILURE() << "an unfilled cell is not refreshed again"; }));

  unfilled.Show();
  // Switches the root on behind the cell's back; even that must not bring an unfilled cell into
  // view.
  unfilled.m_uiItemRoot->SetActive(true);
  EXPECT_FALSE(IsShown("Unfilled"));
  for (SellingCell* cell : {&filled, &unfilled}) {
    // Emitted directly, since a hidden button cannot be reached by a tap.
    cell->buy->onClick.Emit();
    cell->VideoAnswer()();
  }
  answer();
  Raise(kSaleEvent);
  // One each from the tap, the video's answer and the event. The answer kept from earlier belongs
  // to the other cell.
  EXPECT_EQ(filled.sold, 3);
  EXPECT_EQ(unfilled.sold, 0);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(kMissingLine)));
}

TEST_F(RowPartsTest, APartIsHiddenOrLeftOutForAMissingRowOnlyAndAnyOtherErrorIsSeen) {
  Launch();
  SceneObject* part = nullptr;
  SceneObject* parent = nullptr;
  AddScreen([&](SceneObject& screen) {
    part = &screen.AddChild("Part");
    parent = &screen.AddChild("Parent");
  });

  EXPECT_TRUE(RefreshPart(*part, [] {}));
  EXPECT_TRUE(part->IsActive());
  EXPECT_THROW(RefreshPart(*part, [] { throw std::logic_error("a fault"); }), std::logic_error);
  EXPECT_TRUE(part->IsActive()) << "a fault hides nothing for good";
  EXPECT_FALSE(RefreshPart(*part, ReadMissingRow));
  EXPECT_FALSE(part->IsActive());

  // The card is already attached when the row turns out to be missing, so BuildPart has to take it
  // away again. The count of 1 at the end is the card of the last, successful build.
  EXPECT_FALSE(BuildPart(*parent, "a card", [&] {
    parent->AddChild("Card");
    ReadMissingRow();
  }));
  EXPECT_THROW(BuildPart(*parent, "a card", [] { throw std::logic_error("a fault"); }), std::logic_error);
  EXPECT_TRUE(BuildPart(*parent, "a card", [&] { parent->AddChild("Card"); }));
  Wait(0.1);
  EXPECT_EQ(parent->ChildCount(), 1);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(kMissingLine)));
}

}  // namespace
