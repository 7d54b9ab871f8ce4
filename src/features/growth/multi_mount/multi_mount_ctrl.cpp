#include "features/growth/multi_mount/multi_mount_ctrl.h"

#include <string>

#include "base/timers.h"
#include "framework/language.h"
#include "player/shop/operate_results.h"
#include "player/unlock/fun_open.h"
#include "ui/controls/alert.h"
#include "ui/text/markup.h"
#include "ui/windows/tour.h"
#include "world/actors/actor_services.h"
#include "world/actors/main_role.h"
#include "world/actors/role.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

namespace Notify = MULTI_MOUNT_CHANGE_NOTIFY_TYPE;

constexpr std::string_view kInviteStop = "MultiMountInvite";

// The invitation's words: the inviter chose the name, so it enters the markup escaped. Empty for
// an inviter who is not in the scene.
std::string InviteText(int64_t inviter) {
  const Role* role = Scene::Instance().GetObjectByRoleId(inviter);
  return role ? Lang("MultiMount", "InviteToSitMount", EscapeMarkup(role->GetName())) : "";
}

// The first role in view that is not the main role, for showing the question unasked.
const Role* AnyOtherRole() {
  const Scene& scene = Scene::Instance();
  for (const Role& role : scene.GetRoleList()) {
    if (!scene.HasMainRole() || &role != &scene.GetMainRole()) return &role;
  }
  return nullptr;
}

}  // namespace

MultiMountCtrl::MultiMountCtrl()
    : invite_dialog_(std::make_unique<Alert>(AlertOptions{
          .on_ok = [this] { AnswerMultiMountInvite(1); },
          .on_cancel = [this] { AnswerMultiMountInvite(0); },
          .on_close = [this] { AnswerMultiMountInvite(0); },
      })) {
  // Only its buttons, its close button and the timer answer it.
  invite_dialog_->SetIaAnyClickClose(false);
  RegisterProtocol(&MultiMountCtrl::OnAllInfo);
  RegisterProtocol(&MultiMountCtrl::OnChangeNotify);
  scope_ += OperateResults::Listen(
      MODULE_OPERATE_TYPE::OP_MULTI_MOUNT_UPGRADE,
      [this](const SCOperateResult& result) { OnMultiMountUpgradeResult(result.result); });
  scope_ += ActorServices::Instance().two_rider_mount_res.Provide(
      [this] { return data_.GetCurMulitMountResId(); });

  // The question as the player would see it, shown without an invitation, so that it answers
  // nobody.
  const auto preview = [this] {
    const Role* role = AnyOtherRole();
    invite_dialog_->SetLableString(
        Lang("MultiMount", "InviteToSitMount", EscapeMarkup(role ? role->GetName() : "")));
    invite_dialog_->Open();
  };
  scope_ += FunOpen::Instance().RegisterRoute(
      kInviteStop, [preview](std::optional<int>, const RouteParams&) { preview(); });
  scope_ += Tour::Add(std::string(kInviteStop), preview, 0, [this] { invite_dialog_->Close(); });
}

// The dialog goes first and answers nobody: a player who leaves sends nothing more.
MultiMountCtrl::~MultiMountCtrl() { pending_inviter_.reset(); }

void MultiMountCtrl::SendMultiModuleReq(int opera_type, int64_t param_1, int param_2, int param_3) {
  Send(CSMultiMountOperaReq{.opera_type = opera_type,
                            .reserve = 0,
                            .param_1 = param_1,
                            .param_2 = param_2,
                            .param_3 = param_3});
}

void MultiMountCtrl::OnAllInfo(const SCMultiMountAllInfo& info) {
  data_.SetMultiMountAllInfo(info);
  RefreshMainRoleMount(data_);
}

void MultiMountCtrl::OnChangeNotify(const SCMultiMountChangeNotify& notice) {
  data_.SetMultiMountChangeNotifyInfo(notice);
  if (notice.notify_type == Notify::MULTI_MOUNT_CHANGE_NOTIFY_TYPE_USE_SPECIAL_IMG) {
    RefreshMainRoleMount(data_);
  }
  if (notice.notify_type == Notify::MULTI_MOUNT_CHANGE_NOTIFY_TYPE_INVITE_RIDE) {
    OnInvite(notice.param_1);
  }
}

// One question at a time: a new invitation refuses the one that waits, so that every inviter
// hears exactly once, and the new one gets its own five seconds. The first rule shows the second
// inviter under the first one's timer: five seconds after the first invitation the refusal goes to
// the second inviter and the dialog closes early, while the first inviter never hears an answer.
void MultiMountCtrl::OnInvite(int64_t inviter) {
  refuse_timer_.Reset();
  if (pending_inviter_) SendAnswer(*pending_inviter_, 0);
  pending_inviter_ = inviter;
  OpenAnswerMultiMountInviteView();
}

void MultiMountCtrl::OpenAnswerMultiMountInviteView() {
  if (!pending_inviter_) return;
  invite_dialog_->SetLableString(InviteText(*pending_inviter_));
  invite_dialog_->Open();
  refuse_timer_ = GlobalTimerQuest::AddDelayTimer([this] { DelayTimeToRefuseMultiMountAck(); },
                                                  kInviteAnswerSeconds);
}

void MultiMountCtrl::AnswerMultiMountInvite(int answer) {
  refuse_timer_.Reset();
  if (!pending_inviter_) return;
  const int64_t inviter = *pending_inviter_;
  pending_inviter_.reset();
  SendAnswer(inviter, answer == 1 ? 1 : 0);
}

void MultiMountCtrl::SendAnswer(int64_t inviter, int answer) {
  SendMultiModuleReq(MULTI_MOUNT_REQ_TYPE::MULTI_MOUNT_REQ_TYPE_INVITE_RIDE_ACK, inviter, answer);
}

void MultiMountCtrl::DelayTimeToRefuseMultiMountAck() { invite_dialog_->Close(); }

void MultiMountCtrl::RefreshMainRoleMount(const MultiMountData& data) {
  Scene& scene = Scene::Instance();
  if (!scene.HasMainRole()) return;
  MainRole& role = scene.GetMainRole();
  role.SetMultiMountHuanhuaResId(data.GetMultiMountHuanhuaResId());
  role.UpdateMountAnimation();
}

REGISTER_CONTROLLER(MultiMountCtrl);

}  // namespace corvanth
