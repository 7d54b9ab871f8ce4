#pragma once

#include <optional>

#include "base/geometry.h"
#include "base/handle.h"
#include "features/growth/mount_lines/mount_ling_chong_data.h"
#include "ui/lists/base_render.h"

namespace corvanth {

class NumberBar;

// One of a growth line's five skills: its icon, grey while shut; a tap tells what it does and,
// while shut, at which grade and star it opens.
class MountlingChoneSkillItem : public BaseRender<MountLineSkill> {
 protected:
  void CreateChild() override;
  void OnFlush() override;
  void OnTap() override;
};

// One of a growth line's three pill slots: the pill, how many are eaten, and a jumping badge with
// the count that can be eaten now. A tap on the badge eats them all; any other tap tells of the
// pill. Read-only slots, as another player's, never send.
class MountlingChoneSXDanItem : public BaseRender<MountLinePill> {
 public:
  void SetIsBrowse(bool browse) { is_browse_ = browse; }
  // The pills that the bag and the slot's limit allow now.
  int64_t Usable() const;

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void OnTap() override;

 private:
  bool CanEat() const;

  bool is_browse_ = false;
  Handle<NumberBar> badge_digits_;
  std::optional<Vec2> badge_rest_;  // Where the badge stands between hops.
};

}  // namespace corvanth
