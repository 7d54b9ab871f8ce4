#pragma once

#include "base/handle.h"
#include "features/social/team/new_team_data.h"
#include "ui/controls/number_bar.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

// The team bonus in digit pictures: the digits of its size and then "%", with a sign only where
// the bar enables one (the finder enables none).
class NumberBar_NewTeam : public NumberBar {
 public:
  using NumberBar::NumberBar;
  void SetHasMinus(bool has_minus);

 protected:
  Glyphs NumberToList(int64_t number) const override;

 private:
  bool has_minus_ = false;
};

// A row of the finder's member list: a member, the main role alone, or a place being matched.
struct TeamListRow {
  TeamMember member;
  bool is_match = false;
  bool is_own = false;
};

// One member row: presence, VIP, the leader's mark, and leave or kick.
class TeamListItem : public BaseRender<TeamListRow> {
 private:
  void CreateChild() override;
  void OnFlush() override;
  void OnTap() override;

  Handle<NumberBar> vip_;
};

// The finder: the goal with its range and map, the team in up to three rows with its bonus, and
// the buttons that create or enter, match, invite and answer.
class NewTeamView : public XuiBaseView {
 public:
  explicit NewTeamView(NewTeamData& data);

  // Asks to start matching when the window next comes up, unless the server already matches.
  void SetIsMatching(bool is_matching) { is_matching_ = is_matching; }
  // The rows in display order: leader, main role, others, places being matched.
  static std::vector<TeamListRow> Rows(const NewTeamData& data);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushRequests&, int) override;
  void CloseCallBack(CloseReason) override { is_matching_ = false; }
  void OnCreateOrEnter();
  void Enter();
  void OnWorldInvite();

  NewTeamData& data_;
  bool is_matching_ = false;
  Handle<ListView<TeamListItem>> list_;
  Handle<NumberBar_NewTeam> bonus_;
  Token ask_;
};

}  // namespace corvanth
