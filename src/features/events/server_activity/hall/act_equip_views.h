#pragma once

#include <optional>
#include <vector>

#include "features/events/server_activity/hall/act_equip_rows.h"
#include "features/events/server_activity/hall/act_page_bases.h"
#include "ui/lists/list_view.h"

namespace corvanth {

// The equipment events' pages: the list page's texts over one list of reward tiers. A refresh with
// as many tiers as before gives each row its new tier in place, keeping the scroll; another count
// refills the list.
template <typename Row>
class ActEquipListView : public ActBaseListView {
 public:
  struct Shape {
    std::string_view row_template;
    bool sideways = false;
    float interval = 20;
    float margin = 0;
    std::optional<size_t> shown_rows;  // Unset: every tier.
  };

  ActEquipListView(const OperatorPageArgs& args, const Shape& shape);

  void RefreshView(std::string_view flush_param) override;
  void RefreshViewQuietly(const std::vector<ActRewardRecord>& records);

  ListView<Row>* List() const { return list_.Get(); }

 protected:
  // The progress that <cur_value> shows.
  virtual std::string CurrentValue() const = 0;
  std::vector<ActRewardRecord> Rows() const;

 private:
  Shape shape_;
  Handle<ListView<Row>> list_;
  std::optional<size_t> data_count_;  // Unset: the first refresh fills the list.
};

// Hands equipment in for points; the progress is the points the server counts.
class ActEquipExchangeView : public ActEquipListView<ActEquipExchangeRender> {
 public:
  explicit ActEquipExchangeView(const OperatorPageArgs& args);

 private:
  std::string CurrentValue() const override;
  // The button's fourth field.
  RouteParams TopButtonParams() const override;
};

// Two tiers of equipment by the role's level.
class ActEquipJifenView : public ActEquipListView<ActEquipJifenRender> {
 public:
  explicit ActEquipJifenView(const OperatorPageArgs& args);

 private:
  std::string CurrentValue() const override;
};

class ActEquipGiftView : public ActEquipListView<ActEquipGiftRender> {
 public:
  explicit ActEquipGiftView(const OperatorPageArgs& args);

 private:
  std::string CurrentValue() const override;
};

}  // namespace corvanth
