#pragma once

#include <functional>

#include "practice/feature.h"
#include "protocol/combine_server.h"

namespace corvanth::practice {

// The merged server's celebration: it runs from a merge (`/gm mergeday:N`, or `/gm merge` for
// one now) until its last sub-activity ends, and takes every claim, purchase and draw of it.
class CombineServer : public Feature {
 public:
  explicit CombineServer(Server& server);

  void OnEnter(Player& player) override;
  void OnTick(double elapsed) override;

  // The lucky buy's part of both records, which it fills in before they go.
  std::function<void(Player&, SCCSAActivityInfo&, SCCSARoleInfo&)> fill_lucky_buy;
  void SendInfo(Player& player);

 private:
  void Operate(Player& player, const CSCSARoleOperaReq& request);
  void FetchGroupBuy(Player& player, const CSCSAGroupBuyFetch& request);
  void FetchLoginGift(Player& player);
  void FetchConsume(Player& player, int seq);
  void FetchGuildBattle(Player& player, int sub_type, int seq);
  void CollectWord(Player& player, int seq);
  void PanicBuy(Player& player, int seq);
  void RechargeDraw(Player& player);
  // Opens or closes the celebration and its sub-activities by the merge and the clock.
  void Follow();
  void SendStates(Player& player) const;
  bool IsOpen(int sub_type) const;
  int MergedDay() const;  // From 1 on the day of the merge; 0 without one.

  std::vector<int> states_;
};

}  // namespace corvanth::practice
