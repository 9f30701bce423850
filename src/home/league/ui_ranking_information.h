#pragma once

#include "ui/panel/ui_base_panel.h"

/// The table of the league's tiers: the score that reaches each, and the coins that it grants.
class UIRankingInformation final : public UIBasePanel {
 public:
  Handle<Button> m_closeBtn;
  /// One text for each tier, lowest first. A tier without a reward has an unset coin text.
  List<Handle<Text>> m_scoreTextList;
  List<Handle<Text>> m_coinTextList;

  void Start() override;
};

/// A hint about the league: the description of its top tier.
class UIRankingTips final : public UIBasePanel {
 public:
  List<Handle<Text>> m_left;

  void Start() override;
};
