#pragma once

#include <optional>
#include <string>
#include <vector>

#include "features/dungeons/runtime/task_follow_pages.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/table.h"
#include "protocol/guild_activity.h"

namespace corvanth {

class GuildActivities;
class GuildData;
struct GuildMiJingSceneInfo;
struct JiuSheDaoTable;

// What the secret realm's task panel and the forbidden ground's checks read from the last pushes
// of those scenes. The pushes themselves are kept by the guild's activities; this answers the
// questions asked of them. Positions are logic tiles.
class GuildRealmState {
 public:
  GuildRealmState(const GuildData& data, const GuildActivities& activities);
  ~GuildRealmState();

  // ---- Secret realm ----

  // The guard's health in per cent, cut down to two decimals: 0.98765 of it reads "98.76". A
  // guard with no maximum reads 0.
  static std::string GuardHealthText(int64_t hp, int64_t max_hp);
  // One page of four lines: progress, monsters left, the guard's health and the experience.
  TaskFollowPages GetGuildFbData() const;

  // ---- Forbidden ground ----

  int GetJiuSheDaoFBNotifyReason() const;
  int GetJiuSheDaoFBBossHpPer() const;
  int GetJiuSheDaoFBHasTakenBox() const;
  int GetJiuSheDaoFBHasPassedCount() const;
  int GetJiuSheDaoFBIsPass() const;
  int GetJiuSheDaoFBIsFinish() const;
  // -1 at the dungeon's entry point, else the platform whose revive point the role comes back
  // to; nothing elsewhere or before the first push.
  std::optional<int> GetJiuSheDaoFBPlatformIndex() const;
  // The springboard points whose springboard has gone.
  std::vector<TilePos> GetJiuSheDaoFBBoomArea() const;
  bool GetJiuSheDaoFBIsStandingSafeArea(int x, int y) const;
  bool GetJiuSheDaoFBIsStandingBoom(int x, int y) const;
  // Reports each platform whose area holds (x, y), counted from 0 in the table's order.
  void GetJiuSheDaoFBIsPlatformArea(int x, int y) const;
  // Checks where the main role stands and reports it: on a trap it falls, on a springboard it
  // comes back to life there, and on a platform the platform is reported.
  void GetJiuSheDaoFBRoleState() const;
  // What standing on that tile reports, in the order it is sent.
  std::vector<CSJiuSheDaoFBHandler> RoleStateAt(TilePos tile) const;
  static void Report(const std::vector<CSJiuSheDaoFBHandler>& reports);

  // The straight distance between two tiles, rounded down.
  static int TileDistance(int x1, int y1, int x2, int y2);

 private:
  std::vector<CSJiuSheDaoFBHandler> PlatformReportsAt(int x, int y) const;
  const SCJiuSheDaoFBInfo* JiuSheDao() const;
  int JumpRadius() const;

  const GuildData& data_;
  const GuildActivities& activities_;
  Table<JiuSheDaoTable> jiushedao_table_;
};

}  // namespace corvanth
