#pragma once

#include <vector>

#include "base/signal.h"
#include "framework/base_controller.h"
#include "framework/mirror.h"
#include "protocol/daily_activity.h"

namespace corvanth {

// The activity controller's messages of the daily activities: the two daily task chains, demon
// slaying, catching ghosts, and the states and entries of the beast plaza and the tower of demons.
// It keeps the chains' and the ghosts' records in mirrors, which the windows and panels that show
// them follow.
class DailyActivityProtocols : public BaseController {
 public:
  static constexpr int kTumoCommitTimes = 20;
  static constexpr int kPaoHuanTimes = 100;

  DailyActivityProtocols();
  ~DailyActivityProtocols() override;

  // ---- Task chains ----

  static void SendGetTuMoTaskInfo();
  static void SendGetPaoHuanTaskInfo();
  static void SendTumoCommitTask(int commit_all, int task_id, int is_force_max_star);
  static void SendTumoFetchCompleteAllReward();
  static void SendTumoResetStar();
  static void SendPaoHuanSkipTask(int skip_all, int task_id = 0);
  // The card turned in the ring reward roll, 1 to 4.
  static void SendPaoHuanRollReq(int index);

  const SCTuMoTaskInfo& GetTaskTuMoData() const { return *tumo; }
  const SCPaohuanTaskInfo& GetTaskPaohuanData() const { return *paohuan; }
  const std::vector<PaoHuanRollItem>& GetPaohuanPoolList() const {
    return roll_pool->roll_item_list;
  }
  // Groups of ten rings left today.
  int GetPaohuanRemind() const;
  // 1 while a reward for ten rings waits to be fetched.
  int GetHuanRewardRemind() const;

  // ---- Demon slaying and catching ghosts ----

  static void SendZhuXieFetchTaskReward(int task_id);
  static void CSZhuxieOperate(ZHUXIE_OPERA_TYPE operate, int param1);
  const SCZhuaGuiRoleInfo& GetCurDayZhuaGuiInfo() const { return *zhuagui_day; }
  const SCZhuaGuiFbInfo& GetZhuaGuiFBInfo() const { return *zhuagui_fb; }

  // ---- The beast plaza and the tower of demons ----

  static void SendGetYaoShouGuangChangState();
  static void SendGetSuoYaoTaState();
  // `is_buy_times` 1 pays for an entry beyond the free ones.
  static void SendEnterYaoShouGuangChang(int is_buy_times, int min_level = 0);
  static void SendEnterSuoYaoTa(int is_buy_times);

  // The result panel of the beast plaza and the tower offers its 1x, 2x and 3x rewards for a
  // reward with any score, experience or coin.
  static bool IsSceneRewardOffered(const SceneActivityReward& reward);
  static void SendGetYaoShouGuangChangReward(int times);
  static void SendGetSuoYaoTaReward(int times);

  Mirror<SCTuMoTaskInfo> tumo;
  Mirror<SCPaohuanTaskInfo> paohuan;
  Mirror<SCPaoHuanRollPool> roll_pool;
  Mirror<SCZhuaGuiRoleInfo> zhuagui_day;
  // The ghost dungeon's progress; `reason` is SCZhuaGuiFbInfo::kReasonFinished at its end.
  Mirror<SCZhuaGuiFbInfo> zhuagui_fb;
  // Each record of a ghost run, for the hunt's own scene to show before a finished run's pass.
  Signal<const SCZhuaGuiFbInfo&> zhuagui_fb_in_scene;
  Signal<const PaoHuanRollResult&> roll_result;
  Signal<const SCZhuxieSceneInfo&> zhuxie_scene_info;
  Signal<const DailyActState&> plaza_state;
  Signal<const DailyActState&> tower_state;
  Signal<const SCYaoShouGuangChangFBInfo&> plaza_scene_info;
  Signal<const SCSuoYaoTaFBInfo&> tower_scene_info;

 private:
  void OnPaoHuanRollInfo(const SCPaoHuanRollInfo& message);
  void OnZhuxieSceneInfo(const SCZhuxieSceneInfo& message);
  void OnNotifyYaoShouGuangChangReward(const SCNotifyYaoShouGuangChangReward& message);
  void OnNotifySuoYaoTaReward(const SCNotifySuoYaoTaReward& message);
  static void OnSceneReward(int kind, const SceneActivityReward& reward);
  void OnYaoShouGuangChangState(const SCYaoShouGuangChangState& message);
  void OnSuoYaoTaState(const SCSuoYaoTaState& message);
  void OnYaoShouGuangChangFBInfo(const SCYaoShouGuangChangFBInfo& message);
  void OnSuoYaoTaFBInfo(const SCSuoYaoTaFBInfo& message);
  static int CheckDailyTaskRemind();
};

}  // namespace corvanth
