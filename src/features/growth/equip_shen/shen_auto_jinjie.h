#pragma once

#include <functional>
#include <optional>

#include "base/signal.h"
#include "features/growth/equip_shen/equipment_shen_data.h"

namespace corvanth {

// The advance page's requests: one at a time, or automatic, a request after each result of 1
// until the server says stop, the last grade is reached or the player leaves. A step that waits
// is cancelled at every end of automatic mode, since it would buy material with gold.
class ShenAutoJinJie {
 public:
  using Sender = std::function<void(int part, AutoBuy auto_buy, bool is_auto)>;

  ShenAutoJinJie(const EquipmentShenData& data, Sender send);

  void SetSelectIndex(std::optional<int> part) { select_index_ = part; }
  std::optional<int> GetSelectIndex() const { return select_index_; }
  bool IsAuto() const { return is_auto_jinjie_; }

  // One request; `forced` buys missing material whatever the quick-buy setting says.
  void OnShenzhuangJinjie(bool forced);
  // Starts automatic advance: buttons off, one request.
  void AutoJinJie();
  // The server's answer to an advance: 1 goes on, anything else stops.
  void OnJinJieResult(int result);
  // A tab shown, the window closed, a redraw while hidden: automatic advance stops here.
  void End();

  // Whether the two advance buttons may be pressed; the page follows it.
  Signal<bool> buttons_enabled;

 private:
  void AutoJinJieOnce();
  bool AtLastGrade() const;

  const EquipmentShenData& data_;
  Sender send_;
  std::optional<int> select_index_;
  bool is_auto_jinjie_ = false;
  double jinjie_next_time_ = 0;  // Frame time before which the next step waits.
  bool stepped_ = false;         // The first step of the page's life goes on the next frame.
  Token step_;
};

}  // namespace corvanth
