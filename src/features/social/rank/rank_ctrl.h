#pragma once

#include "features/social/rank/rank_api.h"
#include "features/social/rank/rank_data.h"
#include "framework/base_controller.h"

namespace corvanth {

// The one way to the server's rankings: a list is asked for by type and kept in RankData when it
// comes. Other features reach it through RankApi.
class RankCtrl : public BaseController, public Singleton<RankCtrl> {
 public:
  RankCtrl();
  ~RankCtrl() override;

  RankData& Data() { return data_; }

  static void SendCrossGetRankListReq(int rank_type);

 private:
  void OnGetCrossPersonRankListAck(const SCGetCrossPersonRankListAck& ack);

  Ranks ranks_;
  RankData data_;
  Token cross_source_;  // Ends before the lists it reads.
};

}  // namespace corvanth
