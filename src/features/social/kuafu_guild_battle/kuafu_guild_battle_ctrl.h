#pragma once

#include <memory>
#include <optional>

#include "features/social/kuafu_guild_battle/kuafu_guild_battle_data.h"
#include "framework/base_controller.h"

namespace corvanth {

class KuafuGuildBattleView;
class KuafuGuildBattleScenePanle;
class KuafuTaskFollowView;

// The cross-server guild battle: keeps who holds the six cities, lets a holding guild fetch its
// reward, hops to the main city, and while the role stands in a city shows the city list and the
// follow view with its pillars, ranking and personal score.
class KuafuGuildBattleCtrl : public BaseController, public Singleton<KuafuGuildBattleCtrl> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[KuafuGuildBattleCtrl] Attemp to create a singleton twice !";

  // From this open-server day on the battle's icon shows.
  static constexpr int kIconFromDay = 31;

  KuafuGuildBattleCtrl();
  ~KuafuGuildBattleCtrl() override;

  KuafuGuildBattleData& Data() { return data_; }
  KuafuGuildBattleView& View() { return *view_; }
  KuafuGuildBattleScenePanle& ScenePanle() { return *scene_panle_; }
  KuafuTaskFollowView& FollowView() { return *follow_view_; }

  void Open(std::optional<int> tab = {});
  void OpenScenePanle();
  void CloseScenePanle();
  void OpenRankPanle();
  void CloseRankPanle();
  static void SendCrossGuildBattleOperateReq(int req_type, int param1 = 0, int param2 = 0);
  static bool IconIsOpen();
  int CheckKfGuildRemind() const { return data_.CheckKfGuildRemind(); }

 private:
  void OnCrossGuildBattleInfo(const SCCrossGuildBattleInfo& message);
  void OnCrossGuildBattleNotifyInfo(const SCCrossGuildBattleNotifyInfo& message);
  void OnCrossGuildBattleSceneInfo(const SCCrossGuildBattleSceneInfo& message);
  void RenamePillars() const;
  void RegisterTour();

  KuafuGuildBattleData data_;
  std::unique_ptr<KuafuGuildBattleView> view_;
  std::unique_ptr<KuafuGuildBattleScenePanle> scene_panle_;
  std::unique_ptr<KuafuTaskFollowView> follow_view_;
  Token task_follow_back_;
};

}  // namespace corvanth
