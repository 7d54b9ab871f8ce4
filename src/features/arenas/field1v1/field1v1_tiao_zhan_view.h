#pragma once

#include <array>
#include <memory>

#include "base/handle.h"
#include "features/arenas/field1v1/field1v1_data.h"
#include "ui/lists/base_render.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class Alert;
class AnimateSprite;
class NumberBar;
class RoleDisplay;

// One offered opponent: figure, name, rank and power, a tap to challenge, and on the third card
// a sweep against an opponent ranked below the player. Its data is a user id.
class Field1v1RoleItem : public BaseRender<int64_t> {
 public:
  explicit Field1v1RoleItem(const Field1v1Data& data);
  ~Field1v1RoleItem() override;

  // What the tutorial's tap on the first card does.
  void GetRoleItemClick();
  void SetChiBangIsShow(bool shown);
  int GetShaoDangTimes() const;

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  void OnClickShaoDang();

  const Field1v1Data& data_;
  Handle<RoleDisplay> role_;
  Handle<NumberBar> cap_;
  Handle<NumberBar> rank_;
  std::unique_ptr<Alert> alert_;
};

// The home of the challenge field: three offered opponents, challenges left, rank, power, the
// cool-down with its clear button, and the ways to buy, refresh, the heroes' list, the honour
// shop and the rules.
class Field1v1TiaoZhanView : public XuiBaseView {
 public:
  static constexpr const char* kCountDownKey = "field1v1_tz_end_countdown";
  static constexpr int kCards = 3;

  explicit Field1v1TiaoZhanView(Field1v1Data& data);
  ~Field1v1TiaoZhanView() override;

  void OnClosePanelAndHall();
  // Whether the opponents show their wings, for every window of the run.
  static bool IsShowWing() { return is_show_wing_; }
  int CurMinute() const { return cur_minute_; }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void CloseCallBack(CloseReason reason) override;
  void ReleaseCallBack() override;
  void OnFlush(const FlushRequests& requests, int index) override;

  void CreateRoleList();
  void RedrawBuyEffect();
  void GiveCardsTheirOpponents();
  void StartCoolDown();
  // Takes the end time and now; their difference is the seconds left.
  void UpdateTimer(double end_time, double now);
  void CompleteTimer();
  void OnClickCooling();
  void OnClickBuy();
  void OnClickRefresh();
  void OnClickWing();

  Field1v1Data& data_;
  std::array<Handle<Field1v1RoleItem>, kCards> role_list_;
  Handle<NumberBar> capability_;
  Handle<AnimateSprite> buy_effect_;
  std::unique_ptr<Alert> buy_alert_;
  std::unique_ptr<Alert> cd_alert_;
  Token count_down_;
  int is_cd_timer_limit_ = 0;
  int cur_minute_ = 0;
  static inline bool is_show_wing_ = true;
};

}  // namespace corvanth
