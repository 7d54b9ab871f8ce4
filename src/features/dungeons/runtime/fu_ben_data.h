#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "features/dungeons/runtime/new_player_table.h"
#include "framework/mirror.h"
#include "protocol/common_struct.h"
#include "protocol/fuben.h"
#include "protocol/scene_type.h"

namespace corvanth {

using RewardList = std::vector<ItemDataWrapper>;

// What a result panel shows of a finished run. Start from FuBenData::CreateCommonPassVo and
// overwrite what the run knows.
struct CommonPassVo {
  int auto_exit_time = 10;  // Seconds until the panel closes itself.
  int is_pass = 0;
  int jinghua = 0;  // Essence gained.
  // Soul crystals gained; only the sky tower's finish sets it, and absent reads as 0.
  std::optional<int> hunjing;
  bool is_title = false;  // Hides the result's title word.
  int scene_type = 0;
  int star = 0;  // 0 to 3.
  std::string tip1;
  std::string tip2;
  std::string tip3;
  std::string title_img = "word_tgpj";
  RewardList reward_list;
};

// The text end panel's record: two lines and the items of a reward row.
struct TxtPassVo {
  int auto_exit_time = 10;
  int clear_wave_count = 0;
  int fb_type = 0;
  int is_passed = 0;
  std::string tip1;
  std::string tip2;
  std::string tip3;
  int64_t get_exp = 0;
  RewardList item_list;  // Reward items, from 0; empty shows none.
  RewardList reward_item_list;
};

// What the common win panel shows. The meaning of coin depends on the kind: bound coin, or the
// tower-defence dungeon's second currency.
struct CommonWinData {
  int scene_type = 0;
  RewardList reward_items;
  int64_t exp = 0;
  int64_t coin = 0;
  int star = 0;
  int close_s = 10;
  int skill = 0;  // A passive skill the run taught; 0 for none.
};

// The activity end panel's record.
struct FbEndRecord {
  int type = 0;
  int64_t score = 0;
  int64_t bind_coin = 0;
  int64_t exp = 0;
};

struct FbEndInfo {
  int64_t get_coin = 0;
  int64_t get_exp = 0;
  RewardList get_reward_list;
};

// How a run's settlement card panel ends: its stars and, with reason kTurned, the card that fate
// chose, counted from 0.
struct FuBenCardFinish {
  static constexpr int kTurned = 1;
  int star = 0;
  int reason = 0;
  int clint_click_index = 0;
};

// What the server says of the dungeon the player is in: one record per kind of run, the pick-up
// and drop summaries, the kick-out time and the kind last entered from the hall.
class FuBenData : public Singleton<FuBenData> {
 public:
  // Kinds whose entry plays the jump into a dungeon rather than the plain jump.
  static bool PlayEffectFuBenType(int fb_type);

  // The generic record, or the team altar's or the maze's in their scenes.
  const SCFBSceneLogicInfo& GetFbSceneLogicInfo() const { return fb_scene_logic_info_; }
  void OnFbSceneLogicInfo(const SCFBSceneLogicInfo& info);
  void ResetFbSceneLogicInfo() { fb_scene_logic_info_ = {}; }

  // Stores the record; may ask for the next wave (see SetTeamTowerAutoRefresh).
  void OnTowerDefendInfo(const SCTowerDefendInfo& info);
  const SCTowerDefendInfo& GetTowerDefendInfo() const { return fb_tower_defend_info_; }
  void SetTeamTowerAutoRefresh(bool on) { team_tower_auto_reflesh_ = on; }
  bool TeamTowerAutoRefresh() const { return team_tower_auto_reflesh_; }

  void OnPeteqFbInfo(const SCDailyFbSceneInfo& info) { peteq_fb_info_ = info; }
  void OnEquipFbInfo(const SCDailyFbSceneInfo& info) { equip_fb_info_ = info; }
  const std::optional<SCDailyFbSceneInfo>& GetPeteqFbInfo() const { return peteq_fb_info_; }
  const std::optional<SCDailyFbSceneInfo>& GetEquipFbInfo() const { return equip_fb_info_; }

  // rank is the main role's place in the list, from 1; 0 when absent.
  void OnYizhandaodiSceneInfo(const SCYizhandaodiInfo& info, int rank);
  const std::optional<SCYizhandaodiInfo>& GetYizhandaodiInfo() const { return yizhandaodi_; }
  int GetYizhandaodiRank() const { return yizhandaodi_rank_; }

  void OnFarmHountingInfo(const SCCrossPasturePlayerInfo& info);
  int GetFarmScore() const { return score_; }
  int GetFarmLeftScoreTimes() const { return left_get_score_times_; }

  void SetNewPlayerFBInfo(const SCNewPlayerFBInfo& info) {
    new_player_data_ = info.new_player_data;
  }
  // An empty record when none came.
  NewPlayerFbData GetNewPlayerFBInfo() const {
    return new_player_data_.value_or(NewPlayerFbData{});
  }
  bool HasNewPlayerFBInfo() const { return new_player_data_.has_value(); }
  // The first row of the variant, or none.
  static std::optional<NewPlayerFbTable::Variant> GetNewPlayerFbCfg(int fb_type);

  void SetZhushenTaFbInfo(const SCKillGodTwoerFBInfo& info) { zhushenta_info_ = info; }
  const std::optional<SCKillGodTwoerFBInfo>& GetZhushenTaFbInfo() const { return zhushenta_info_; }

  // Only the latest summary is kept, whatever its kind.
  void SetPickInfo(const SCFbPickInfo& info);
  const SCFbPickInfo* GetPickInfo(int scene_type) const;
  void SetDropInfo(const SCFBDropInfo& info);
  const SCFBDropInfo* GetDropInfo(int fb_type) const;

  // Kick-out time in server seconds; 0 for none.
  // The cards a story run's settlement deals from; no message fills it yet.
  void OnStoryRollPool(RewardList roll_list) { story_roll_pool_ = std::move(roll_list); }
  const RewardList& GetStoryRollPool() const { return story_roll_pool_; }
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
  static CommonPassVo CreateCommonPassVo() { return {}; }
  static FbEndInfo GetFbEndInfo(int64_t get_coin, int64_t get_exp, RewardList get_reward_list);

  // Scenes where the map shows the dungeon's own marks.
  static bool IsInFuBenScene(SceneType scene_type);

 private:
  SCFBSceneLogicInfo fb_scene_logic_info_;
  RewardList story_roll_pool_;
  SCTowerDefendInfo fb_tower_defend_info_;
  bool team_tower_auto_reflesh_ = true;
  std::optional<SCDailyFbSceneInfo> peteq_fb_info_;
  std::optional<SCDailyFbSceneInfo> equip_fb_info_;
  std::optional<SCYizhandaodiInfo> yizhandaodi_;
  int yizhandaodi_rank_ = 0;
  int score_ = 0;
  int left_get_score_times_ = 0;
  std::optional<NewPlayerFbData> new_player_data_;
  std::optional<SCKillGodTwoerFBInfo> zhushenta_info_;
  std::optional<SCFbPickInfo> pick_info_;
  std::optional<SCFBDropInfo> drop_info_;
  int64_t out_fb_time_ = 0;
  std::optional<int> entered_fb_;
};

}  // namespace corvanth
