#pragma once

#include <memory>

#include "features/events/neutral_zone/neutral_zone_data.h"
#include "framework/base_controller.h"
#include "protocol/neutral_zone.h"
#include "protocol/scene_type.h"

namespace corvanth {

class Role;

class NeutralZoneView;
class NeutralZoneLogView;
class NeutralZoneGoldLogView;
class NeutralZoneNoticeView;
class NeutralZoneGuideView;
class NeutralZoneBuffView;
class NeutralZoneGuWuView;

// The neutral zone: its daily tasks, flag, bosses and guild buildings, the windows that show
// them, the trips to hand-in points and the red dot of tasks left today.
class NeutralZoneCtrl : public BaseController, public Singleton<NeutralZoneCtrl> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[NeutralZoneCtrl] Attemp to create a singleton twice !";

  NeutralZoneCtrl();
  ~NeutralZoneCtrl() override;

  NeutralZoneData& Data() { return data_; }
  NeutralZoneView& View() { return *view_; }
  NeutralZoneLogView& LogView() { return *log_view_; }
  NeutralZoneGoldLogView& GoldLogView() { return *gold_log_view_; }
  NeutralZoneNoticeView& NoticeView() { return *notice_view_; }
  NeutralZoneGuideView& GuideView() { return *guide_view_; }
  NeutralZoneBuffView& BuffView() { return *buff_view_; }
  NeutralZoneGuWuView& GuWuView() { return *guwu_view_; }

  // The main window, on task 1 to 5 when one is given.
  void Open(std::optional<int> task_type = {});
  void LogOpen();
  void GoldLogOpen();
  void NoticeOpen();
  void BuffOpen();

  static void SendNeutralTaskCommit(int task_type = 0, int param = 0);
  static void SendNeutralAreaInfoReq();
  static void SendNeutralFetchBuildingBuff();
  static void SendNeutralKillBossNewsReq();

  int CheckNeutralZoneRemind(std::string_view remind_id) const;

  void GotoCommintTouzhu();
  void GotoCommintBrick();
  // To the building of that guild, or the public one; nothing when it cannot be found.
  void GotoBuilding(int guild_id);

  void OnNeutralTaskInfo(const SCNeutralTaskInfo& info);
  void OnNutralTaskChange(const SCNutralTaskChange& change);
  void OnNeutralTaskRewardNotice(const SCNeutralTaskRewardNotice& notice);
  void OnShenZhuangDropRecord(const SCShenZhuangDropRecord& message);
  void OnNeutralKillBossNewsList(const SCNeutralKillBossNewsList& message);

 private:
  void RegisterMessages();
  void RegisterWindows();
  void DayChange();
  void OnSceneChangeComplete();
  void ShowHandInGuide();
  static void UpdateSpecialTopEffect(Role& role);

  NeutralZoneData data_;
  std::unique_ptr<NeutralZoneView> view_;
  std::unique_ptr<NeutralZoneLogView> log_view_;
  std::unique_ptr<NeutralZoneGoldLogView> gold_log_view_;
  std::unique_ptr<NeutralZoneNoticeView> notice_view_;
  std::unique_ptr<NeutralZoneGuideView> guide_view_;
  std::unique_ptr<NeutralZoneBuffView> buff_view_;
  std::unique_ptr<NeutralZoneGuWuView> guwu_view_;
};

}  // namespace corvanth
