#pragma once

#include <array>

#include "base/handle.h"
#include "features/growth/achievement/achievement_data.h"
#include "ui/lists/accordion.h"
#include "ui/lists/base_render.h"

namespace corvanth {

class BaseCell;

// A type or sub-type of the achievement accordion, with its red dot.
class AchievementListItemRender : public AccordionItemRender<AchievementAccordionItem> {
 private:
  void OnFlush() override;
  void OnSelectChange(bool selected) override;
  Node* CreateSelectEffect() override { return nullptr; }
};

// One achievement, or with `milestone` one point milestone: its state, progress, rewards and the
// fetch button, which only asks; the row changes when the server answers.
class AchievementItemRender : public BaseRender<AchievementEntry> {
 public:
  explicit AchievementItemRender(bool milestone = false) : milestone_(milestone) {}

 private:
  void OnFlush() override;

  bool milestone_;
  std::array<Handle<BaseCell>, 2> cells_;
};

}  // namespace corvanth
