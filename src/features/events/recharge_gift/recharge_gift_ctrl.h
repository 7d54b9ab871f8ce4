#pragma once

#include <memory>
#include <string_view>

#include "features/events/recharge_gift/recharge_gift_data.h"
#include "features/events/recharge_gift/recharge_gift_view.h"
#include "framework/base_controller.h"

namespace corvanth {

// What tells one recharge gift from the other: its activity, its HUD icon, red dot and route, and
// the operation that asks the server for its record.
struct RechargeGiftKind {
  int activity_type = 0;
  std::string_view icon_name;
  int icon_order = 0;
  std::string_view remind_id;
  std::string_view route;
  int query_opera = 0;
};

// A recharge gift's controller: its record and red dot, its window, route and HUD icon while the
// event runs, and the query for the record when the HUD opens or the event switches.
template <typename Model, typename Window>
class RechargeGiftCtrlOf : public BaseController {
 public:
  ~RechargeGiftCtrlOf() override;

  void Open();
  const Model& Data() const { return data_; }

 protected:
  RechargeGiftCtrlOf(const RechargeGiftKind& kind, RechargeGiftWindowSpec spec);

 private:
  bool IsRunning() const;
  void MainuiOpenCreate();

  RechargeGiftKind kind_;
  Model data_;
  std::unique_ptr<Window> view_;
};

}  // namespace corvanth
