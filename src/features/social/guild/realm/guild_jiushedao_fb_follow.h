#pragma once

#include <vector>

#include "base/geometry.h"
#include "base/handle.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class BaseCell;
class GuildData;
class GuildRealmState;

// The panel at the left edge inside the forbidden ground: the boss's health, the boxes taken of
// all, how often the ground was passed, and what its boxes and its boss give. Its arrow folds it
// off the edge and back.
class GuildJiuSheDaoFBFollow : public XuiBaseView {
 public:
  static constexpr int kCells = 3;

  GuildJiuSheDaoFBFollow(const GuildData& data, const GuildRealmState& state);
  ~GuildJiuSheDaoFBFollow() override;

  bool IsFolded() const { return folded_; }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushRequests&, int index) override;
  void ReleaseCallBack() override;

  void Fold();
  // Where the root stands with its left edge at that x, centred in height.
  Vec2 RootAt(float left) const;
  // The panel without its arrow, which stays in sight when it is folded.
  float PanelWidth() const;
  void FlushCells();

  const GuildData& data_;
  const GuildRealmState& state_;
  bool folded_ = false;
  std::vector<Handle<BaseCell>> box_cells_;
  std::vector<Handle<BaseCell>> boss_cells_;
};

}  // namespace corvanth
