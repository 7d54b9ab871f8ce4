/*
 * Works out what the realm panels show and which reports the server gets, from the messages
 * GuildActivities holds and the scene tables. No result is stored: each call reads the current
 * message again, and the plain number getters give 0 without one. On the forbidden ground
 * RoleStateAt turns a tile into reports and Report sends them. They are separate so that a caller
 * can compare reports before sending; GetJiuSheDaoFBRoleState does both at once.
 */
#include "features/social/guild/realm/guild_realm_state.h"

#include <algorithm>
#include <cmath>

#include "base/format.h"
#include "features/hud/hud_api.h"
#include "features/social/guild/activity/guild_activities.h"
#include "features/social/guild/model/guild_data.h"
#include "framework/language.h"
#include "framework/tables/guild_scene_tables.h"
#include "framework/util/common_data_manager.h"
#include "world/actors/main_role.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

// The guard's health is cut to steps of a ten-thousandth before it is shown in per cent.
constexpr int64_t kHealthSteps = 10'000;
constexpr int kFullHealth = 100;

// The edge counts as inside, and TileDistance rounds down, so radius 2 reaches anything nearer
// than 3: a tile 2 across and 2 up is 2.83 away, cut to 2, and is within.
bool Within(int x1, int y1, int x2, int y2, int radius) {
  return GuildRealmState::TileDistance(x1, y1, x2, y2) <= radius;
}

}  // namespace

GuildRealmState::GuildRealmState(const GuildData& data, const GuildActivities& activities)
    : data_(data), activities_(activities) {}

GuildRealmState::~GuildRealmState() = default;

int GuildRealmState::TileDistance(int x1, int y1, int x2, int y2) {
  // Widened before the subtraction, so coordinates far apart cannot overflow an int.
  const double dx = static_cast<double>(x1) - x2;
  const double dy = static_cast<double>(y1) - y2;
  return static_cast<int>(std::floor(std::sqrt(dx * dx + dy * dy)));
}

// ---- Secret realm -------------------------------------------------------------------------------

std::string GuildRealmState::GuardHealthText(int64_t hp, int64_t max_hp) {
  // The plain rule would divide by a guard maximum of 0 and would read above 100 for a guard
  // healed past its maximum; a guard with no maximum reads 0 and the share stops at whole.
  double share = 0;
  if (hp > 0 && max_hp > 0) share = std::clamp(static_cast<double>(hp) / max_hp, 0.0, 1.0);
  // Rounded down, so a hurt guard does not read 100: 99999 of 100000 gives 9999 steps, shown as
  // 99.99.
  const auto steps = static_cast<int64_t>(std::floor(share * kHealthSteps));
  const int64_t whole = steps / 100;
  const int64_t hundredths = steps % 100;
  // Trailing zeros are dropped: 5000 steps read 50 and 1250 read 12.5, while 1205 read 12.05,
  // where the padding keeps the inner zero.
  if (hundredths == 0) return Format("%d", whole);
  if (hundredths % 10 == 0) return Format("%d.%d", whole, hundredths / 10);
  return Format("%d.%02d", whole, hundredths);
}

TaskFollowPages GuildRealmState::GetGuildFbData() const {
  // These values stand until scene info arrives: no progress text, no monsters, no experience and
  // a guard at full health.
  std::string progress;
  int monsters = 0;
  std::string exp = "0";
  std::string health = Format("%d", kFullHealth);
  if (const std::optional<GuildMiJingSceneInfo>& info = activities_.GetGuildMiJingSceneInfo()) {
    const int waves = data_.GetGuildMiJingWave();
    // The wave counts from 0, and the cap holds the text at the last one: of 10 waves, 3 shows
    // 4/10 and 10 shows 10/10.
    progress = Format("%d/%d", std::min(info->curr_wave + 1, waves), waves);
    monsters = info->wave_enemy_count;
    exp = CommonDataManager::ConverExp(info->exp_total);
    health = GuardHealthText(info->hp, info->max_hp);
  }
  TaskFollowPage page{.tab_img = "word_fuben_info"};
  page.text_t = {{.str = Lang("Guild", "MiJingJinDu", progress)},
                 {.str = Lang("Guild", "MiJingRemainMonster", monsters)},
                 {.str = Lang("Guild", "MiJingGuardBlood", health)},
                 {.str = Lang("Guild", "MiJingExp", exp)}};
  return {page};
}

// ---- Forbidden ground ---------------------------------------------------------------------------

const SCJiuSheDaoFBInfo* GuildRealmState::JiuSheDao() const {
  const std::optional<SCJiuSheDaoFBInfo>& info = activities_.GetJiuSheDaoFBInfo();
  // The pointer is borrowed from the message GuildActivities keeps, so use it at once and do not
  // store it.
  return info ? &*info : nullptr;
}

int GuildRealmState::JumpRadius() const { return jiushedao_table_->other.jump_platform_radius; }

int GuildRealmState::GetJiuSheDaoFBNotifyReason() const {
  return JiuSheDao() ? JiuSheDao()->notify_reason : 0;
}
int GuildRealmState::GetJiuSheDaoFBBossHpPer() const {
  return JiuSheDao() ? JiuSheDao()->boss_hp_per : 0;
}
int GuildRealmState::GetJiuSheDaoFBHasTakenBox() const {
  return JiuSheDao() ? JiuSheDao()->has_taken_box : 0;
}
int GuildRealmState::GetJiuSheDaoFBHasPassedCount() const {
  return JiuSheDao() ? JiuSheDao()->has_passed_count : 0;
}
int GuildRealmState::GetJiuSheDaoFBIsPass() const { return JiuSheDao() ? JiuSheDao()->is_pass : 0; }
int GuildRealmState::GetJiuSheDaoFBIsFinish() const {
  return JiuSheDao() ? JiuSheDao()->is_finish : 0;
}

