#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "base/token.h"
#include "features/growth/multi_mount/multi_mount_data.h"
#include "framework/base_controller.h"

namespace corvanth {

class Alert;

// The two-rider mount: keeps its messages in the model, tells the main role which mount to draw,
// and answers invitations to ride along, refusing by itself after five seconds.
class MultiMountCtrl : public BaseController, public Singleton<MultiMountCtrl> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[MultiMountCtrl] attempt to create singleton twice!";

  static constexpr double kInviteAnswerSeconds = 5;

  MultiMountCtrl();
  ~MultiMountCtrl() override;

  MultiMountData& Data() { return data_; }

  // Each parameter is 0 when the caller gives none.
  static void SendMultiModuleReq(int opera_type, int64_t param_1 = 0, int param_2 = 0,
                                 int param_3 = 0);
  // Asks the player about the pending invitation.
  void OpenAnswerMultiMountInviteView();
  // 1 accepts, 0 refuses; nothing without a pending invitation.
  void AnswerMultiMountInvite(int answer);
  // Closes the question, which refuses.
  void DelayTimeToRefuseMultiMountAck();
  // The server's word on an upgrade changes nothing here.
  void OnMultiMountUpgradeResult(int) {}

  // The role whose invitation waits for an answer.
  std::optional<int64_t> PendingInviter() const { return pending_inviter_; }
  Alert& InviteDialog() { return *invite_dialog_; }

 private:
  void OnAllInfo(const SCMultiMountAllInfo& info);
  void OnChangeNotify(const SCMultiMountChangeNotify& notice);
  void OnInvite(int64_t inviter);
  static void SendAnswer(int64_t inviter, int answer);
  static void RefreshMainRoleMount(const MultiMountData& data);

  MultiMountData data_;
  // Kept from the invitation: later notices of other kinds overwrite the model's last notice.
  std::optional<int64_t> pending_inviter_;
  Token refuse_timer_;
  // Last, so that it goes first: closing it may answer, which reads the members above.
  std::unique_ptr<Alert> invite_dialog_;
};

}  // namespace corvanth
