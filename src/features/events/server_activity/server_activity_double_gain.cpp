// The double periods of the operator events' controller: the record of each double kind, and the
// answers that the dungeons' double stamps and the team experience dungeon read from it.
#include "features/dungeons/hall/double_gain_seams.h"
#include "features/events/server_activity/server_activity_ctrl.h"
#include "features/events/server_activity/server_activity_data.h"

namespace corvanth {

void ServerActivityCtrl::RegisterDoubleGain() {
  RegisterProtocol(&ServerActivityCtrl::OnVersionActivityStatus);
  DoubleGainSeams* seams = DoubleGainSeams::TryInstance();
  if (!seams) return;
  scope_ +=
      seams->double_exp_version_open.Provide([this] { return data_->IsDoubleExpVersionOpen(); });
  scope_ += seams->double_drop_kinds.Provide([this] { return data_->DoubledDropKinds(); });
}

void ServerActivityCtrl::OnVersionActivityStatus(const SCRandActivityVersionStatus& record) {
  data_->SetVersionActivityNowStatus(record);
  UpdataViewAndRemind();
}

}  // namespace corvanth
