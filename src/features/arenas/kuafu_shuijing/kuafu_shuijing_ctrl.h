#pragma once

#include <memory>

#include "features/arenas/kuafu_shuijing/kuafu_shuijing_data.h"
#include "framework/base_controller.h"
#include "protocol/kuafu_crystal.h"

namespace corvanth {

class ActivityRankPanelView;
class KuafuShuiJingBuy;
class KuafuShuiJingEntrance;
class ShuiJingFollow;

// The cross crystal gathering: the entrance and buy windows before the hop, and in the layers the
// follow panel, the score rank window and the floor-change effect.
class KuafuShuiJingCtrl : public BaseController, public Singleton<KuafuShuiJingCtrl> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[KuafuShuiJingCtrl]:Attempt to create singleton twice!";

  KuafuShuiJingCtrl();
  ~KuafuShuiJingCtrl() override;

  KuafuShuiJingData& Data() { return data_; }
  ShuiJingFollow& Follow() { return *follow_; }
  ActivityRankPanelView& RankView() { return *rank_view_; }
  KuafuShuiJingBuy& BuyView() { return *buy_view_; }
  KuafuShuiJingEntrance& EntranceView() { return *entrance_view_; }

  static void SendCrossShuijingOperate(int type, int param = 0);
  static void SendCrossShuijingBuyBuff();
  static void SendCrossShuijingJumpLayer();

  void OpenBuyView();
  void OpenEntranceView();
  // Building a built panel does nothing.
  void OpeneShuijingFollow();
  void CloseShuijingFollow();

 private:
  void OnCrossShuijingChangeLayerNotice(const SCCrossShuijingChangeLayerNotice& notice);
  void OnCrossShuijingSelfActivityInfo(const SCCrossShuijingSelfActivityInfo& info);
  void OnSCCrossShuijingScoreRankList(const SCCrossShuijingScoreRankList& list);
  void RegisterWindows();

  KuafuShuiJingData data_;
  std::unique_ptr<ShuiJingFollow> follow_;
  std::unique_ptr<KuafuShuiJingBuy> buy_view_;
  std::unique_ptr<KuafuShuiJingEntrance> entrance_view_;
  std::unique_ptr<ActivityRankPanelView> rank_view_;
};

}  // namespace corvanth
