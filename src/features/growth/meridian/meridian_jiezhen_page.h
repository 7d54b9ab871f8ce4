#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "base/handle.h"
#include "features/growth/meridian/meridian_data.h"
#include "protocol/role_vo.h"
#include "ui/lists/base_render.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class RoleDisplay;

// What a formation slot shows: slot 0 is the player, 1 to 3 the members.
struct JieZhenSlot {
  int index = 0;
  JiezhenMember member;
  bool show_wing = true;
};

// One slot of the formation: the member's figure and name, the rate it adds, and its kick, bless
// and add buttons; a member's bless cool-down counts down under it. A slot is never marked as
// chosen: only its buttons answer taps.
class JieZhenItemRender : public UnmarkedRender<JieZhenSlot> {
 public:
  explicit JieZhenItemRender(const MeridianData& data) : data_(data) {}

  int64_t TargetUid() const { return target_uid_; }
  // Draws only the record of the member that the slot asked for.
  void DrawRole(const RoleVo& role_info);

 private:
  void CreateChild() override;
  void OnFlush() override;
  void FlushOwnSlot();
  void FlushMemberSlot(const JiezhenMember& member);
  void FlushBlessCoolDown(const JiezhenMember& member);

  const MeridianData& data_;
  int item_index_ = 0;
  int64_t target_uid_ = 0;
  int target_seq_ = 0;
  bool show_wing_ = true;
  Handle<RoleDisplay> display_;
  // The member's record once it has come, so that a redraw does not ask for it again.
  std::optional<RoleVo> drawn_;
  Token look_query_;
};

// The formation page: the player and three invited members, the day's qi gathering that fills the
// essence pool, the ball that collects it, and the daily blessings.
class MeridianJieZhenPage : public TabPage {
 public:
  static constexpr int kSlots = 4;
  static constexpr double kBallSize = 113;

  explicit MeridianJieZhenPage(MeridianData& data) : data_(data) {}

  bool ShowsWing() const { return jiezhen_show_wing_; }
  // The fill height of the ball in its own points, and whether the ripple shows.
  static double FillHeight(double percent) { return kBallSize * percent / 100; }
  static bool ShowsRipple(double percent) { return percent < 97 && percent > 5; }

 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests&) override;
  void ReleaseCallBack() override;
  void FlushGathering(const SCJiezhenInfo& info);
  void EndGathering();
  void UpdateBallEffect();

  MeridianData& data_;
  bool jiezhen_show_wing_ = true;
  std::array<Handle<JieZhenItemRender>, kSlots> jz_item_list_;
  Token count_down_;
};

}  // namespace corvanth
