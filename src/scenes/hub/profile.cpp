/*
 * Builds the profile dialog: avatar, editable name, level and five figures. BuildProfile registers
 * the panel first, and the helpers then store their widgets in its handles. Only captions and
 * layout are set here; the values start blank and are left to UIPlayerInformation. The name is two
 * labels on one spot, of which the input field's focus shows one.
 */
#include "home/profile/ui_player_information.h"
#include "scenes/hub/hub_parts.h"
#include "scenes/theme/theme.h"
#include "ui/widgets/input_field_utility.h"

using namespace theme;

namespace {

// The small round picture is a child of the avatar's button, so it moves with it, hanging 26 past
// the right edge and 16 below the bottom.
void BuildAvatar(UIPlayerInformation& profile, SceneObject& top) {
  Button& avatar = BareButton(top, "Avatar", "", At(Anchor::kLeft, {130, 0}, {280, 280}));
  profile.m_avatarBtn = avatar;
  profile.m_avatarImg = Picture(avatar.Object(), "Picture", "");
  SceneObject& next =
      Picture(avatar.Object(), "Next", "Kit/round_blue", At(Anchor::kBottomRight, {26, -16}, {96, 96})).Object();
  Picture(next, "Icon", "Icons/retry", Centered({0, 4}, {58, 58}));
}

void BuildName(UIPlayerInformation& profile, SceneObject& top) {
  SceneObject& box = Box(top, "Name", "Kit/field", At(Anchor::kLeft, {490, 6}, {600, 120})).Object();
  const Place line = Fill(Insets::Sides(32, 8));
  // Both labels use the same place and lettering, so the name does not jump when one replaces the
  // other.
  Text& typed = Label(box, "Typed", "", Inked(kLarge).Left(), line);
  Text& accepted = Label(box, "Accepted", "", Inked(kLarge).Left(), line);
  auto& field = box.Add<InputFieldUtility>();
  field.SetLabel(typed);
  // Some scripts' digits take no places, so the places alone would let a name grow for ever.
  field.SetCharacterLimit(GameConsts::NameInputLimit);
  // The box shows the draft while it is being edited, and otherwise the name that counts.
  Animate(box, [&](float /*seconds*/) {
    // The captured names are references to objects in the scene, so they outlive BuildName. A
    // plain local value captured the same way would dangle.
    typed.SetEnabled(field.IsFocused());
    accepted.SetEnabled(!field.IsFocused());
  });
  profile.m_inputField = field;
  profile.m_nickNameText = accepted;
  profile.m_modifyNameBtn =
      IconButton(top, "Edit", "Icons/edit", Hue::Blue, At(Anchor::kLeft, {1110, 6}, kIconButtonSize));
  // Fixed text: it does not follow NameInputLimit, so a new limit needs new words here too.
  Label(top, "Rule", "Up to 12 letters or digits, or 6 Chinese characters", Caption(kTiny + 2).Left(),
        At(Anchor::kLeft, {500, -92}, {780, 48}));
}

void BuildFigures(UIPlayerInformation& profile, SceneObject& row) {
  const auto figure = [&row](std::string name, std::string_view art, std::string caption) -> Text& {
    const IconText card = StatCard(row, std::move(name), art, std::move(caption), Sized({264, 280}));
    // The card is already among the row's children, so the values run from 0.05 for the first to
    // 0.25 for the fifth.
    PopIn(card.root, 0.05F * static_cast<float>(row.ChildCount()));
    card.text.SetFontSize(kLarge);
    return card.text;
  };
  profile.m_bestScoreText = figure("BestScore", "Icons/trophy", "Best score");
  profile.m_killText = figure("Kills", "Icons/skull", "Kills");
  profile.m_gamePlayedText = figure("Matches", "Icons/flag", "Matches");
  profile.m_bestSurvivalText = figure("LongestLife", "Icons/hourglass", "Longest life");
  profile.m_totalPlayText = figure("PlayTime", "Icons/clock", "Time played");
}

}  // namespace

void BuildProfile(GameUI& ui) {
  auto dialog = Dialog(ui.popups, "PlayerProfile", "PROFILE", {.size = {1530, 800}, .hasActions = false});
  auto& profile = ui.AddPanel<UIPlayerInformation>(dialog.root);
  profile.m_closeBtn = dialog.close;

  // The band above takes 10 + 310 and the one below 6 + 280, so the body needs at least 606 of the
  // dialog's 800 to keep them apart.
  SceneObject& top = AddRect(dialog.body, "Player", TopBand(10, 310));
  BuildAvatar(profile, top);
  BuildName(profile, top);
  profile.m_levelText = Amount(top, "Level", "Icons/exp", At(Anchor::kLeft, {494, 112}, {400, 72})).text;
  BuildFigures(profile, Row(dialog.body, "Figures", BottomBand(6, 280)));
}
