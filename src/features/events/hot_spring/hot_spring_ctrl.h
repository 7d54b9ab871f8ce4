#pragma once

#include <memory>
#include <vector>

#include "features/events/hot_spring/game/hot_spring_game_feed.h"
#include "features/events/hot_spring/hot_spring_data.h"
#include "framework/base_controller.h"

namespace corvanth {

class Alert;
class HotSpringInfo;
class HotSpringSanXiaoView;
class HotSpringSkillView;
class Role;

// The hot spring, in its home and its cross-server form: the counters and pairs the servers report,
// the actions the player takes, the pair poses of the roles in view, the two panels that stand
// over the bathing scene, and the elimination game played there.
class HotSpringCtrl : public BaseController, public Singleton<HotSpringCtrl> {
 public:
  // A second one is logged and, unlike a replacement, leaves the first reachable: a second that
  // took its place would leave Instance() naming a freed object once either of the two went.
  static constexpr const char* kSecondCopyLog =
      "[HotSpringCtrl] Attemp to create a singleton twice !";

  HotSpringCtrl();
  ~HotSpringCtrl() override;

  HotSpringData& Data() { return data_; }
  HotSpringSkillView& SkillView() { return *skill_view_; }
  HotSpringGameFeed& GameFeed() { return game_feed_; }
  HotSpringSanXiaoView& SanXiaoView() { return *sanxiao_view_; }

  void FbInfoOpen();
  void FbInfoClose();
  void SkillViewOpen();
  void SkillViewClose();
  // Away from the spring, with no grid come, the game opens on a sample grid so that it can be
  // seen and played.
  void SanXiaoViewOpen();

  // Takes the pose again for a known pair when one of its roles comes into view.
  void OnRoleEnter(int obj_id);
  // Goes to whichever form of the event is open; dropped when neither is.
  static void SendHotspringAction(int target_id, int action_type);
  // Always as the home form's request, whichever form is open.
  static void SendGameReq(int is_start, int monster_index);
  // A kill of the cell, from 0, as the game window reports and counts it.
  void SendKillMonsterReq(int index);
  // Sets or clears the partners of the roles of the listed pairs that are in view.
  static void SetShuangXiuInfo(int is_cancel, const std::vector<HotspringPair>& list);

 private:
  void OnHotspringPlayerInfo(const SCHotspringPlayerInfo& info);
  void OnHotspringActionBroadcast(const SCHotspringActionBroadcast& broadcast);
  void OnHotspringShuangxiuInfo(const SCHotspringShuangxiuInfo& info);
  void OnHotspringMonsterInfo(const SCHotspringMonsterInfo& info);
  void OnHotspringGameRecord(const SCHotspringGameRecord& record);
  void RegisterMessages();
  void RegisterHooks();
  void RegisterWindows();

  // While paired the main role stays put; a try to move asks whether to end the pair.
  bool VetoesMove();
  void ShowRewardsInTheHall();
  void FeedSampleWhenUnfed();

  HotSpringData data_;
  HotSpringGameFeed game_feed_{&HotSpringCtrl::SendGameReq};
  std::unique_ptr<HotSpringInfo> fb_info_;
  std::unique_ptr<HotSpringSanXiaoView> sanxiao_view_;
  std::unique_ptr<HotSpringSkillView> skill_view_;
  std::unique_ptr<Alert> cancel_prompt_;
  Token hall_rewards_;
};

}  // namespace corvanth
