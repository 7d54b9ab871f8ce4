#pragma once

#include <memory>
#include <optional>

#include "base/handle.h"
#include "features/arenas/kuafu_onevone/jjxx_item_render.h"
#include "player/activity/activity_data.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class Alert;
class AnimateSprite;
class KuafuOnevoneData;
class RoleDisplay;

// The arena's main window: the record, today's matches against the next join-times reward, the
// recent fights, and the buttons to match, buy times, claim and see the rewards.
class KuafuOnevoneView : public XuiBaseView {
 public:
  static constexpr const char* kMatchCountDownKey = "kf1v1macth";
  static constexpr const char* kOpenTimerKey = "kf1v1_open_timer";

  explicit KuafuOnevoneView(const KuafuOnevoneData& data);
  ~KuafuOnevoneView() override;

  // 1 the information page, 2 the rank page.
  void ChangeIndex(int index);
  bool IsWaitMatch() const { return is_wait_match_; }
  // The close button: back to the information page first, then closed.
  void OnCloseHandler();

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack(CloseReason) override;
  void ReleaseCallBack() override;
  void OnFlush(const FlushRequests& requests, int index) override;

  void OpenWork();
  void ShowRole();
  void FillNews();
  void Redraw();
  void RedrawRewardEffect();
  void RedrawMatchText();
  void RedrawBuyEffect();
  void UpdataActState();
  void OnActivityCountDownEnd();
  void ResetMatch();
  void OnClickMatch();
  void OnClickGetReward();

  const KuafuOnevoneData& data_;
  int index_ = 1;
  ACTIVITY_STATUS act_state_ = ACTIVITY_STATUS::CLOSE;
  bool is_wait_match_ = false;
  bool is_loaded_ = false;
  int cur_reward_seq_ = 0;
  int need_join_times_ = 0;
  int cur_join_times_ = 0;
  std::optional<ItemDataWrapper> item_data_;
  std::unique_ptr<Alert> buy_dialog_;
  Handle<ListView<JjxxItemRender>> news_list_;
  Handle<RoleDisplay> role_;
  Handle<AnimateSprite> reward_effect_;
  Handle<AnimateSprite> buy_effect_;
  Token match_count_down_;
  Token open_timer_;
  Token role_retry_;
};

}  // namespace corvanth
