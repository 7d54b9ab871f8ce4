/*
 * Carries the ranked arena's traffic between the server, the stored data and the windows. Static
 * methods send the requests, and nothing waits for an answer: replies come in through the
 * registered handlers, which store them in data_ first and then flush the windows that may show
 * them. The routes, the HUD icon and the tour lead to the same Open methods. A fight ends in a
 * status message whose result opens after a delay, while a sweep's reply opens its result at once.
 */
#include "features/arenas/field1v1/field1v1_ctrl.h"

#include "base/maths.h"
#include "base/timers.h"
#include "features/arenas/field1v1/field1v1_ji_lu_view.h"
#include "features/arenas/field1v1/field1v1_scene_logic.h"
#include "features/arenas/field1v1/field1v1_tiao_zhan_view.h"
#include "features/arenas/field1v1/field1v1_yin_xiong_view.h"
#include "features/arenas/field1v1/field_finish.h"
#include "features/events/bizuo/bizuo_ctrl.h"
#include "features/hud/hud.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/tab_index.h"
#include "framework/language.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/unlock/fun_open.h"
#include "player/vip/vip_data.h"
#include "ui/controls/alert.h"
#include "ui/controls/desc_tip.h"
#include "ui/windows/tour.h"
#include "world/actors/main_role.h"
#include "world/logic/scene_logic.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

// The two kinds that ReqOtherRoleInfo is called with here: 0 when the challenge window opens, 1
// when the ranking window does.
constexpr int kOfferedOpponents = 0;
constexpr int kRankedOpponents = 1;
constexpr int kHudIconOrder = 50;  // Among the top icons, before the halls of events.

}  // namespace

// The windows are handed data_, which the header declares ahead of them: it is built before they
// are and destroyed after them. Keep that order when adding members.
Field1v1Ctrl::Field1v1Ctrl()
    : view_tz_(std::make_unique<Field1v1TiaoZhanView>(data_)),
      view_jl_(std::make_unique<Field1v1JiLuView>(data_)),
      view_yx_(std::make_unique<Field1v1YinXiongView>(data_)),
      view_finish_(std::make_unique<FieldFinish>(data_)),
      reward_view_(std::make_unique<Field1v1RewardInfoView>()),
      view_sw_(std::make_unique<Field1v1ViewShengWang>(data_)) {
  RegisterProtocol(&Field1v1Ctrl::OnSCChallengeFieldStatus);
  RegisterProtocol(&Field1v1Ctrl::OnSCChallengeFieldUserInfo);
  RegisterProtocol(&Field1v1Ctrl::OnSCChallengeFieldRewardGoldNotice);
  RegisterProtocol(&Field1v1Ctrl::OnSCChallengeFieldReportInfo);
  RegisterProtocol(&Field1v1Ctrl::OnSCChallengeFieldRankInfo);
  RegisterProtocol(&Field1v1Ctrl::OnSCChallengeFieldOpponentInfo);
  RegisterProtocol(&Field1v1Ctrl::OnSCChallengeFieldBeDefeatNotice);
  RegisterProtocol<CSChallengeFieldGetRankInfo>();
  RegisterProtocol<CSChallengeFieldGetUserInfo>();  // Never sent: the server pushes it.
  RegisterProtocol<CSChallengeFieldResetOpponentList>();
  RegisterProtocol<CSChallengeFieldFightReq>();
  RegisterProtocol<CSChallengeFieldFetchJifenRewardReq>();
  RegisterProtocol<CSChallengeFieldBuyJoinTimes>();
  RegisterProtocol<CSChallengeFieldFetchShengwang>();
  RegisterProtocol<CSChallengeFieldGetOpponentInfo>();
  RegisterProtocol<CSChallengeFieldClearCdTime>();
  RegisterProtocol<CSSweepChallengeFieldReq>();
  RegisterProtocol(&Field1v1Ctrl::OnSCSweepChallengeFieldResault);
  // This id is also the one the HUD icon below lists and the one OnSCChallengeFieldUserInfo
  // refreshes, so all three have to change together.
  scope_ += Remind::Instance().RegisterOneRemind(
      RemindId::act_field1v1, [this] { return CheckField1v1Remind(RemindId::act_field1v1); });
  FunOpen& router = FunOpen::Instance();
  scope_ +=
      router.RegisterRoute(GuideModuleName::ActJjc,
                           [this](std::optional<int>, const RouteParams&) { OpenTiaoZhanPanel(); });
  // The icon names the route registered just above, and takes its unlock name from that same view
  // name.
  scope_ += Hud::AddIcon({.name = MainuiIconName::ActJjc,
                          .area = HudIconArea::kTop,
                          .order = kHudIconOrder,
                          .route = GuideModuleName::ActJjc,
                          .fun_name = FunOpen::GetFunNameByViewName(GuideModuleName::ActJjc),
                          .remind_ids = {RemindId::act_field1v1}});
  scope_ += router.RegisterRoute("Field1v1YinXiongView", [this] { OpenYinXiongPanel(); });
  scope_ += router.RegisterRoute("Field1v1RewardInfoView", [this] { OpenRewardInfo(); });
  scope_ += router.RegisterRoute("Field1v1JiLuView", [this] { OpenJiLuPanel(); });
  scope_ += router.RegisterRoute("Field1v1ViewShengWang", [this] { OpenShengWangPanel(); });
  scope_ += SceneLogic::Register<Field1v1SceneLogic>(SceneType::Field1v1);
  RegisterTour();
}

