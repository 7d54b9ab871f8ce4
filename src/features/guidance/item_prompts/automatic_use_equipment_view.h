#pragma once

#include <deque>
#include <map>
#include <optional>

#include "protocol/common_struct.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class BaseCell;

// Shows what the role wears, flies each better piece into its place, and puts it on.
class AutomaticUseEquipmentView : public XuiBaseView {
 public:
  struct Entry {
    ItemDataWrapper item_data;
    int equip_index = -1;
    std::optional<Vec2> start_pos;  // On the screen.
  };

  AutomaticUseEquipmentView();

  void AddItem(Entry entry);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const FlushRequests&, int index) override;
  void CloseCallBack(CloseReason) override;
  void UpdateShow();
  void Fly(const Entry& entry);
  void EquipOldest();

  std::deque<Entry> item_list_;            // The oldest is first.
  std::map<int, Handle<BaseCell>> cells_;  // By equip index.
  Handle<Node> flying_icon_;
  Token close_timer_;
};

}  // namespace corvanth
