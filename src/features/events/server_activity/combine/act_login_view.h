#pragma once

#include <functional>
#include <vector>

#include "base/handle.h"
#include "features/events/server_activity/hall/act_page_bases.h"
#include "features/events/server_activity/server_activity_seams.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"

namespace corvanth {

class BaseCell;

// A row of the merged server's login gifts: one day's gift and whether it is fetched.
struct ActLoginItemRecord {
  CombineLoginGiftRow gift;
  bool reward_flag = false;  // Fetched.
  int now_day = 0;
  int reward_type = 0;
  std::function<void()> item_func;
  int min_level = 0;
};

// One merged day's gift: its items and date, and the fetch on the day itself.
class ActLoginItemRender : public UnmarkedRender<ActLoginItemRecord> {
 public:
  static constexpr int kCells = 4;
  static constexpr float kCellScale = 0.8863636363636364F;

 private:
  void CreateChild() override;
  void OnFlush() override;
  void OnClickLingQu() const;

  std::vector<Handle<BaseCell>> cells_;
};

// The merged server's login gifts: a gift for each day after the merge, of which only the day's
// own may be fetched, once, from a least level.
class ActLoginView : public ActBaseViewTwo {
 public:
  static constexpr std::string_view kLayout = "layout_login_view";

  explicit ActLoginView(const OperatorPageArgs& args);

  void RefreshView(std::string_view flush_param) override;
  // The rows of the record, in its order.
  static std::vector<ActLoginItemRecord> RowsOf(const ActLoginGiftData& data);

 private:
  void InitView() override;

  Handle<ListView<ActLoginItemRender>> list_;
  bool filled_ = false;
};

}  // namespace corvanth
