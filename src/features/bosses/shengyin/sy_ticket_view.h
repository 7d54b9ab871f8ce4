#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/handle.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class BaseCell;

// What a ShengYin step costs in tickets: entering a ground, or buying energy inside one. The count
// shows dark red when the bag holds too few and the bind gold then makes up the shortfall; the
// server decides, so the OK action runs whatever the count.
class SYTicketView : public XuiBaseView {
 public:
  enum class Mode { kEnter = 0, kBuyEnergy = 1 };

  SYTicketView();
  ~SYTicketView() override;

  // The two texts are formats: the ticket's name and the count; the bind-gold sum.
  void SetSYBossComsunData(Mode mode, int item_id, int need, std::string text,
                           std::string cost_text, std::function<void()> ok_func);

  // The bind gold to show for `need` tickets while the bag holds `owned` of them at `price`
  // each: the shortfall's price when short, the whole need's otherwise.
  static int64_t CostShown(int64_t owned, int need, int64_t price);

  int Need() const { return need_; }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void ReleaseCallBack() override;

  Mode mode_ = Mode::kEnter;
  int item_id_ = 0;
  int need_ = 0;
  std::string text_;
  std::string cost_text_;
  std::function<void()> ok_func_;
  Handle<BaseCell> cell_;
};

}  // namespace corvanth