Field1v1Ctrl::~Field1v1Ctrl() = default;

// The tour goes through the same Open methods as the routes, so the challenge and ranking windows
// send their usual requests there too.
void Field1v1Ctrl::RegisterTour() {
  scope_ += Tour::Add(*view_tz_, [this] { OpenTiaoZhanPanel(); });
  scope_ += Tour::Add(*view_yx_, [this] { OpenYinXiongPanel(); });
  scope_ += Tour::Add(*reward_view_, [this] { OpenRewardInfo(); });
  scope_ += Tour::Add(*view_jl_, [this] { OpenJiLuPanel(); });
  scope_ += Tour::Add(*view_sw_, [this] { OpenShengWangPanel(); });
  // The tour shows a won fight, with the honour of a win.
  scope_ += Tour::Add(*view_finish_, [this] {
    // GetResultData builds a new record at each call, so forcing the win here changes nothing
    // stored. The experience stays as it was worked out; the pass flag and, when the table has its
    // row, the honour text are overwritten.
    FieldResult record = data_.GetResultData();
    record.vo.is_passed = 1;
    if (const ChallengeFieldOtherRow* other = Field1v1Data::GetChallengeFieldOtherCfg()) {
      record.vo.tip2 = std::to_string(other->win_add_honor);
    }
    OpenFinish(std::move(record));
  });
}

// After the tutorial's guided fight the way back opens nothing, once.
void Field1v1Ctrl::OpenTiaoZhanPanel() {
  if (data_.GetGuideFlag()) {
    data_.SetGuideFlag(false);
    return;
  }
  view_tz_->Open();
  // Both requests go out at every opening. The window is already open by then, and
  // OnSCChallengeFieldOpponentInfo flushes it once the opponents' details arrive.
  ResetOpponentList();
  ReqOtherRoleInfo(kOfferedOpponents);
}

void Field1v1Ctrl::CloseTiaoZhanPanel() { view_tz_->OnClosePanelAndHall(); }

void Field1v1Ctrl::OpenYinXiongPanel() {
  view_yx_->Open();
  // The ranking and the details of the ranked roles arrive in separate messages. Each has a
  // handler that flushes this window, so it fills in whatever order they come.
  ReqFieldGetRankInfo();
  ReqOtherRoleInfo(kRankedOpponents);
}

void Field1v1Ctrl::OpenRewardInfo() { reward_view_->Open(); }

