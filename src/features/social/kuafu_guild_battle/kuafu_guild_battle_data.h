#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "framework/constants/colors.h"
#include "framework/tables/config_manager.h"
#include "protocol/common_struct.h"
#include "protocol/kuafu_guild_battle.h"

namespace corvanth {

// The server's figures; the client shows only the rules text.
struct KfGuildBattleOtherRow {
  int kill_add_score = 0;
  int assist_add_score = 0;
  int add_score_interval = 0;
  int add_score_once = 0;
  int relive_time = 0;
  int opengame_day = 0;
  int is_open = 0;
  int ct_res_id = 0;
  int tip_res_id = 0;
  std::string content;
  FIELDS(kill_add_score, assist_add_score, add_score_interval, add_score_once, relive_time,
         opengame_day, is_open, ct_res_id, tip_res_id, content)
};

struct KfGuildBattleOpenTimeRow {
  FIELDS()
};

// One city: its scene and the relive point that the scene list flies to.
struct KfGuildBattleCityRow {
  int city_index = 0;
  int scene_id = 0;
  int type = 0;  // 1 the main city, 2 an element city.
  int relive_pos_x = 0;
  int relive_pos_y = 0;
  int max_score = 0;
  FIELDS(city_index, scene_id, type, relive_pos_x, relive_pos_y, max_score)
};

// One pillar of a city; its flag id is the pillar's monster id.
struct KfGuildBattleFlagRow {
  int scene_id = 0;
  int flag_id = 0;
  std::string flag_name;
  int flag_type = 0;  // 1 a dragon pillar, 0 a phoenix pillar.
  int monster_x = 0;
  int monster_y = 0;
  int add_score_once = 0;
  int add_score_interval = 0;
  FIELDS(scene_id, flag_id, flag_name, flag_type, monster_x, monster_y, add_score_once,
         add_score_interval)
};

// A step of personal score and the chest it pays; ascending.
struct KfGuildBattleScoreRewardRow {
  int score = 0;
  ItemDataWrapper reward_item;
  int gongxian = 0;
  FIELDS(score, reward_item, gongxian)
};

// The holder reward of a city, by open-day tier.
struct KfGuildBattleOwnRewardRow {
  int city_index = 0;
  int open_day = 0;
  int banggong = 0;
  ItemDataWrapper guild_reward_item;
  ItemDataWrapper tuanzhang_reward_item;
  FIELDS(city_index, open_day, banggong, guild_reward_item, tuanzhang_reward_item)
};

struct KfGuildBattleTable {
  static constexpr TableName kTable{"cross_guildbattle_auto"};
  KfGuildBattleOtherRow other;
  std::vector<KfGuildBattleOpenTimeRow> activity_open_time;
  std::vector<KfGuildBattleCityRow> city;
  std::vector<KfGuildBattleFlagRow> flag;
  std::vector<KfGuildBattleScoreRewardRow> score_reward;
  std::vector<KfGuildBattleOwnRewardRow> own_reward;
  FIELDS(other, activity_open_time, city, flag, score_reward, own_reward)
};

// Who holds the six cities and which holder rewards the guild has fetched.
struct KfGuildBattleInfo {
  // Position 32 - n (from 1) holds bit n of the server's word: 1 when city n's reward is fetched.
  std::array<int, 32> guild_reward_flag{};
  std::vector<CrossGuildBattleCityInfo> kf_battle_list;  // Ascending by sort.
};

// The name a pillar shows in front of its own, in the colour of friend or foe.
struct KfPillarHolder {
  std::string guild_name;
  Color color;
};

// The cross-server guild battle as the server last told it, with the rules of its table.
class KuafuGuildBattleData : public Singleton<KuafuGuildBattleData> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[KuafuGuildBattleData] Attemp to create a singleton twice !";

  static constexpr int kRewardBits = 32;

  void SetGuildBattleInfo(const SCCrossGuildBattleInfo& message);
  void SetNotifyInfo(const SCCrossGuildBattleNotifyInfo& message) { notify_ = message; }
  void SetRankInfo(const SCCrossGuildBattleSceneInfo& message) { rank_info_ = message; }

  // Absent until the first message of each kind.
  const std::optional<KfGuildBattleInfo>& GetGuildBattleInfo() const { return guild_battle_info_; }
  const std::optional<SCCrossGuildBattleNotifyInfo>& GetNotifyInfo() const { return notify_; }
  const std::optional<SCCrossGuildBattleSceneInfo>& GetRankInfo() const { return rank_info_; }
  // The list, empty until it arrives.
  const std::vector<CrossGuildBattleCityInfo>& Cities() const;

  // `index` is a city index plus 1, as the server numbers them.
  bool GetIsGuildOwn(int index) const;
  // True while the holder reward of city index - 1 is unfetched. A city whose bit lies outside
  // the word counts as unfetched.
  bool GetGuildRewardFlag(int index) const;
  bool GetCurItemIsthisServer(int index) const;
  // Absent for a city whose count has not arrived.
  std::optional<int> GetCurGuildNum(int city) const;
  // The main city's scene, whatever city is asked: the battle is always entered there.
  int GetSceneIdByIndex(int index) const;
  const KfGuildBattleCityRow* GetMapInfo(int city) const;
  const KfGuildBattleOwnRewardRow* GetOwnReward(int city) const;
  const KfGuildBattleFlagRow* GetSceneFlagCfg(int scene_id, int flag_id) const;
  const KfGuildBattleScoreRewardRow* GetScoreReward(int score) const;
  bool GetMaxScoreReward(int score) const;
  std::optional<KfPillarHolder> GetOwnGuildName(int monster_id) const;
  std::vector<int> GetRewardIndex() const;
  // 1 while the guild holds a city whose reward it has not fetched.
  int CheckKfGuildRemind() const;

  const KfGuildBattleTable& Config() const { return *table_; }

 private:
  std::optional<KfGuildBattleInfo> guild_battle_info_;
  std::optional<SCCrossGuildBattleNotifyInfo> notify_;
  std::optional<SCCrossGuildBattleSceneInfo> rank_info_;
  Table<KfGuildBattleTable> table_;
};

}  // namespace corvanth
