#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "features/arenas/kuafu_onevsn/kuafu_onevsn_data.h"
#include "framework/base_controller.h"
#include "protocol/kuafu_1vn.h"

namespace corvanth {

class KuafuAwardView;
class KuafuOneVsNView;

// The lobby's tabs, as its tab bar numbers them.
namespace KFONEVSN_TAB_TYPE {
inline constexpr int ENROLL = 1;
inline constexpr int MATCH = 2;
inline constexpr int RANK = 3;
}  // namespace KFONEVSN_TAB_TYPE

namespace KFONEVSN_AWARD_TAB_TYPE {
inline constexpr int RANK = 1;
inline constexpr int NV1 = 2;
inline constexpr int FINAL = 3;
}  // namespace KFONEVSN_AWARD_TAB_TYPE

// The lobby of the cross one-against-many contest on the home server: sign-up, the rounds and
// the battle report, the top ten and the reward tables, and the hop when a fight is ready. The
// lobby pops up by itself when the contest enters its stand-by.
class KuafuOneVsNCtrl : public BaseController, public Singleton<KuafuOneVsNCtrl> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[KuafuOneVsNCtrl] attempt to create singleton twice!";

  KuafuOneVsNCtrl();
  ~KuafuOneVsNCtrl() override;

  KuafuOneVsNData& Data() { return data_; }
  KuafuOneVsNView& View() { return *view_; }
  KuafuAwardView& AwardView() { return *award_view_; }

  static void SendCrossCommonOperaReq(int req_type, int param_1 = 0, int param_2 = 0);
  static void SendCross1vNInfoReq();

  // Without a tab, the one shown last, or the enrol tab.
  void Open(std::optional<int> tab = {});
  void Close();
  void OpenAwardPanel();
  // Where the rank tab's list arrives: it is kept, and the tab redrawn from it.
  void SetRankCallBack(int type, std::vector<Cross1vNRankEntry> list);

 private:
  void OnCross1vNInfo(const SCCross1vNInfo& info);
  void OnCross1vNMathingNotify(const SCCross1vNMathingNotify& notify);
  void RegisterWindows();

  KuafuOneVsNData data_;
  std::unique_ptr<KuafuOneVsNView> view_;
  std::unique_ptr<KuafuAwardView> award_view_;
};

}  // namespace corvanth
