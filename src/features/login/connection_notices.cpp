/*
 * Puts a connecting animation and the alerts for a drop, a busy server and a failure in front of
 * the player. The alerts are built on demand and stay in their pointers, so a later call reopens
 * what the first one made. For the drop alert that fixes the text at the first drop, while the
 * failure alert takes its text and its action anew with every call. A drop alert made for an
 * ordinary disconnect also starts the countdown that restarts the game.
 */
#include "features/login/connection_notices.h"

#include "base/count_down_manager.h"
#include "base/maths.h"
#include "features/login/channels/agent_adapter.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/values/vo_store.h"
#include "platform/native_bridge.h"
#include "ui/controls/alert.h"
#include "ui/render_unit.h"
#include "ui/text/markup.h"
#include "ui/windows/zorders.h"

namespace corvanth {
namespace {

constexpr int kConnectingEffect = 3091;
constexpr double kConnectingFrameSeconds = 0.1;

void RestartGame() { AgentAdapter::Instance().OnClickRestartGame(); }

std::string DisconnectText() {
  const RoleVo& role = VoStore::MainRole();
  return Lang("Common", "Disconnect", CAMP_COLOR[role.camp].Hex(), EscapeMarkup(role.name));
}

// Sets the layer after the caller's options, so that the alerts made here all open on the top one.
std::unique_ptr<Alert> MakeAlert(AlertOptions options) {
  options.zodaer = COMMON_CONSTS::ZORDER_MAX;
  return std::make_unique<Alert>(std::move(options));
}

}  // namespace

ConnectionNotices::ConnectionNotices() = default;

// The animation hangs under a node outside this object, so it is taken down explicitly.
ConnectionNotices::~ConnectionNotices() { RemoveConnecting(); }

void ConnectionNotices::ShowConnecting() {
  // Calls do not add up: however many requests asked for the animation, one removal ends it.
  if (connecting_effect_) return;
  connecting_effect_ = RenderUnit::CreateEffect(kConnectingEffect, HandleRenderUnit().AboveUi(),
                                                {.frame_interval = kConnectingFrameSeconds});
  connecting_effect_->SetName("connecting_effect");
}

void ConnectionNotices::RemoveConnecting() {
  // Its handle empties with the removal, so the animation is forgotten at once.
  if (connecting_effect_) connecting_effect_->RemoveFromParent();
}

// The plain rule leaves the connecting animation to the replies; after a drop or a busy server
// none comes, and it would turn over the alert for good. So both alerts take it away.
void ConnectionNotices::ShowDisconnected(std::optional<DisconnectReason> reason) {
  RemoveConnecting();
  // The reason counts only when the alert is made. A later drop reopens it as it is, without a new
  // countdown.
  if (!disconnect_alert_) MakeDisconnectAlert(reason);
  disconnect_alert_->Open();
}

void ConnectionNotices::MakeDisconnectAlert(std::optional<DisconnectReason> reason) {
  // An empty reason equals neither value tested here, so it gets the ordinary text and no
  // countdown.
  const bool moved = reason == DisconnectReason::kMultiLogin;
  disconnect_alert_ = MakeAlert({.text = moved ? Lang("Login", "MultiLogin") : DisconnectText(),
                                 .on_ok = RestartGame,
                                 .ok_text = moved ? Lang("Login", "AutoReStart") : "",
                                 .only_ok = true,
                                 .is_closable = false});
  // Must follow the assignment above, because the countdown writes to the alert's button at once.
  if (reason == DisconnectReason::kNormal) CountDownToRestart();
}

void ConnectionNotices::CountDownToRestart() {
  const auto show = [this](double elapsed, double total) {
    // With 5 seconds in all and 1.2 elapsed, 3.8 is left and the button shows 4. The lower bound
    // keeps a late update from showing a negative number.
    const int left = std::max(0, RoundToInt(total - elapsed));
    disconnect_alert_->SetOkString(Format("%s(%d)", Lang("Login", "AutoReStart"), left));
  };
  // Puts the full 5 on the button without waiting for the first update.
  show(0, Auto_ReStart_Time);
  // The update callback uses this object and its alert. The token is the last member declared, so
  // it is destroyed before the alert is.
  restart_count_down_ = CountDownManager::AddCountDown(
      "re_start", {.total_time = Auto_ReStart_Time, .on_update = show, .on_complete = RestartGame});
}

void ConnectionNotices::ShowBusy() {
  RemoveConnecting();
  if (!busy_alert_) {
    busy_alert_ = MakeAlert({.text = Lang("Login", "ServerBusy"),
                             .ok_text = Lang("Common", "Confirm"),
                             .only_ok = true});
  }
  busy_alert_->Open();
}

void ConnectionNotices::ShowFailure(std::string_view text, std::function<void()> sign_in_again) {
  if (!fail_alert_) {
    fail_alert_ = MakeAlert({.on_cancel = NativeBridge::endGame,
                             .ok_text = Lang("Login", "ReLogin"),
                             .cancel_text = Lang("Login", "EndGame"),
                             .is_closable = false});
    fail_alert_->SetCheckvisibleOnOpen(true);
  }
  // Set on every call, since the reused alert would otherwise keep the text and action of an
  // earlier failure.
  fail_alert_->SetOkFunc(std::move(sign_in_again));
  fail_alert_->SetLableString(std::string(text));
  fail_alert_->Open();
}

}  // namespace corvanth
