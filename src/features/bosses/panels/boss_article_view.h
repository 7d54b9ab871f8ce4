/*
 * Declares a popup whose one input is a scene id; the row behind it is looked up on demand and not
 * stored.
 */
#pragma once

#include <array>

#include "base/handle.h"
#include "features/bosses/boss_hurt_records.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class BaseCell;
class BossData;

// One field-boss scene: what its bosses drop, and a flight there.
class BossArticleView : public XuiBaseView {
 public:
  // The layout needs one placeholder for each, ph_article_cell_1 to ph_article_cell_4.
  static constexpr int kCells = 4;

  explicit BossArticleView(BossData& data);

  void SetSeneId(int scene_id);
  void GoToKillTheYeWai();

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushRequests&, int index) override;
  void ReleaseCallBack() override;
  void Redraw();
  const YeWaiBossRow* Row() const;

  BossData& data_;
  // Outlives ReleaseCallBack(), which drops only the cells.
  int scene_id_ = 0;
  std::array<Handle<BaseCell>, kCells> cells_;
};

}  // namespace corvanth
