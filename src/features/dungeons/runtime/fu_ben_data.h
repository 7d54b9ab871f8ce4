#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "features/dungeons/runtime/fu_ben_records.h"
#include "framework/mirror.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/fb_scene_config_table.h"
#include "framework/tables/team_fb_tables.h"
#include "protocol/common_struct.h"
#include "protocol/fuben.h"
#include "protocol/scene_type.h"

namespace corvanth {

// What the server says of the dungeon the player is in: one record per kind of run, the pick-up
// and drop summaries, the kick-out time and the kind last entered from the hall.
class FuBenData : public Singleton<FuBenData> {
 public:
  static constexpr const char* kSecondCopyLog = "[FuBenData]:Attempt to create singleton twice!";

  // Kinds whose entry plays the jump into a dungeon rather than the plain jump.
  static bool PlayEffectFuBenType(int fb_type);

  // The generic record; in the team altar's and the maze's scenes, their own run in its fields
  // (a field the run lacks reads 0).
  SCFBSceneLogicInfo GetFbSceneLogicInfo() const;
  void OnFbSceneLogicInfo(const SCFBSceneLogicInfo& info);
  void ResetFbSceneLogicInfo() { fb_scene_logic_info_ = {}; }

  // The team altar's and the team maze's runs: none before their first message. The altar's
  // run is not an empty record until then, as the maze's is not: an empty one would read as a run
  // of mode 0, and the altar's scene would mark that mode's boss before the server named a mode.
  void OnYsjtTeamFbSceneLogicInfo(const SCYsjtTeamFbSceneLogicInfo& info);
  const SCYsjtTeamFbSceneLogicInfo* GetTeamFbSceneLogicInfo() const {
    return teamfb_ysjt_scene_info_ ? &*teamfb_ysjt_scene_info_ : nullptr;
  }
  void OnMgxfTeamFbSceneLogicInfo(const SCMgxfTeamFbSceneLogicInfo& info);
  const SCMgxfTeamFbSceneLogicInfo* GetMgxfTeamFbSceneLogicInfo() const {
    return teamfb_mgxf_scene_info_ ? &*teamfb_mgxf_scene_info_ : nullptr;
  }
  // The boss of an altar mode, or none.
  std::optional<int> GetYsjtTeamFbMonsterId(int mode) const;
  // The first row of the layer, whatever its mode: the modes share their doors.
  const MgxfLayerRow* GetMgxfTeamFbLayerConfig(int layer) const;
  // What a passed run of the mode gives; nothing for a run that failed.
  RewardList GetYsjtTeamFbFinishReward() const;
  RewardList GetMgxfTeamFbFinishReward() const;
  // The team experience dungeon's wave record: none before its first message.
  void OnWujinjitanSceneInfo(const SCTeamWujinjitanFbInfo& info) { wujinjitan_scene_info_ = info; }
  const SCTeamWujinjitanFbInfo* GetWujinjitanSceneInfo() const {
    return wujinjitan_scene_info_ ? &*wujinjitan_scene_info_ : nullptr;
  }
  // The first row of the wave, counted from 0, or none.
  const WujinjitanWaveRow* GetWujinjitanWaveCfg(int wave) const;
  // The wave of the last row; 0 without rows.
  int GetWujinjitanMaxWave() const;
  // The reward of the wave reached: the opener's to the role who opened the run, the assist
  // reward to anyone else. Nothing before the record.
  RewardList GetWujinjitanTeamFbFinishReward(int64_t main_role_id) const;
  // The effect that marks an altar attribute type, 0 to 3; none for another.
  static std::optional<int> GetJiTanAttrEffectId(int attr_type);
  // The effect that a maze door shows for its status.
  static int GetMiGongDoorEffectId(int door_status);

  // Only the latest summary is kept, whatever its kind.
  void SetPickInfo(const SCFbPickInfo& info);
  const SCFbPickInfo* GetPickInfo(int scene_type) const;
  void SetDropInfo(const SCFBDropInfo& info);
  const SCFBDropInfo* GetDropInfo(int fb_type) const;

  // The cards a story run's settlement deals from; no message fills it yet.
  void OnStoryRollPool(RewardList roll_list) { story_roll_pool_ = std::move(roll_list); }
  const RewardList& GetStoryRollPool() const { return story_roll_pool_; }
  // Kick-out time in server seconds; 0 for none.
  void SetOutFbTime(int64_t t) { out_fb_time_ = t; }
  int64_t GetOutFbTime() const { return out_fb_time_; }
  // The kind entered from the hall, to return to when its result closes.
  void SetEnterFb(std::optional<int> fb_type) { entered_fb_ = fb_type; }
  std::optional<int> GetEnterFb() const { return entered_fb_; }

  // Rewards of a finished run, by the current scene type.
  RewardList GetFbFinishRewardItem(SceneType scene_type) const;
  // Experience, bound coin and bound gold as items when above 0, then the items picked up.
  RewardList GetPickRewardList(int scene_type) const;
  // Without the soul-gathering stuff; equipment pieces after the rest, better colours first.
  static RewardList FiltrateDefenseDrop(const RewardList& items);

  static TxtPassVo CreatePassVo() { return {}; }
  // A fresh record each call, its first two lines the time and reward headings, its essence 0.
  static CommonPassVo CreateCommonPassVo();
  static FbEndInfo GetFbEndInfo(int64_t get_coin, int64_t get_exp, RewardList get_reward_list);

  // The team experience dungeon's damage bonus; nothing sets it yet, and it reads 0 until then.
  void SetTeamExpFbAddHurt(int add_hurt) { team_exp_fb_add_hurt_ = add_hurt; }
  int GetTeamExpFbAddHurt() const { return team_exp_fb_add_hurt_; }

  // The scene type's own row of the dungeon scene table, or none.
  const FbSceneCfg* GetFbSceneConfig(SceneType scene_type) const;

  // Scenes where the map shows the dungeon's own marks.
  static bool IsInFuBenScene(SceneType scene_type);

 private:
  SCFBSceneLogicInfo fb_scene_logic_info_;
  std::optional<SCYsjtTeamFbSceneLogicInfo> teamfb_ysjt_scene_info_;
  std::optional<SCMgxfTeamFbSceneLogicInfo> teamfb_mgxf_scene_info_;
  Table<YsjtTeamFbTable> ysjt_table_;
  Table<MgxfTeamFbTable> mgxf_table_;
  std::optional<SCTeamWujinjitanFbInfo> wujinjitan_scene_info_;
  Table<WujinjitanTeamFbTable> wujinjitan_table_;
  Table<FbSceneConfigTable> fb_scene_table_;
  RewardList story_roll_pool_;
  std::optional<SCFbPickInfo> pick_info_;
  std::optional<SCFBDropInfo> drop_info_;
  int64_t out_fb_time_ = 0;
  std::optional<int> entered_fb_;
  int team_exp_fb_add_hurt_ = 0;
};

}  // namespace corvanth
