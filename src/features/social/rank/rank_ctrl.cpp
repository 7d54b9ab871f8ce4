#include "features/social/rank/rank_ctrl.h"

#include "player/role/role_data.h"

namespace corvanth {

RankCtrl::RankCtrl() {
  RegisterProtocol(&RankCtrl::OnGetCrossPersonRankListAck);
  RegisterProtocol<CSCrossGetPersonRankList>();
}

RankCtrl::~RankCtrl() = default;

void RankCtrl::SendCrossGetRankListReq(int rank_type) {
  Send(CSCrossGetPersonRankList{.rank_type = rank_type});
}

void RankCtrl::OnGetCrossPersonRankListAck(const SCGetCrossPersonRankListAck& ack) {
  data_.SetCrossRankData(ack.rank_type, ack.rank_list, RoleData::Vo().role_id);
  cross_list_arrived.Emit(ack.rank_type);
}

REGISTER_CONTROLLER(RankCtrl);

}  // namespace corvanth
