#pragma once

#include <optional>
#include <string>

#include "ui/windows/xui_base_view.h"

// The revive count-down while the server sends none, in seconds.
namespace corvanth::COMMON_CONSTS {

inline constexpr int REALIVE_TIME = 15;

}  // namespace corvanth::COMMON_CONSTS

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

  // Markup. They come with every hit, so a panel knows the last attacker by the time that it opens.
  void SetKillerName(std::string name) {
    killer_name_ = std::move(name);
    Flush();
  }
  virtual void SetKillerLevel(const std::string& /*level*/) {}
  // The role lives again.
  virtual void FuhuoCallback() { Close(); }

 protected:
  const std::string& KillerName() const { return killer_name_; }

 private:
  std::string killer_name_;
};

}  // namespace corvanth