void Field1v1Ctrl::OpenJiLuPanel() { view_jl_->Open(); }

void Field1v1Ctrl::OpenShengWangPanel() { view_sw_->Open(); }

void Field1v1Ctrl::OpenFinish(FieldResult record) { view_finish_->OpenFinish(std::move(record)); }

void Field1v1Ctrl::OpenJiLuPanelByRemind() { Hud::RemoveTips(MAINUI_TIP_TYPE::FIELD1V1_FAIL); }

void Field1v1Ctrl::OpenHonorShopPanel() {
  FunOpen::Instance().OpenViewByName(GuideModuleName::Shop, TabIndex::shop_honor);
}

void Field1v1Ctrl::OpenTipPopPanel() {
  DescTip::SetContent(Lang("Field1v1", "Tip"), Lang("Field1v1", "Title_Tip"));
}

void Field1v1Ctrl::OpenYingXionTipPopPanel() {
  DescTip::SetContent(Lang("Field1v1", "YingXionBangTip"), Lang("Field1v1", "YingXionBangTitle"));
}

void Field1v1Ctrl::OpenBuyDialog(std::unique_ptr<Alert>& dialog) {
  // Each caller's dialog is built once and then reused. Its OK action captures nothing, so it
  // depends on no controller or caller staying alive.
  if (!dialog) {
    dialog = std::make_unique<Alert>(AlertOptions{
        .on_ok = [] { FieldBuyJoinTimes(); }, .has_check_box = true, .is_checked = false});
  }
  // Set at every opening rather than at creation, so a reused dialog shows the price the table
  // holds now.
  dialog->SetLableString(
      Lang("Field1v1", "AddNumTip", Field1v1Data::GetChallengeFieldBuyConsume()));
  dialog->Open();
}

void Field1v1Ctrl::GouMaiTimes() {
  const std::optional<ChallengeFieldUserInfo>& info = data_.GetUserinfo();
  // Without user information the number already bought is unknown, so neither the VIP check nor
  // the dialog is reached.
  if (!info) return;
  // The check is for the purchase about to be made, not the last one: with 2 bought, it asks about
  // the 3rd. The addition is done in 64 bits so that the largest int cannot overflow before it is
  // clamped.
  if (!VipPower::GetHasPower(VipPowerId::jingjichang_buy_times, true,
                             ClampToInt(int64_t{info->buy_join_times} + 1))) {
    return;
  }
  OpenBuyDialog(alert_);
}

int Field1v1Ctrl::CheckField1v1Remind(std::string_view id) const {
  // A foreign id counts as 0; for the arena's own, the data answers 0 or 1.
  if (id != RemindId::act_field1v1) return 0;
  return data_.MainUiField1v1BtnTipsIsShow();
}

void Field1v1Ctrl::ReqFieldGetRankInfo() { Send(CSChallengeFieldGetRankInfo{}); }

void Field1v1Ctrl::ResetOpponentList() { Send(CSChallengeFieldResetOpponentList{}); }

void Field1v1Ctrl::ResetFieldFightReq(const FieldFightParams& params) {
  Scene* scene = Scene::TryInstance();
  const CSChallengeFieldFightReq request{.opponent_index = params.opponent_index,
                                         .ignore_rank_pos = 1,
                                         .rank_pos = params.rank_pos,
                                         .is_auto_buy = params.is_auto_buy,
                                         .opponent_uid = params.opponent_uid};
  // With no scene or no main role there is nobody to leap, so the request goes out directly.
  if (scene == nullptr || !scene->HasMainRole()) return Send(request);
  // The request is captured by value because params may be gone when the leap ends. The scene is
  // looked up again for the same reason: the one found above may not outlast the leap. If there is
  // none by then, the effect is skipped and the request is still sent.
  scene->GetMainRole().JumpUpSceneChange([request] {
    if (Scene* now = Scene::TryInstance()) now->SetRoleChangeSceneEff(true);
    Send(request);
  });
}

