#pragma once

#include <vector>

#include "base/handle.h"
#include "features/events/server_activity/draws/act_draws_data.h"
#include "features/events/server_activity/hall/act_page_bases.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"

namespace corvanth {

class BaseCell;

// A task of the crazy-high celebration: what it is, its points, how often it was done, and the
// way to do it.
class CrazyHighTaskItemRender : public UnmarkedRender<CrazyHighTask> {
 public:
  static constexpr int kDailyTaskSeq = 12;  // Starts the daily task chain instead of a window.
  static constexpr int kFont = 18;

 private:
  void CreateChild() override;
  void OnFlush() override;
  void OnClickGo() const;
};

// A reward of the crazy-high celebration: its items, its points, and its fetch.
class CrazyHighItemRender : public UnmarkedRender<CrazyHighReward> {
 public:
  static constexpr int kCells = 4;

 private:
  void CreateChild() override;
  void OnFlush() override;

  std::vector<Handle<BaseCell>> cells_;
};

// The crazy-high celebration: points earned by everyday tasks, each counted so often, and rewards
// fetched at point marks.
class ActCrazyHighView : public ActBaseViewTwo {
 public:
  static constexpr std::string_view kLayout = "layout_crazy_high";

  explicit ActCrazyHighView(const OperatorPageArgs& args);
  void RefreshView(std::string_view flush_param) override;

 private:
  void InitView() override;

  Handle<ListView<CrazyHighTaskItemRender>> tasks_;
  Handle<ListView<CrazyHighItemRender>> rewards_;
};

}  // namespace corvanth
