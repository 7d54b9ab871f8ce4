#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "base/handle.h"
#include "protocol/common_struct.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class BaseCell;

// What sets the repeat and the third top-up reward apart: their layout, their gift, the state that
// the record keeps of them and the claim that goes out.
struct OnceRewardSpec {
  std::string_view view_name;  // The module that the router opens it by.
  std::string_view title_key;
  int layout_entry = 0;
  std::vector<ItemDataWrapper> (*gift)() = nullptr;
  int (*state)() = nullptr;  // 0 not reached, 1 to claim, 2 claimed.
  int is_third = 0;
};

// A window of a reward that is had once: its gift's items, a showcase and one button that sends
// the player to top up, claims the reward, or shows that it was claimed. Only the button follows
// the record; the cells and the showcase are drawn once, when the layout loads. Unlike the other
// framed windows, these two open and close without the window sound.
class RechargeRewardOnceView : public XuiBaseView {
 public:
  static constexpr int kCells = 5;

  explicit RechargeRewardOnceView(const OnceRewardSpec& spec);

 protected:
  virtual void MakeShowcase() = 0;
  // The showcase's combat power, drawn in digit pictures.
  void PlacePower(std::string_view placeholder, int power);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests&, int index) override;
  void FillCells();
  void OnPress();

  OnceRewardSpec spec_;
  std::array<Handle<BaseCell>, kCells> cells_;
};

}  // namespace corvanth
