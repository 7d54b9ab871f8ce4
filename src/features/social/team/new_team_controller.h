#pragma once

#include <memory>
#include <optional>

#include "features/social/team/new_team_data.h"
#include "framework/base_controller.h"
#include "player/society/team_finder_seams.h"

namespace corvanth {

class NewTeamApplyView;
class NewTeamChangeGoalView;
class NewTeamInviteView;
class NewTeamPrepareView;
class NewTeamQuickView;
class NewTeamView;

// The team finder: forms a team of up to three for a goal, matches it, and runs the ready check
// before a team dungeon. The team itself is SocietyData's; the finder keeps its goal.
class NewTeamController : public BaseController, public Singleton<NewTeamController> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[NewTeamController]:Attempt to create singleton twice!";

  NewTeamController();
  ~NewTeamController() override;

  // Without a goal, only opens the finder. A leader whose team has another goal re-targets it;
  // a role without a team takes the goal for the team it will make.
  void Open(const std::optional<TeamFinderGoal>& params = {});
  void OpenChangeGoalView();
  void OpenInviteView();
  void OpenQuickView();
  void OpenApplyView();
  void OpenPrepareView();
  void FlushFinder();

  static void SendAutoMatchTeam(int operate_type, int team_type, int teamfb_mode);
  static void SendChangeTeamLimit(int team_type, int teamfb_mode, int min_level, int max_level);
  static void SendCreateTeam(int team_type, int teamfb_mode, int min_level, int max_level);
  static void SendReplyTeamFb(int team_index, int fb_type, int is_accept, int layer);
  static void SendGetNearRoleList();
  // The match button: stops while the server matches, else starts, for the model's goal.
  void ToggleMatch() const;
  // A team for the model's goal and range.
  void CreateForGoal() const;

  NewTeamData& Data() { return data_; }

 private:
  void OnSCTeamMatchInfo(const SCTeamMatchInfo& info);
  void OnSCEnterTeamFbNotice(const SCEnterTeamFbNotice& notice);
  void OnSCNearRoleListRet(const SCNearRoleListRet& reply);
  void OnTeamListArrived();
  void OnTeamArrived();
  // A leader's team of another goal: stop matching, change the goal, match again.
  void Retarget(const TeamFinderGoal& goal);
  void RegisterTour();

  // The windows hold the model, so it is made before them and goes after them.
  NewTeamData data_;
  std::unique_ptr<NewTeamView> view_;
  std::unique_ptr<NewTeamChangeGoalView> change_goal_view_;
  std::unique_ptr<NewTeamInviteView> invite_view_;
  std::unique_ptr<NewTeamQuickView> quick_view_;
  std::unique_ptr<NewTeamApplyView> apply_view_;
  std::unique_ptr<NewTeamPrepareView> prepare_view_;
};

}  // namespace corvanth
