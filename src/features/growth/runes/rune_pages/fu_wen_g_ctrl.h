#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/token.h"
#include "features/growth/runes/rune_pages/fu_wen_g_data.h"
#include "framework/base_controller.h"

namespace corvanth {

class FuWenGComposeView;
class FuWenGFenJieInfoView;
class FuWenGFenJieView;
class FuWenGItemTip;
class FuWenGShowView;
class FuWenGView;
class FuWenGXiangQian;
class FuWenRewardView;

// The rune pages: the one place they talk to the server. It owns the model, the forwarder that
// puts three tabs into the rune window, the pop-ups, and the lottery's red dot.
class FuWenGCtrl : public BaseController, public Singleton<FuWenGCtrl> {
 public:
  static constexpr const char* kSecondCopyLog = "[FuWenGCtrl] attempt to create singleton twice!";

  FuWenGCtrl();
  ~FuWenGCtrl() override;

  FuWenGData& GetData() { return *data_; }
  FuWenGView& GetView() { return *view_; }
  FuWenGItemTip& GetItemTip() { return *item_tip_; }
  FuWenGComposeView& GetComposeView() { return *compose_view_; }
  FuWenGFenJieView& GetFenJieView() { return *fenjie_view_; }

  static void SendFuWenReq(RUNE_SYSTEM_T38_REQ_TYPE info_type, int param1 = 0, int param2 = 0,
                           int param3 = 0);
  int CheckLiangongRemind(std::string_view remind_id) const;
  // Draws 1 or 10 runes. The buttons show what a draw costs; whether the free draw, the
  // lottery token or gold pays is the server's choice.
  void Draw(int times);

  void Open();
  void OpenFenJie();
  void OpenFenJieInfo(int quality);
  void OpenTips(int tip_type, const RuneGRecord& rune);
  // For OpenFromEquip the cell's record; for OpenFromCompose the compose slot 1-3.
  void OpenXiangQian(const RuneGRecord& target, int open_type);
  void OpenCompserView();
  void FlusFenJieItemData();
  void OpenShowView(const RuneGRecord& record);
  void OpenRewardView();

  // The class-wide rules of how runes are weighed and written.
  static double GetCapabilityByType(int attr_type);
  static bool GetCapabilityIsPer(int attr_type);
  static std::string GetFuWenAttrNormalStr(const RuneGAttrRow& row);

 private:
  void OnSCRuneSystemBagInfo(const SCRuneGSystemBagInfo& msg);
  void React(const SCRuneGSystemBagInfo& msg);
  void RegisterWindows();

  std::unique_ptr<FuWenGData> data_;
  std::unique_ptr<FuWenGView> view_;
  std::unique_ptr<FuWenGFenJieView> fenjie_view_;
  std::unique_ptr<FuWenGFenJieInfoView> fenjie_info_;
  std::unique_ptr<FuWenGItemTip> item_tip_;
  std::unique_ptr<FuWenGXiangQian> xiangqian_view_;
  std::unique_ptr<FuWenGComposeView> compose_view_;
  std::unique_ptr<FuWenGShowView> show_view_;
  std::unique_ptr<FuWenRewardView> reward_view_;
};

}  // namespace corvanth
