#include "features/social/rank/rank_ctrl.h"

#include "player/role/role_data.h"

namespace corvanth {

RankCtrl::RankCtrl() {
  RegisterProtocol(&RankCtrl::OnGetCrossPersonRankListAck);
  RegisterProtocol<CSCrossGetPersonRankList>();
  cross_source_ = ranks_.sources.Register(
      RankKind::Cross, {.ask = &RankCtrl::SendCrossGetRankListReq,
                        .lines =
                            [this](int type) {
                              std::vector<RankLine> lines;
                              for (const CrossRankEntry& entry : data_.GetCrossRankData(type)) {
                                lines.push_back({.place = entry.rank_index,
                                                 .user_id = entry.item.user_id,
                                                 .user_name = entry.item.user_name,
                                                 .server_id = entry.item.server_id,
                                                 .prof = entry.item.prof,
                                                 .rank_value = entry.item.rank_value,
                                                 .flexible_ll = entry.item.flexible_ll});
                              }
                              return lines;
                            },
                        .my_place = [this](int type) { return data_.GetMyCrossRank(type); }});
}

RankCtrl::~RankCtrl() = default;

void RankCtrl::SendCrossGetRankListReq(int rank_type) {
  Send(CSCrossGetPersonRankList{.rank_type = rank_type});
}

void RankCtrl::OnGetCrossPersonRankListAck(const SCGetCrossPersonRankListAck& ack) {
  data_.SetCrossRankData(ack.rank_type, ack.rank_list, RoleData::Vo().role_id);
  ranks_.list_arrived.Emit({RankKind::Cross, ack.rank_type});
}

REGISTER_CONTROLLER(RankCtrl);

}  // namespace corvanth
