#pragma once

#include <string_view>

#include "base/token.h"
#include "features/growth/equip_shen/equipment_shen_data.h"
#include "ui/layout/xui.h"
#include "ui/lists/list_view.h"

namespace corvanth {

// One line of the damage ranking: the place, the name and the damage.
class HuiZhanRankItemRender : public BaseRender<HuiZhanRankItem> {
 private:
  void OnFlush() override;
};

// The melee's panel in the HUD's follow slot: the damage ranking, the monsters left, the player's
// own damage and the time until the melee's next change; a tap on its reward line shows the
// rewards.
class ImperialCityFollowPanel : public LayoutPanel {
 public:
  static constexpr std::string_view kCountDownKey = "huizhan_countdown";

  ImperialCityFollowPanel();

  void OnFlush();

 private:
  void StartCountDown();
  void ShowRemainTime(double seconds);

  Handle<ListView<HuiZhanRankItemRender>> list_;
};

// The follow panel as the melee controller drives it. It is open from the melee's start to its
// end; while open it may be hidden, as outside the melee's scene. Each showing counts down anew,
// and the count-down's end closes it.
class ImperialCityFollow {
 public:
  static constexpr std::string_view kTourName = "ImperialCityFollow";

  void Open();
  void Close();
  void SetVisible(bool visible);
  void Flush();

  bool IsOpen() const { return is_open_; }
  bool IsShown() const { return part_.Active(); }

 private:
  void Apply();

  bool is_open_ = false;
  bool is_visible_ = true;
  Token part_;
};

}  // namespace corvanth
