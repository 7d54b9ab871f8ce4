#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/token.h"
#include "features/growth/meridian/meridian_data.h"
#include "features/guidance/tasks/task_follow_seams.h"
#include "framework/base_controller.h"

namespace corvanth {

class Alert;
class MeridianCommitView;
class MeridianJieZhenInviteView;
class MeridianTipsView;
class MeridianView;
struct SCCommonInfo;

// What a root-bone attempt asks for.
struct GenguRequest {
  int type = 0;  // The kind, from 0.
  int is_auto_buy = 0;
  int use_protect_item = 0;
  int is_auto_buy_protect = 0;
};

// The meridians: keeps the training and formation state in the model, lights their three red dots,
// turns formation invitations into HUD tips and a confirm dialog, marks the roles that carry
// essence, and sends every request of the meridian window.
class MeridianCtrl : public BaseController, public Singleton<MeridianCtrl> {
 public:
  static constexpr const char* kSecondCopyLog = "[MeridianCtrl]:Attempt to create singleton twice!";

  static constexpr int kMostInviteTips = 5;

  MeridianCtrl();
  ~MeridianCtrl() override;

  MeridianData& GetData() { return data_; }
  MeridianView& GetView() { return *view_; }
  MeridianTipsView& GetTipsView() { return *tips_view_; }
  MeridianJieZhenInviteView& GetInviteView() { return *invite_view_; }
  MeridianCommitView& GetCommitView() { return *jinghua_commit_; }

  // At that tab, or the one shown last; a tab that no page claims opens the default one.
  void Open(std::optional<int> tab = {});
  void Close();
  bool IsOpen() const;
  // A tour stop for a page that plugs into the window off its bar: the tour opens the window at
  // that tab and closes it after the picture.
  static Token AddPageTourStop(std::string name, int tab);
  void OpenJieZhenInviteView(int seq);
  void FlushJieZhenInviteView();
  // The keeper's panel, where carried essence is handed in.
  void OpenJinghuaCommit();
  void OnJinghuaInfo(const SCCommonInfo& info);

  static void SendJiezhenOperaReq(JIEZHEN_OPERA_TYPE type, int index = 0, int64_t target_uid = 0);
  static void SendTrainMentalityReq();
  static void SendMentalityYijianTishengReq();
  static void SendSpeedUpMentalityTrainReq();
  static void SendMentalityClearTrainCDReq();
  // A request that uses no charm buys none.
  static void SendUpgradeMentalityGenguReq(GenguRequest request);
  static void SendMentalityOperate(JINGMAI_OPERATE operate, int param1 = 0, int param2 = 0,
                                   int param3 = 0, int param4 = 0);
  static void LingshiHusongReq();

  // The count of the rule behind that reminder; 0 for another id.
  int CheckRemind(std::string_view remind_id) const;

  // Handlers, public for the tests that push their messages.
  void OnInviteInfo(const SCInviteInfo& info);
  void OnJinghuaHusongViewChange(const SCJinghuaHusongViewChange& change);
  // Removes every invitation tip and asks about the one clicked.
  void JieZhenInviteHandler(const SCInviteInfo& info);

 private:
  void RegisterReminders();
  void RegisterWindows();
  void RegisterSceneHooks();
  // The task list's line while the role carries essence: where to take it, and what it pays.
  std::optional<FollowLine> EscortLine() const;

  MeridianData data_;
  std::unique_ptr<MeridianTipsView> tips_view_;
  std::unique_ptr<MeridianView> view_;
  std::unique_ptr<MeridianJieZhenInviteView> invite_view_;
  std::unique_ptr<MeridianCommitView> jinghua_commit_;
  std::unique_ptr<Alert> jiezhen_alert_;
  std::vector<Token> invite_tips_;
};

}  // namespace corvanth
