#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/other_config_table.h"
#include "framework/tables/xian_meng_zhan_table.h"
#include "protocol/guild_war.h"

namespace corvanth {

// What a revive costs is read from the shared settings.
using ReliveConsumeTable = OtherConfigTable;

// Which kind of area a guild holds; a guild holding the centre counts as its holder only.
enum class GuildWarAreaKind { kNone = 0, kDefend = 1, kCenter = 2 };

// A guild's name under an area's marker, in its camp's colour.
struct GuildWarAreaOwnerName {
  std::string guild_name;
  int guild_camp = 0;
};

struct GuildWarHeldArea {
  int gather_id = 0;
  GuildWarAreaKind kind = GuildWarAreaKind::kNone;
};

// The guild war as the server last told it: who holds the centre and each defend area, the
// guilds' ranking, the player's and the guild's own figures, and the result. Each message replaces
// its record whole; nothing else clears them, so they outlast the war's scene.
class GuildBattleData : public Singleton<GuildBattleData> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[GuildBattleData] attempt to create singleton twice!";

  using OtherAreas = std::map<int, XianMengZhanAreaOwner>;  // By area index, from 0.

  void SetGuildAreaList(const SCXianMengZhanDefendAreaInfo* message);
  void SetRankList(const SCXianMengZhanGuildRankInfo* message);
  void SetRoleInfo(const SCXianMengZhanUserInfo* message);
  void SetGuildInfo(const SCXianMengZhanGuildInfo* message);
  void SetFinishInfo(const SCXianMengZhanResult* message);

  const std::optional<SCXianMengZhanUserInfo>& GetRoleInfo() const { return role_info_; }
  const std::optional<SCXianMengZhanGuildInfo>& GetGuildInfo() const { return guild_info_; }
  const std::optional<SCXianMengZhanResult>& GetFinishInfo() const { return finish_info_; }
  const std::optional<std::vector<XianMengZhanGuildRank>>& GetRankList() const {
    return rank_list_;
  }
  // Empty while nobody holds the centre.
  const std::optional<XianMengZhanGuildRank>& GetCenterAreaInfo() const { return center_area_; }
  const OtherAreas& GetOtherAreaInfo() const { return other_areas_; }

  // Holders of the centre first, then holders of a defend area, then the rest; higher scores
  // first within each.
  std::vector<XianMengZhanGuildRank> GetSortRankList() const;
  std::optional<GuildWarAreaOwnerName> GetGuildNameByGatherId(std::optional<int> gather_id) const;
  // The centre when the guild holds it, else one of its defend areas.
  std::optional<GuildWarHeldArea> GetAreaByGuildId(std::optional<int> guild_id) const;
  // The centre's marker first when held, then the defend areas'.
  std::vector<int> GetAllAreaByGuildId(std::optional<int> guild_id) const;
  // The row of a defend area of index from 0; none when the table or the index lacks.
  const XianMengZhanDefendAreaRow* GetDefendAreaName(int area_index) const;
  // Items the player's next revive costs: 1 where no row covers it.
  int GetReliveCost() const;

  const XianMengZhanOtherRow* GetOtherCfg() const;

 private:
  GuildWarAreaKind KindOf(int guild_id) const;
  const XianMengZhanDefendAreaRow* DefendRow(int area_index) const;

  std::optional<XianMengZhanGuildRank> center_area_;
  OtherAreas other_areas_;
  std::optional<std::vector<XianMengZhanGuildRank>> rank_list_;
  std::optional<SCXianMengZhanUserInfo> role_info_;
  std::optional<SCXianMengZhanGuildInfo> guild_info_;
  std::optional<SCXianMengZhanResult> finish_info_;
  Table<XianMengZhanTable> table_;
  Table<ReliveConsumeTable> relive_;
};

}  // namespace corvanth
