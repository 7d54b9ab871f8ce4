#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "features/growth/bagua/bagua_data.h"
#include "framework/base_controller.h"

namespace corvanth {

class BaguaBagView;
class BaguaExchangeDetailView;
class BaguaGuaInfoView;
class BaguaView;
class BaguaXunguaResultView;
class BaguaXunguaUpgradeView;
class GuaQianSpecificAttrView;

// Where the piece information pop-up was opened from, which decides its two buttons.
enum class BaguaInfoKind { COMMON, XUNGUA, GUAPAN, DUIHUAN, EXCHANGE };

// Trigram equipment: the boards, the bag, hunting and exchange. It owns the window, whose other
// tabs other features plug in, and the six pop-ups, so the pages never hold each other.
class BaguaCtrl : public BaseController, public Singleton<BaguaCtrl> {
 public:
  static constexpr const char* kSecondCopyLog = "[BaguaCtrl] attempt to create singleton twice!";

  BaguaCtrl();
  ~BaguaCtrl() override;

  BaguaData& GetData() { return data_; }
  BaguaView& GetView() { return *view_; }
  BaguaExchangeDetailView& GetExchangeDetailView() { return *exchange_detail_view_; }
  BaguaGuaInfoView& GetGuaInfoView() { return *gua_info_view_; }
  BaguaBagView& GetBagView() { return *bagua_bag_view_; }

  // At a tab, or at the last one shown.
  void Open(std::optional<int> tab = std::nullopt);

  static void SendBaguaSystemReq(BAGUA_SYSTEM_REQ_TYPE operation, int param1 = 0, int param2 = 0,
                                 int param3 = 0, int param4 = 0);

  void SelectTabCallback(int tab);
  void OpenExchangeDetailView(const BaguaOffer& offer);
  void OpenGuaInfoView(BaguaInfoKind kind, const BaguaPiece& piece,
                       std::function<void(const BaguaPiece&)> use = {});
  void OpenXunguaUpgradeView();
  void OpenBagView(int bagua_type, int slot);
  void OpenGuaQianSpecificAttrView();
  void FulshGuaQianSpecificAttrView();
  void ClearCellData(int index);
  void OnClickBtnXiexia();
  void PlayDingGuaEfct();
  void CancleSelectCurCell();

 private:
  void RegisterWindows();
  void FlushRemind();
  void OnBaguaBagAllInfo(const SCBaguaSystemBagInfo& info);
  void OnBaguaBagSingleInfo(const SCBaguaSystemBagGridInfo& info);
  void OnBaguaBaguaSlotAllInfo(const SCBaguaSystemSingleBaguaInfo& info);
  void OnBaguaOtherInfo();
  void OnBaguaExchangeItemInfo(const SCBaguaSystemExchangeItemInfo& info);
  void OnBaguaXunGuaRewardInfo(const SCBaguaSystemXunGuaInfo& info);

  BaguaData data_;
  std::unique_ptr<BaguaView> view_;
  std::unique_ptr<BaguaExchangeDetailView> exchange_detail_view_;
  std::unique_ptr<BaguaGuaInfoView> gua_info_view_;
  std::unique_ptr<BaguaXunguaResultView> xungua_result_view_;
  std::unique_ptr<BaguaXunguaUpgradeView> xungua_upgrade_view_;
  std::unique_ptr<BaguaBagView> bagua_bag_view_;
  std::unique_ptr<GuaQianSpecificAttrView> specific_attr_view_;
};

}  // namespace corvanth
