#pragma once

#include <string_view>

#include "base/handle.h"
#include "features/events/server_activity/hall/act_page_bases.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"

namespace corvanth {

class NumberBar;

// The consumption rebate: the gold spent while the event runs, its rate and the rebate earned.
class ActConsumeView final : public ActBaseView {
 public:
  static constexpr std::string_view kLayout = "layout_act_consume";
  static constexpr int kFields = 3;

  explicit ActConsumeView(const OperatorPageArgs& args);

  void RefreshView(std::string_view flush_param) override;

 private:
  Handle<NumberBar> fields_[kFields];
};

// A kind of dungeon that pays double while the event runs, and the way there: row 1 to 3.
class DouBleItemRender : public UnmarkedRender<int> {
 private:
  void CreateChild() override;
  void OnFlush() override;
  void OnClickQianWanHandler() const;
};

// The double rewards notice: three kinds of dungeon, each with a way there.
class ActDoubleAward final : public ActBaseView {
 public:
  static constexpr std::string_view kLayout = "layout_act_double_award";
  static constexpr int kRows = 3;

  explicit ActDoubleAward(const OperatorPageArgs& args);

  void RefreshView(std::string_view flush_param) override;

 private:
  Handle<ListView<DouBleItemRender>> list_;
};

}  // namespace corvanth
