#pragma once

#include <array>
#include <memory>
#include <optional>

#include "base/handle.h"
#include "base/token.h"
#include "features/arenas/kuafu_pvp/kf_pvp_mate_item_render.h"
#include "player/activity/activity_data.h"
#include "protocol/common_struct.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class Alert;
class AnimateSprite;
class KuafuPVPData;

// The window in which a player on the home server joins the cross three-against-three: the
// activity's state and count-down, the three members of the side, today's matches against the
// next reward, and the button that starts or calls off matching.
class KuafuPVPView : public XuiBaseView {
 public:
  static constexpr const char* kOpenTimerKey = "kfpvp_open_timer";
  static constexpr int kSlots = 3;
  static constexpr int kDailyMatches = 10;

  explicit KuafuPVPView(const KuafuPVPData& data);
  ~KuafuPVPView() override;

  ACTIVITY_STATUS ActState() const { return act_state_; }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void ReleaseCallBack() override;
  void OnFlush(const FlushRequests& requests, int index) override;

  void FlushSlots();
  void FlushReward();
  void FlushRewardEffect(int today);
  void FlushMatchPrompt();
  void UpdataActState();
  void ActivityCountDownTimer(int64_t end_time);
  void OnActivityCountDownEnd();
  void MatchingHandler();
  void ClickToPVPGetReward();
  bool IsMatching() const;

  const KuafuPVPData& data_;
  ACTIVITY_STATUS act_state_ = ACTIVITY_STATUS::CLOSE;
  int need_join_times_ = 0;
  std::optional<ItemDataWrapper> item_data_;
  std::array<Handle<KfPVPMateItemRender>, kSlots> mate_list_;
  std::unique_ptr<Alert> match_dialog_;
  Handle<AnimateSprite> reward_effect_;
  Token open_timer_;
};

}  // namespace corvanth
