#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/handle.h"
#include "base/token.h"
#include "features/events/server_activity/hall/act_page_bases.h"
#include "features/login/login_api.h"

namespace corvanth {

class AnimateSprite;
class BaseCell;
class PushButton;

// The store-review gift: the player is sent to the store to review the game, then claims a gift.
// The operator's endpoint, not the game server, says whether it waits and hands it over; the page
// asks it every few seconds for as long as the page lives, shown or not.
class ActEvaluateView : public ActBaseView {
 public:
  static constexpr std::string_view kLayout = "layout_twevaluate";
  static constexpr int kGiftItem = 32228;
  static constexpr int kShownCells = 3;
  static constexpr double kPollSeconds = 5;
  // A claim that hears nothing by then may be asked again.
  static constexpr double kClaimTimeoutSeconds = 15;
  // The endpoint's states.
  static constexpr int64_t kNotReviewed = 0;
  static constexpr int64_t kTaken = 1;
  static constexpr int64_t kClaimable = 2;

  explicit ActEvaluateView(const OperatorPageArgs& args);
  ~ActEvaluateView() override;

  void RefreshView(std::string_view flush_param = {}) override;

  int64_t RewardState() const { return is_reward_state_; }
  bool IsClaimInFlight() const { return is_loadin_; }

 private:
  void InitSubView();
  void OnClickGoButton();
  void OnClickGetButton();
  void RequestData();
  void SendGiftRequest(login::RoleGiftAsk ask = login::RoleGiftAsk::kStatus);
  void OnReply(login::RoleGiftAsk ask, std::optional<int64_t> ret);
  void EndClaim();
  void TwIconBtnEffect(PushButton& button, bool show);

  int64_t is_reward_state_ = kNotReviewed;
  bool is_loadin_ = false;
  Token pingjia_count_down_;
  Token status_request_;
  Token claim_request_;
  Token claim_timeout_;
  std::vector<Handle<BaseCell>> reward_cells_;
  Handle<AnimateSprite> twevaluate_btn_effect_;
};

}  // namespace corvanth
