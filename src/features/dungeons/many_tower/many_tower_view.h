#pragma once

#include <optional>

#include "base/handle.h"
#include "base/token.h"
#include "protocol/team_room.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class NumberBar;
class RoleHeadCell;
class ManyTowerData;

// One open room of the room list: its leader's head, name and combat power, and how full it is.
class TeamsListItemRender : public BaseRender<TeamFbRoom> {
 private:
  void CreateChild() override;
  void OnFlush() override;

  Handle<RoleHeadCell> head_;
  Handle<NumberBar> capability_;
};

// The open rooms of the team tower defence, from which the player joins one or makes one.
class ManyTowerView : public XuiBaseView {
 public:
  explicit ManyTowerView(ManyTowerData& data);

  void OnClickJoin();
  void OnClickCreate();
  const std::optional<TeamFbRoom>& Selected() const { return selected_; }
  // Redraws the list on every change of the role's team, for as long as the window lives. Nothing
  // calls it: the list follows the room-list messages alone.
  void BindTeamInfoChange();

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void ReleaseCallBack() override;
  // Leaves the role's team for the room's, then opens the room window.
  void JoinRoom(const TeamFbRoom& room, bool leave_first);
  void CreateRoom(bool leave_first);

  ManyTowerData& data_;
  Handle<ListView<TeamsListItemRender>> list_;
  std::optional<TeamFbRoom> selected_;
  Token team_change_;
};

}  // namespace corvanth
