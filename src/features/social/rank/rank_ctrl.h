#pragma once

#include "base/signal.h"
#include "features/social/rank/rank_data.h"
#include "framework/base_controller.h"

namespace corvanth {

// The one way to the server's rankings: a list is asked for by type and kept in RankData when it
// comes. Those who read a list listen for its arrival.
class RankCtrl : public BaseController, public Singleton<RankCtrl> {
 public:
  RankCtrl();
  ~RankCtrl() override;

  RankData& Data() { return data_; }

  static void SendCrossGetRankListReq(int rank_type);

  // With the type of the cross-server list that has just been stored.
  Signal<int> cross_list_arrived;

 private:
  void OnGetCrossPersonRankListAck(const SCGetCrossPersonRankListAck& ack);

  RankData data_;
};

}  // namespace corvanth
