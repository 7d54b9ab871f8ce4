#pragma once

#include <vector>

#include "base/handle.h"
#include "features/events/server_activity/draws/act_gobal_xunbao_data.h"
#include "features/events/server_activity/hall/act_page_bases.h"
#include "ui/lists/base_render.h"

namespace corvanth {

class AnimateSprite;
class BaseCell;
class ProgressBar;

// A milestone on the treasure hunt's bar: its icon and name, its count, and a glow while its
// reward waits. A tap asks for the reward, whatever it shows; the server decides.
class ActGobalXunbaoCell : public UnmarkedRender<NationalCelebrationProgressRow> {
 public:
  static constexpr int kGlowEffect = 3074;

  bool Glows() const;

 private:
  void CreateChild() override;
  void OnFlush() override;

  Handle<AnimateSprite> glow_;
  bool pictured_ = false;
};

// The global treasure hunt: hand in the item, or pay gold instead; the whole server's hand-ins
// fill a bar whose milestones each give a reward that every role fetches once.
class ActGobalXunbaoView final : public ActBaseViewTwo {
 public:
  static constexpr std::string_view kLayout = "layout_act_gobal_xunbao";

  explicit ActGobalXunbaoView(const OperatorPageArgs& args);
  void RefreshView(std::string_view flush_param) override;

  double BarShown() const;
  const ActGobalXunbaoCell* MilestoneCell(int k) const;

 private:
  void InitView() override;
  void CreateStrip();
  void RefreshStrip();

  std::vector<Handle<BaseCell>> cells_;
  std::vector<Handle<ActGobalXunbaoCell>> milestones_;
  Handle<ProgressBar> bar_;
};

}  // namespace corvanth