void Field1v1Ctrl::ResetGetJiFenReward(int seq) {
  Send(CSChallengeFieldFetchJifenRewardReq{.reward_seq = seq});
}

void Field1v1Ctrl::FieldBuyJoinTimes() { Send(CSChallengeFieldBuyJoinTimes{}); }

void Field1v1Ctrl::ReqGetShengWang() { Send(CSChallengeFieldFetchShengwang{}); }

void Field1v1Ctrl::ReqOtherRoleInfo(int type) {
  Send(CSChallengeFieldGetOpponentInfo{.type = type});
}

// Sends a request, although the other On methods of this class handle messages coming in.
void Field1v1Ctrl::OnCSChallengeFieldClearCdTime() { Send(CSChallengeFieldClearCdTime{}); }

void Field1v1Ctrl::ResetSweepChallengeFieldReq(int64_t uid, int times) {
  Send(CSSweepChallengeFieldReq{.opponent_uid = uid, .times = times});
}

// The result is made when the delay ends, so user information that comes meanwhile shows. Each
// over status could start a delay of its own that nothing cancels; a repeated over status for one
// fight would then open the result twice over. A later over status replaces the waiting delay.
void Field1v1Ctrl::OnSCChallengeFieldStatus(const SCChallengeFieldStatus& status) {
  // Stored before anything else, as the result judges the win from this list. Another status that
  // arrives during the delay replaces the list, and the result then goes by the newer one.
  data_.scene_user_list = status.scene_user_list;
  data_.scene_status = static_cast<int>(status.status);
  data_.scene_next_time = status.next_time;
  if (status.status == FIELD1V1_STATUS::OVER) {
    over_delay_ = GlobalTimerQuest::AddDelayTimer([this] { OpenFinish(data_.GetResultData()); },
                                                  kOverDelaySeconds);
  }
  // Last, so that whoever listens reads the new status, list and time from the data.
  field_status_changed_.Emit();
}

void Field1v1Ctrl::OnSCChallengeFieldUserInfo(const SCChallengeFieldUserInfo& info) {
  // The reminder counts from the stored user information, so storing it has to come before
  // DoRemind.
  data_.SetUserinfo(info.user_info);
  Remind::Instance().DoRemind(RemindId::act_field1v1);
  view_tz_->Flush();
  view_yx_->Flush();
  view_sw_->Flush();
  // The daily window's controller is separate and may not exist, hence the check.
  if (BiZuoCtrl* daily = BiZuoCtrl::TryInstance()) daily->Flush();
}

void Field1v1Ctrl::OnSCChallengeFieldRewardGoldNotice(
    const SCChallengeFieldRewardGoldNotice& notice) {
  data_.SetUerGold(notice.user_info_gold);
}

void Field1v1Ctrl::OnSCChallengeFieldReportInfo(const SCChallengeFieldReportInfo& info) {
  data_.SetReportinfo(info.report_info);
  view_jl_->Flush();
}

void Field1v1Ctrl::OnSCChallengeFieldRankInfo(const SCChallengeFieldRankInfo& info) {
  data_.SetRankinfo(info.rank_info);
  view_yx_->Flush();
}

void Field1v1Ctrl::OnSCChallengeFieldOpponentInfo(const SCChallengeFieldOpponentInfo& info) {
  // Nothing in this handler tells offered opponents from ranked ones, so the records go into one
  // store and both windows that ask for them are flushed.
  for (const RoleVo& record : info.role_info_list) data_.AddRoleInfo(record);
  view_tz_->Flush();
  view_yx_->Flush();
}

void Field1v1Ctrl::OnSCSweepChallengeFieldResault(const SCSweepChallengeFieldResault& result) {
  // The sweep's outcome is complete in this message, so there is no fight to see out and no delay.
  OpenFinish(data_.GetSweepResultData(result));
}

REGISTER_CONTROLLER(Field1v1Ctrl);

}  // namespace corvanth