std::optional<int> GuildRealmState::GetJiuSheDaoFBPlatformIndex() const {
  const SCJiuSheDaoFBInfo* info = JiuSheDao();
  if (!info) return std::nullopt;
  const JiuSheDaoTable& table = *jiushedao_table_;
  const TilePos entry{table.fuben.pos_x, table.fuben.pos_y};
  // -1 stands for the entry, tested before the platforms. No value means something else: there is
  // no message, or its position matches neither the entry nor a platform.
  if (info->brith_pos == entry) return -1;
  for (const JiuSheDaoPlatformRow& row : table.platform) {
    if (info->brith_pos == TilePos{row.relive_x, row.relive_y}) return row.platform;
  }
  return std::nullopt;
}

std::vector<TilePos> GuildRealmState::GetJiuSheDaoFBBoomArea() const {
  const SCJiuSheDaoFBInfo* info = JiuSheDao();
  std::vector<TilePos> traps;
  for (const JiuSheDaoAreaRow& row : jiushedao_table_->area) {
    const TilePos point{row.point_x, row.point_y};
    // A point is a trap unless the message lists it as live; without a message each point of the
    // table is returned.
    const bool standing = info && std::ranges::find(info->live_pos, point) != info->live_pos.end();
    if (!standing) traps.push_back(point);
  }
  return traps;
}

bool GuildRealmState::GetJiuSheDaoFBIsStandingSafeArea(int x, int y) const {
  const SCJiuSheDaoFBInfo* info = JiuSheDao();
  // Live points are known only from the message, so without one no tile counts as a springboard.
  if (!info) return false;
  return std::ranges::any_of(info->live_pos, [&](const TilePos& point) {
    return Within(x, y, point.x, point.y, JumpRadius());
  });
}

bool GuildRealmState::GetJiuSheDaoFBIsStandingBoom(int x, int y) const {
  return std::ranges::any_of(GetJiuSheDaoFBBoomArea(), [&](const TilePos& trap) {
    return Within(x, y, trap.x, trap.y, JumpRadius());
  });
}

std::vector<CSJiuSheDaoFBHandler> GuildRealmState::PlatformReportsAt(int x, int y) const {
  std::vector<CSJiuSheDaoFBHandler> reports;
  const std::vector<JiuSheDaoSafeAreaRow>& areas = jiushedao_table_->safe_arer;
  // The row's index from 0 is the platform number sent, so reordering the table changes what is
  // reported. Overlapping areas give one report each, in table order.
  for (int k = 0; k < std::ssize(areas); ++k) {
    const JiuSheDaoSafeAreaRow& area = areas[static_cast<size_t>(k)];
    if (!Within(x, y, area.x, area.y, area.radius)) continue;
    reports.push_back({.request_reason = JIUSHEDAOFB_REQUESET_REASON::REQUESET_REASON_BEEN_PLATFORM,
                       .platform = k});
  }
  return reports;
}

void GuildRealmState::GetJiuSheDaoFBIsPlatformArea(int x, int y) const {
  // Covers platforms alone, without the trap and springboard tests that RoleStateAt makes first.
  Report(PlatformReportsAt(x, y));
}

std::vector<CSJiuSheDaoFBHandler> GuildRealmState::RoleStateAt(TilePos tile) const {
  namespace Reason = JIUSHEDAOFB_REQUESET_REASON;
  // The order sets the priority: trap, springboard, platform. With a jump radius of 2, a trap at
  // 10,10 and a live point at 13,10, a role on 12,10 is in reach of both and is reported dead.
  if (GetJiuSheDaoFBIsStandingBoom(tile.x, tile.y)) {
    return {{.request_reason = Reason::REQUESET_REASON_DEAD}};
  }
  if (GetJiuSheDaoFBIsStandingSafeArea(tile.x, tile.y)) {
    // The position sent is the role's own tile, not the centre of the live point it stands near.
    return {{.request_reason = Reason::REQUESET_REASON_BEEN_SPRINGBOARD,
             .gold_relive_pos_x = tile.x,
             .gold_relive_pos_y = tile.y}};
  }
  return PlatformReportsAt(tile.x, tile.y);
}

// A role that falls on a trap was killed by it, as the revive panel tells.
void GuildRealmState::Report(const std::vector<CSJiuSheDaoFBHandler>& reports) {
  for (const CSJiuSheDaoFBHandler& report : reports) {
    GuildActivities::SendJiuSheDaoFBHandler(report.request_reason, report.platform,
                                            report.gold_relive_pos_x, report.gold_relive_pos_y);
    // Only a death names a killer; an empty list sends nothing and leaves the name alone.
    if (report.request_reason != JIUSHEDAOFB_REQUESET_REASON::REQUESET_REASON_DEAD) continue;
    hud::SetKillerName(Lang("Common", "Trap"), "");
  }
}

void GuildRealmState::GetJiuSheDaoFBRoleState() const {
  const Scene& scene = Scene::Instance();
  // Without a main role there is no tile to judge, so nothing is sent.
  if (!scene.HasMainRole()) return;
  Report(RoleStateAt(scene.GetMainRole().GetLogicPos()));
}

}  // namespace corvanth
