/*
 * Shows rewards tied to the role's day_longhun: a list of rows, a progress bar with lights at the
 * thresholds, and the leader's own reward button. GuildFuliBarOf turns thresholds, contribution
 * and node positions into a fill percentage and a set of lit lights without touching the
 * interface; the page gathers those inputs and applies the result. A flush redraws all of this
 * from the guild data and the role, and a change of day_longhun triggers one.
 */
#include "features/social/guild/storage/guild_fuli_page.h"

#include <algorithm>

#include "base/format.h"
#include "features/social/guild/model/guild_data.h"
#include "features/social/guild/storage/guild_storage.h"
#include "features/social/guild/window/guild_view_index.h"
#include "framework/language.h"
#include "player/role/role_data.h"
#include "ui/controls/progress_bar.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/windows/tabbed_view.h"

namespace corvanth {
namespace {

constexpr std::string_view kModule = "Guild";
// The rank whose rows the page lists, and the leader's row and flag.
constexpr int kListedRank = 0;
// The leader's reward is requested by number 0, but whether it was claimed is read at flag 1, so
// the two cannot be swapped.
constexpr int kLeaderSeq = 0;
constexpr int kLeaderFlag = 1;
constexpr double kFull = 100;
// The fill stops this short of a light, and starts this far past one.
constexpr float kBeforeLight = 2;
constexpr float kPastLight = 4;

std::string LightName(int light) { return Format("img_light_%d", light); }

}  // namespace

GuildFuliBar GuildFuliBarOf(const std::vector<int64_t>& thresholds, int64_t contribution,
                            const GuildFuliBarGeometry& geometry) {
  GuildFuliBar bar;
  // The thresholds must rise, since the walk stops at the first one not below the contribution.
  // With 100, 200 and 300 and a contribution of 150, it ends in segment 2 with lo at 100 and hi at
  // 200.
  for (size_t row = 0; row < thresholds.size(); ++row) {
    bar.segment = static_cast<int>(row) + 1;
    if (thresholds[row] >= contribution) {
      bar.hi = thresholds[row];
      break;
    }
    bar.lo = thresholds[row];
  }
  // Nothing stopped the walk, so hi is still 0: the contribution is past the last threshold and
  // the bar is full.
  if (bar.hi == 0 && bar.lo != 0) {
    bar.percent = kFull;
    bar.lights.fill(true);
    return bar;
  }
  // Equal bounds, as when there are no rows, would divide by zero below.
  if (bar.hi == bar.lo) return bar;

  constexpr int kLast = GuildFuliBarGeometry::kLights;
  // With more rows than lights, the later segments count as the last one, which keeps the indexes
  // inside the arrays.
  const int segment = std::clamp(bar.segment, 1, kLast);
  const bool reached = bar.hi == contribution;
  for (int light = 0; light < segment - 1; ++light) bar.lights[static_cast<size_t>(light)] = true;
  bar.lights[static_cast<size_t>(segment - 1)] = reached;
  if (segment == kLast && reached) {
    bar.percent = kFull;
    return bar;
  }
  const auto& x = geometry.light_x;
  const auto& w = geometry.light_w;
  const double f =
      static_cast<double>(contribution - bar.lo) / static_cast<double>(bar.hi - bar.lo);
  double fill = 0;
  if (segment == 1) {
    fill = f * (x[0] - w[0] / 2 - kBeforeLight - geometry.left);
  } else {
    const auto before = static_cast<size_t>(segment - 2);
    // light_x holds centres. For centres 100 and 200, light width 20, left 0 and f 0.5, the fill
    // is 0.5 * 96 + 100 - 0 - 10 + 4 = 142, which is 35.5 percent of a bar 400 wide.
    fill = f * (x[before + 1] - x[before] - kPastLight) + x[before] - geometry.left -
           w[before] / 2 + kPastLight;
  }
  if (geometry.width > 0) bar.percent = std::clamp(fill * kFull / geometry.width, 0.0, kFull);
  return bar;
}

void GuildFuliPage::LoadCallBack() {
  Show("img_bangzhu_yilingqu", false);
  Show("img_bangzhu_lingqu_num", false);
  for (int light = 0; light < GuildFuliBarGeometry::kLights; ++light) Show(LightName(light), false);
  OnClick("btn_fuli_bangzhu_reward", [this] { OnClickLeaderReward(); });
  OnClick("btn_fuli_juan", [this] { Window().ChangeToIndex(GuildViewIndex::JX); });
  bar_ = Place<ProgressBar>("prog_guild_fuli");
  bar_->SetPercent(0);
  list_ = Place<ListView<GuildFuliItem>>("ph_fuli_list");
  UntilRelease() +=
      RoleData::Instance().NotifyAttrChange(&RoleVo::day_longhun, [this] { Flush(); });
  std::vector<const GuildLingdiRewardRow*> rows;
  for (const auto& [seq, row] : data_.GetGuildFuliRewardList(kListedRank)) rows.push_back(row);
  list_->SetDataList(std::move(rows));
}

bool GuildFuliPage::IsLeader() const {
  return data_.GUILDVO.tuanzhang_uid == RoleData::Vo().role_id;
}

void GuildFuliPage::OnFlush(const FlushRequests&) {
  const int flag = data_.LingDiFlag(kLeaderFlag);
  const bool flags_known = !data_.GetDaycountLingDiReward().empty();
  // The dot would otherwise also wear the button of a held territory whose rank pays the leader
  // nothing, which only answers with a refusal: it waits for a leader's row of that rank.
  const int rank = data_.MyGuildLingDiRankLevel();
  const bool pays_leader = rank != 0 && data_.GetGuildFuliBangZhu(rank) != nullptr;
  Show("img_bangzhu_lingqu_num", IsLeader() && pays_leader && flags_known && flag == 0);
  Show("img_bangzhu_yilingqu", flag == 1);
  list_->FlushAllItems();
  Text("fuli_banggong").Set(Format("%d", RoleData::Vo().day_longhun));
  DrawBar();
}

// Before the day's flags arrive nothing is known to be claimable, so nothing is sent.
void GuildFuliPage::OnClickLeaderReward() {
  // The missing leader's row is answered before the question of who taps, so a member who is not
  // the leader also gets this first message when the rank has no such row.
  if (!data_.GetGuildFuliBangZhu(data_.MyGuildLingDiRankLevel())) {
    return SysMsgCtrl::ErrorRemind(Lang(kModule, "CanRewardGuildNotLingDi"));
  }
  if (!IsLeader()) return SysMsgCtrl::ErrorRemind(Lang(kModule, "CanRewardGuildFuli"));
  if (data_.GetDaycountLingDiReward().empty() || data_.LingDiFlag(kLeaderFlag) != 0) return;
  GuildStorage::SendCSGuildLingdiReward(kLeaderSeq);
}

GuildFuliBarGeometry GuildFuliPage::Geometry() const {
  GuildFuliBarGeometry geometry;
  const Rect bar = GetNode("prog_guild_fuli").BoundsOnScreen();
  geometry.left = bar.x;
  geometry.width = bar.width;
  for (int light = 0; light < GuildFuliBarGeometry::kLights; ++light) {
    // Bounds on screen put the bar and the lights in one coordinate system, which GuildFuliBarOf
    // needs to subtract one from the other.
    const Rect box = GetNode(LightName(light)).BoundsOnScreen();
    geometry.light_x[static_cast<size_t>(light)] = box.x + box.width / 2;
    geometry.light_w[static_cast<size_t>(light)] = box.width;
  }
  return geometry;
}

// The bar walks the rows that the list shows.
void GuildFuliPage::DrawBar() {
  std::vector<int64_t> thresholds;
  for (const auto& [seq, row] : data_.GetGuildFuliRewardList(kListedRank)) {
    thresholds.push_back(row->need_gongxian);
  }
  const GuildFuliBar bar = GuildFuliBarOf(thresholds, RoleData::Vo().day_longhun, Geometry());
  bar_->SetPercent(bar.percent);
  for (int light = 0; light < GuildFuliBarGeometry::kLights; ++light) {
    // Each light is set either way, so one lit earlier goes out when the contribution falls.
    Show(LightName(light), bar.lights[static_cast<size_t>(light)]);
  }
}

}  // namespace corvanth
