#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/fields.h"
#include "features/social/guild/model/guild_data.h"
#include "framework/mirror.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/guild_tables.h"
#include "protocol/common_struct.h"
#include "protocol/gong_cheng.h"

namespace corvanth {

struct RoleVo;

// One guild of the siege ranking with its place, from 1.
struct GczRankRow {
  int guild_rank = 0;
  int guild_id = 0;
  std::string guild_name;
  int score = 0;
};

// A point the follow buttons walk to: the monster there and its tile.
struct GczFollowPoint {
  int m_id = 0;
  int x = 0;
  int y = 0;
};

struct GczFollowBtnData {
  GczFollowPoint flag;
  GczFollowPoint atk;
  GczFollowPoint def;
};

// The score reward row a score heads for; reached_all once the last threshold is met.
struct GczSceneReward {
  const GongChengScoreRewardRow* row = nullptr;
  bool reached_all = false;
};

// The siege battle's model: the scene and end records the server sent, its shop and skills, and
// the questions that the siege's windows, panels and scene logic ask of them and of the siege
// table. Who holds the city is the guild's to keep; this reads it there.
class GongChengData {
 public:
  // The shop's tabs.
  enum GongChengNpcShopIndex { CHANGE = 1, WEAPON = 2, SKILL = 3 };

  // Reads the guild's own model, which keeps who holds the city.
  GongChengData();
  explicit GongChengData(const GuildData& guild);
  ~GongChengData();

  Mirror<SCGCZShopInfo> shop;  // GongChengCtrl registers both.
  Mirror<SCGCZRoleSkillList> role_skills;

  void OnGCZGlobalInfo(const SCGongchengzhanSceneInfo& info) { globle_info_ = info; }
  const std::optional<SCGongchengzhanSceneInfo>& GetGCZGlobalInfo() const { return globle_info_; }
  // The ranking with each row's place; none before the first scene record.
  std::optional<std::vector<GczRankRow>> GetGCZRankList() const;
  // The own guild's row, found by name; none when it is not ranked.
  std::optional<GczRankRow> GetGCZMyRankData() const;

  void OnGCZEndInfo(const SCGongchengzhanEndInfo& info) { end_info_ = info; }
  const std::optional<SCGongchengzhanEndInfo>& GetGCZEndInfo() const { return end_info_; }
  // Honour, bound coin and experience, in that order; none before an end record.
  std::optional<std::vector<ItemDataWrapper>> GetGongChengEndReward() const;

  const std::optional<CityOwnerInfo>& GetGongChengZhanOwnerInfo() const {
    return guild_.GetGongChengZhanOwnerInfo();
  }
  // Null until the lord's record has been fetched.
  const RoleVo* GetGongChengZhanOwnerVo() const;

  // The siege has no tasks of its own: none before the first scene record, an empty list after.
  std::optional<std::vector<int>> GetGongChengZhanTaskInfo() const {
    if (!globle_info_) return std::nullopt;
    return std::vector<int>{};
  }

  // 1 while the holding guild's member may still fetch today's reward.
  int GetSiegeRewardRemind() const;
  bool GetIsRoleChengZhu() const;
  // The three items of the day: the lord gets the leader's row, everyone else a member's. The rank
  // is the holder's when the caller knows it, else the last row of each kind.
  std::vector<ItemDataWrapper> GetGongChengDayReward(std::optional<int> rank = {}) const;
  // The siege rank of the role's guild among the holders; none when it holds nothing.
  std::optional<int> GetHolderRank() const;

  // The goods of one tab, in the server's order; nothing for another index.
  const std::vector<GczShopGoods>& GetShopGoods(int index) const;
  // How many more the role may buy: nothing bought yet leaves the whole limit.
  static int GetRemainingBuyTimes(const GczShopGoods& goods);
  const std::vector<GczRoleSkill>& GetGCZRoleSkillList() const { return role_skills->skill_list; }
  // The skill of the bar's cell, from 1; null where the role has none.
  const GczRoleSkill* GetGCZRoleSkill(int cell) const;

  static GczSceneReward GetSceneRewardByScore(int score);
  static std::optional<GczFollowBtnData> GetFollowBtnData();
  // The monsters a role may strike: a defender never the flag.
  static std::vector<int> GetEnemyIdList(bool is_defender);

 private:
  const GuildData& guild_;
  std::optional<SCGongchengzhanSceneInfo> globle_info_;
  std::optional<SCGongchengzhanEndInfo> end_info_;
};

}  // namespace corvanth
