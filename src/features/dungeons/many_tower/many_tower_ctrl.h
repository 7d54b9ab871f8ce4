#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "features/dungeons/many_tower/many_tower_data.h"
#include "framework/base_controller.h"
#include "protocol/fuben.h"

namespace corvanth {

class ManyTowerView;
class ManyTowerTeamView;
class ManyTowerCareerView;
class ManyTowerInfo;
class ManyTowerSkillView;

// The team tower defence: the room list and the room window where a team meets and its leader
// picks careers, and the info panel and scene skills inside the dungeon.
class ManyTowerCtrl : public BaseController, public Singleton<ManyTowerCtrl> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[ManyTowerCtrl] Attemp to create a singleton twice !";

  // What the room window sends to enter; the run's own notices name FBCT_MANYTOWER.
  static constexpr int kEnterFbType = kTeamTowerDefendEnterFbType;

  ManyTowerCtrl();
  ~ManyTowerCtrl() override;

  ManyTowerData& Data() { return data_; }

  // ---- Windows.
  // The room list, and the room window over it when the role's team is of this dungeon.
  void ViewOpen();
  void CloseView();
  void OpenTeamView();
  void FlushTeamInfoView();
  // Repaints the room window's career buttons.
  void ViewFlush();
  // The career picker for a member place, from 1.
  void CareerViewOpen(int slot);
  void FlushChatTeamMsg();
  void FbInfoOpen();
  void FbInfoClose();
  void FbSkillOpen();
  void FbSkillClose();
  bool HasSkillView() const { return skill_view_ != nullptr; }
  // A scene skill's cool-down, by its scene-skill index (above 1000).
  void SetCdBySkillIndex(int skill_index, double seconds);
  // Files the scene skills with the skills model, and redraws the skill view.
  void AddSceneSkill(const std::optional<std::vector<ManyTowerSkill>>& skill_list);

  // ---- Requests.
  static void SendSetAttrType(int64_t uid, int attr_type = 0);
  static void SendTeamTowerDefendNextWave();
  static void SendTowerDefendRoleInfo();
  static void SendTeamTowerDefendBuyJoinTimes();

  // ---- Records that come in the shape of the server's, though no message brings them.
  void OnTowerDefendRoleInfo(const TowerVo& info);
  void OnTeamTowerDefendInfo(const TowerSceneVo& info);

  ManyTowerView& RoomList() { return *view_; }
  ManyTowerTeamView& TeamView() { return *team_view_; }
  ManyTowerCareerView& CareerView() { return *career_view_; }
  ManyTowerInfo& FbInfo() { return *fb_info_; }
  ManyTowerSkillView* SkillView() { return skill_view_.get(); }

 private:
  void RegisterMessages();
  void RegisterRoutes();
  void RegisterTour();
  SCTeamTowerDefendInfo TourRun() const;
  void OnManyTowerDefendInfo(const SCTeamTowerDefendInfo& info);

  ManyTowerData data_;
  std::unique_ptr<ManyTowerView> view_;
  std::unique_ptr<ManyTowerCareerView> career_view_;
  std::unique_ptr<ManyTowerTeamView> team_view_;
  std::unique_ptr<ManyTowerInfo> fb_info_;
  std::unique_ptr<ManyTowerSkillView> skill_view_;
  Token cooldowns_;
};

}  // namespace corvanth
