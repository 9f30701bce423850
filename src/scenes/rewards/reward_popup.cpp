#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "scenes/game_ui.h"
#include "scenes/screens.h"
#include "scenes/theme/theme.h"
#include "shop/rewards/ui_reward_popup.h"

using namespace theme;

namespace {

constexpr int kSlots = 8;
constexpr int kSlotsARow = 4;
constexpr Vec2 kSlotSize{250, 280};
/// A list of one is shown as large as a single reward.
constexpr float kAloneScale = 1.4F;
/// Room for the prize of a single reward, between the title and the button.
constexpr Vec2 kSingleRoom{760, 420};
/// From the frame's edges to the body, where the dialog's title and buttons lie.
constexpr Vec2 kFrameRoom{112 + 40, 96 + 208 + 30};

/// Fits the dialog around what it shows, and gives a list of one the look of a single reward.
class FitsTheRewards final : public LayoutController {
 public:
  Handle<SceneObject> list;

  void ApplyLayout() override {
    const auto& slots = list->Children();
    const auto shown = static_cast<int>(std::ranges::count_if(slots, &SceneObject::IsActive));
    const bool alone = list->IsActive() && shown == 1;
    for (SceneObject* slot : slots) {
      slot->SetLocalScale(alone ? kAloneScale : 1);
      slot->FindBelow("Card")->SetActive(!alone);
      slot->FindBelow("Shine")->SetActive(alone);
    }
    Object().Rect().SetSize(kFrameRoom + (list->IsActive() && !alone ? ListRoom(shown) : kSingleRoom));
  }

 private:
  static Vec2 ListRoom(int shown) {
    const int columns = std::min(shown, kSlotsARow);
    const int rows = (shown + kSlotsARow - 1) / kSlotsARow;
    const auto across = [](int count, float size) { return static_cast<float>(count) * (size + kGap) - kGap; };
    return glm::max(Vec2(across(columns, kSlotSize.x), across(rows, kSlotSize.y)), kSingleRoom);
  }
};

void BuildSingleView(UIRewardPopup& popup, SceneObject& body) {
  SceneObject& view = AddRect(body, "Single");
  Shine(view, Centered({0, 40}, {560, 560}), ShadesOf(Hue::Gold).body);
  popup.m_rewardSingleObj = view;
  popup.m_icon = Picture(view, "Icon", "", Centered({0, 60}, {250, 250}));
  popup.m_nameText = Label(view, "Name", "", Inked(kNormal), Centered({0, -98}, {700, 56}));
  popup.m_numText = Label(view, "Count", "", Golden(88), Centered({0, -166}, {700, 92}));
  PopIn(popup.m_icon->Object(), 0.1F);
}

/// A sand card with the item's icon, its name and its count.
void BuildSlot(UIRewardPopup& popup, SceneObject& list, int index) {
  SceneObject& slot = AddRect(list, fmt::format("Slot{}", index), Sized(kSlotSize));
  Hidden(Shine(slot, Sized({400, 400}), ShadesOf(Hue::Gold).body));
  Card(slot, "Card", Fill());
  Image& icon = Picture(slot, "Icon", "", Centered({0, 50}, {160, 160}));
  PopIn(icon.Object(), 0.1F + 0.06F * static_cast<float>(index));
  popup.m_rewardIconList.emplace_back(icon);
  popup.m_rewardNameList.emplace_back(Label(slot, "Name", "", Inked(kNormal), BottomBand(62, 50, 8)));
  popup.m_rewardTextList.emplace_back(Label(slot, "Count", "", Golden(kLarge), BottomBand(8, 60, 12)));
}

void BuildListView(UIRewardPopup& popup, SceneObject& body) {
  SceneObject& view = Grid(body, "List", Fill(), kSlotsARow);
  view.Get<GridLayout>().alignShortRows = true;
  popup.m_rewardList = view;
  for (int i = 0; i < kSlots; ++i) BuildSlot(popup, view, i);
}

}  // namespace

void BuildRewardPopup(GameUI& ui) {
  auto dialog = Dialog(ui.popups, "RewardPopUp", "REWARD", {.size = kFrameRoom + kSingleRoom});
  auto& popup = ui.AddPanel<UIRewardPopup>(dialog.root);
  BuildSingleView(popup, dialog.body);
  BuildListView(popup, dialog.body);
  dialog.frame.Add<FitsTheRewards>().list = popup.m_rewardList;
  popup.m_okayBtn = TextButton(dialog.actions, "Collect", "Collect", Hue::Green, Sized(kWideButtonSize));
  popup.m_closeBtn = dialog.close;
  popup.mask = Hidden(AddRect(ui.overlay, "RewardWait").Add<HitArea>().Object());
}
