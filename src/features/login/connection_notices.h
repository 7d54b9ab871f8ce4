#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "base/handle.h"
#include "base/token.h"
#include "framework/login_event_type.h"

namespace corvanth {

class Alert;
class Node;

inline constexpr int Auto_ReStart_Time = 5;

// What the player sees of the connections: the connecting animation and three alerts. Each alert
// is made on first use and then reused, so a burst of trouble shows one of each kind.
class ConnectionNotices {
 public:
  ConnectionNotices();
  ~ConnectionNotices();

  void ShowConnecting();
  void RemoveConnecting();
  // Its only way on is a restart, which follows by itself after an ordinary drop.
  void ShowDisconnected(std::optional<DisconnectReason> reason);
  void ShowBusy();
  void ShowFailure(std::string_view text, std::function<void()> sign_in_again);

 private:
  void MakeDisconnectAlert(std::optional<DisconnectReason> reason);
  void CountDownToRestart();

  Handle<Node> connecting_effect_;
  std::unique_ptr<Alert> disconnect_alert_;
  std::unique_ptr<Alert> busy_alert_;
  std::unique_ptr<Alert> fail_alert_;
  Token restart_count_down_;
};

}  // namespace corvanth
