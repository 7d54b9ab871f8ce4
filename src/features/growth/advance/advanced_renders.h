#pragma once

#include "base/handle.h"
#include "features/growth/advance/advanced_data.h"
#include "ui/lists/base_render.h"

namespace corvanth {

class NumberBar;

// One of an upgrade line's five skills: its icon, grey while shut; a tap tells what it does and,
// while shut, at which level it opens.
class RoleAdvancedSkillItem : public BaseRender<AdvancedSkill> {
 protected:
  void CreateChild() override;
  void OnFlush() override;
  void OnTap() override;
};

// One of an upgrade line's three pill slots: the pill, how many are used, and a jumping badge with
// the count that can be used now. A tap on a usable slot uses them all; any other tap tells of the
// pill. Read-only slots, as another player's, never send.
class RoleAdvancedSXDanItem : public BaseRender<AdvancedPill> {
 public:
  void SetIsBrowse(bool browse) { is_browse_ = browse; }
  int Usable() const;

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void OnTap() override;

 private:
  bool CanUse() const;

  bool is_browse_ = false;
  Handle<NumberBar> badge_digits_;
};

}  // namespace corvanth
