#pragma once

#include <optional>

#include "ui/windows/xui_base_view.h"
#include "world/fight/fight_events.h"

namespace corvanth {

// All in seconds.
struct ReviveCountDown {
  std::optional<double> time = {};       // Absent means the panel's own default.
  std::optional<double> gold_time = {};  // For how long each button is locked.
  std::optional<double> free_time = {};
};

// Flushed into a revive panel when the main role dies.
inline constexpr FlushKey<ReviveCountDown> kReviveCountDown{"daojishi"};

// The base of whatever opens when the main role dies. It only asks: the server does the reviving.
class ReviveWindow : public XuiBaseView {
 public:
  using XuiBaseView::XuiBaseView;

  // Comes with every hit, so a panel knows the last attacker by the time that it opens.
  void SetKiller(KillerText killer) {
    killer_ = std::move(killer);
    Flush();
  }
  // The role lives again.
  virtual void FuhuoCallback() { Close(); }

 protected:
  const KillerText& Killer() const { return killer_; }

 private:
  KillerText killer_;
};

}  // namespace corvanth
