#pragma once

#include <memory>
#include <vector>

#include "base/signal.h"
#include "features/growth/cards/dao_jian_shen_yu_data.h"
#include "framework/base_controller.h"

namespace corvanth {

class Alert;
class DaoJianShenYuCardBuyView;
class DaoJianShenYuCardGroupView;
class DaoJianShenYuDisassembleView;
class DaoJianShenYuGiveOneView;
class DaoJianShenYuGiveTenView;
class DaoJianShenYuMakeView;
class DaoJianShenYuUpGradeView;
class DaoJianShenYuView;

// The card groups: the two reports, the one request, seven pop-ups and the card tab of the
// trigram window, which it plugs in.
class DaoJianShenYuCtrl : public BaseController, public Singleton<DaoJianShenYuCtrl> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[DaoJianShenYuCtrl] attempt to create singleton twice!";

  DaoJianShenYuCtrl();
  ~DaoJianShenYuCtrl() override;

  DaoJianShenYuData& GetData() { return data_; }

  static void SendCardzuOperaReq(CARDZU_REQ_TYPE opera_type, int param_1 = 0, int param_2 = 0,
                                 int param_3 = 0);

  void OpenBuyView();
  void OpenCardGroupView();
  void OpenGiveOneView();
  void OpenGiveTenView();
  void OpenMakeView(const CardRecord& card);
  void OpenUpGradeView(const ZuheInfoRow& row);
  void OpenDisassembleView();
  void FlushDisassembleView();
  // After a draw: one card gained fills the single-gain pop-up, more the multi-gain one.
  void OpenCradGiveView(const std::vector<CardRecord>& cards, int64_t gained);
  // The card tab lives in the trigram window; this opens nothing.
  void Open() {}
  void CheckRemind() const {}
  int CardRemindCount() const { return 0; }

  // Draws that spend gold ask first, here or from a gain pop-up; a tick in the dialog's box
  // skips the question until the buy pop-up closes.
  void DrawGold();
  // With a ten-draw item in the bag it is spent at once; without, gold is asked for.
  void DrawTen();
  void ForgetDrawAnswers();

  DaoJianShenYuCardBuyView& BuyView() { return *buy_view_; }

  // The card tab redraws on it.
  Signal<> changed;

 private:
  void RegisterPages();
  void OnCardzuAllInfo(const SCCardzuAllInfo& msg);
  void OnCardzuChangeNotify(const SCCardzuChangeNotify& msg);
  void FlushOpenViews(bool all);
  Alert& DrawAlert(std::unique_ptr<Alert>& alert, BUY_LINGLI_TYPE type);

  DaoJianShenYuData data_;
  std::unique_ptr<DaoJianShenYuCardBuyView> buy_view_;
  std::unique_ptr<DaoJianShenYuCardGroupView> group_view_;
  std::unique_ptr<DaoJianShenYuMakeView> make_view_;
  std::unique_ptr<DaoJianShenYuUpGradeView> upgrade_view_;
  std::unique_ptr<DaoJianShenYuGiveTenView> give_ten_view_;
  std::unique_ptr<DaoJianShenYuGiveOneView> give_one_view_;
  std::unique_ptr<DaoJianShenYuDisassembleView> disassemble_view_;
  std::unique_ptr<DaoJianShenYuView> view_;
  std::unique_ptr<Alert> gold_alert_;
  std::unique_ptr<Alert> ten_alert_;
};

}  // namespace corvanth
