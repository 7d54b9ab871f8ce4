#pragma once

#include <optional>
#include <vector>

#include "base/handle.h"
#include "features/common/items/base_cell.h"
#include "protocol/common_struct.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class GuildData;

// A grid of items: the guild warehouse's, or the bag's equipment that may be donated to it.
class GuildPopTempBag : public XuiBaseView {
 public:
  // What the grid shows.
  enum cur_show_status { destroy = 1, gongxian = 2 };

  explicit GuildPopTempBag(GuildData& data);

  // Opens on that kind; nothing happens without one. The kind stays until another is given.
  void OpenBag(std::optional<int> bag_type);
  int BagType() const { return bag_type_; }

 private:
  GuildData& data_;
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushRequests& requests, int index) override;

  int bag_type_ = destroy;
  Handle<BaseGrid<BaseCell>> grid_;
};

// The bag's equipment that may go to the guild warehouse, in bag order.
std::vector<ItemDataWrapper> DonatableBagItems(const GuildData& data);
// The warehouse as the grid shows it, the exchange item first.
std::vector<ItemDataWrapper> WarehouseItems(const GuildData& data);

}  // namespace corvanth
