/*
 * Ties the quiz's server messages to its data and windows. A handler first stores its message in
 * data_ and then redraws the windows concerned, because they read from data_ and are not handed
 * the message. State messages open and close the question window, and an info message with the end
 * reason replaces it with the result view. PlugIn adds the ways in from outside: routes, the scene
 * logic of the quiz ground and the steps of the tour.
 */
#include "features/events/answer/answer_ctrl.h"

#include <optional>

#include "base/maths.h"
#include "base/timers.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "features/events/activity/activity_api.h"
#include "features/events/answer/answer_fb_scene_logic.h"
#include "features/events/answer/answer_left_panel_view.h"
#include "features/events/answer/answer_rank_panel_view.h"
#include "features/events/answer/answer_skill_view.h"
#include "features/events/answer/answer_view.h"
#include "framework/constants/colors.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "player/role/role_data.h"
#include "player/unlock/fun_open.h"
#include "protocol/activity_type.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/notices/ui_instance_mgr.h"
#include "ui/text/markup.h"
#include "ui/windows/tour.h"
#include "world/logic/scene_logic.h"

namespace corvanth {
namespace {

constexpr int kTipFontSize = 24;
constexpr double kTourSampleSeconds = 2;

std::string YellowTip(const std::string& text) {
  return HtmlTool::GetHtml(text, COLOR3B::YELLOW, kTipFontSize);
}

}  // namespace

// The four windows share data_ by reference, so storing a message and flushing is enough to bring
// them up to date.
AnswerCtrl::AnswerCtrl()
    : view_(std::make_unique<AnswerView>(data_)),
      left_panel_(std::make_unique<AnswerLeftPanelkView>(data_)),
      rank_panel_(std::make_unique<AnswerRankPanelView>(data_)),
      skill_view_(std::make_unique<AnswerSkillView>(data_)) {
  RegisterProtocol(&AnswerCtrl::OnQuestionInfo);
  RegisterProtocol(&AnswerCtrl::OnQuestionRankInfo);
  RegisterProtocol(&AnswerCtrl::OnQuestionState);
  RegisterProtocol(&AnswerCtrl::OnQuestionResult);
  RegisterProtocol(&AnswerCtrl::OnRoleAnswerArea);
  RegisterProtocol(&AnswerCtrl::OnQuestionRankTopInfo);
  // These two are only sent from here, so they are registered without a handler.
  RegisterProtocol<CSAnswerRoomStatusReq>();
  RegisterProtocol<KFCSQuestionKickReq>();
  PlugIn();
}

AnswerCtrl::~AnswerCtrl() { EndRegistrations(); }

void AnswerCtrl::PlugIn() {
  // The handlers capture this, so their registrations must not outlive the controller; scope_
  // collects them.
  scope_ += FunOpen::Instance().RegisterRoute(
      GuideModuleName::Dati, [this](std::optional<int>, const RouteParams&) { Open(); });
  // The quiz's own name asks the server to take part at once; its answer decides the rest.
  scope_ += FunOpen::Instance().RegisterRoute(
      GuideModuleName::Answer, [] { activities::SendActivityEnterReq(ACTIVITY_TYPE::ANSWER); });
  scope_ += FunOpen::Instance().RegisterRoute(
      "AnswerLeftPanelkView", [this](std::optional<int>, const RouteParams&) { RankOpen(); });
  scope_ += FunOpen::Instance().RegisterRoute(
      "AnswerRankPanelView", [this](std::optional<int>, const RouteParams&) { RankPanelOpen(); });
  scope_ += FunOpen::Instance().RegisterRoute(
      "AnswerSkillView", [this](std::optional<int>, const RouteParams&) { SkillOpen(); });
  // On entering this scene type the logic opens the left panel and the skill view, and on leaving
  // it closes them.
  scope_ += SceneLogic::Register<AnswerFbSceneLogic>(SceneType::KF_AnswerFb);
  // At home the quiz says nothing, so the tour asks the practice server for a quiz under way;
  // its question opens the window.
  scope_ += Tour::Add(
      *view_, [] { SysMsgCtrl::SendGmCommand("answer", "sample"); }, kTourSampleSeconds);
  // The panel opens without waiting for the answer; a ranking that arrives later is drawn by the
  // flush in OnQuestionRankInfo.
  scope_ += Tour::Add(
      *left_panel_,
      [this] {
        SysMsgCtrl::SendGmCommand("answer", "sample ranking");
        RankOpen();
      },
      kTourSampleSeconds);
  scope_ += Tour::Add(*rank_panel_, [this] { RankPanelOpen(); });
  scope_ += Tour::Add(
      *skill_view_,
      [this] {
        SysMsgCtrl::SendGmCommand("answer", "sample ranking");
        SkillOpen();
      },
      kTourSampleSeconds);
}

void AnswerCtrl::Open() { view_->Open(); }

void AnswerCtrl::Close() {
  // The skill view is not included: the scene logic closes it with a call of its own when the
  // ground is left.
  left_panel_->Close();
  view_->Close();
}

void AnswerCtrl::RankOpen() { left_panel_->Open(); }
void AnswerCtrl::RankPanelOpen() { rank_panel_->Open(); }
void AnswerCtrl::SkillOpen() { skill_view_->Open(); }
void AnswerCtrl::SkillClose() { skill_view_->Close(); }

void AnswerCtrl::SendKFCSQuestionKickReq(int target_obj_id) {
  Send(KFCSQuestionKickReq{.target_id = target_obj_id, .reserved = 0});
}

void AnswerCtrl::SendAnswerRoomStatusReq(int activity_type) {
  Send(CSAnswerRoomStatusReq{.activity_type = activity_type});
}

void AnswerCtrl::OnAnswerRoomStatusAck(int activity_type, int room_user_max,
                                       std::vector<int> statuses) {
  data_.SetRoomStatusList(activity_type, room_user_max, std::move(statuses));
}

void AnswerCtrl::OnQuestionInfo(const KFSCQuestionInfo& info) {
  data_.SetQuestionInfo(info);
  view_->Flush();
  skill_view_->Flush();
  // Other reasons only refresh the windows; the end reason alone leads on to the result.
  if (info.notify_reason == NOTIFY_ANSWER_REASON::NOTIFY_REASON_END) OpenResult(info);
}

void AnswerCtrl::OpenResult(const KFSCQuestionInfo& info) {
  view_->Close();
  const int64_t level_exp = data_.GetAnswerRankExp(RoleData::Instance().GetRoleLevel().level);
  // Subtracting the negated value adds it, in the saturating form so that a huge sum does not wrap
  // around. A reward of 500 and a level value of 200 give 500 - (-200) = 700. A level without a
  // row adds 0.
  const int64_t total_exp = SaturatingSub(info.reward_exp, -level_exp);
  CommonPassVo pass = FuBenData::CreateCommonPassVo();
  // The shared dungeon result view is used, and the quiz counts as passed at any rank. A rank
  // outside all bands just brings an empty reward list.
  pass.is_pass = 1;
  pass.reward_list = data_.GetRankRewardCfg(info.rankpos);
  pass.tip1 = YellowTip(Lang("Answer", "GetTotalExp", total_exp));
  pass.tip2 = YellowTip(Lang("Answer", "GetTotalShengWang", info.reward_shengwang));
  dungeon::OpenFuBenStarView(pass);
}

void AnswerCtrl::OnQuestionState(const KFSCQuestionState& state) {
  data_.SetQuestionState(state);
  // Redrawn before the branches below, so a window that stays up for the closing delay already
  // shows the new state.
  view_->Flush();
  // Ready with the invalid reason is a wait and not a question, so the window gives way to a
  // countdown. This test must come before the last line, which would open the window for a ready
  // state.
  if (state.notify_reason == NOTIFY_QUESTION_STATE_REASON_INVALID &&
      state.state == QUESTION_STATE_READY) {
    view_->Close();
    // Seconds until the next state by the server's clock: a next time of 1000 at server time 970
    // gives 30.
    const double left = static_cast<double>(state.next_state_time) - TimeCtrl::GetServerTime();
    UiInstanceMgr::Instance().SetAnswerRefreshTime(left);
    return;
  }
  if (state.state == QUESTION_STATE_INVALID) {
    // With no window up there is nothing to close, so no timer is started.
    if (!view_->IsOpen()) return;
    close_delay_ = GlobalTimerQuest::AddDelayTimer([this] { view_->Close(); }, kCloseDelaySeconds);
    return;
  }
  // Any other state opens the window, so a player who arrives in the middle of the quiz gets it
  // with the next state message.
  if (!view_->IsOpen()) view_->Open();
}

void AnswerCtrl::OnQuestionResult(const KFSCQuestionResult& result) {
  data_.SetQuestionResult(result);
  // The result has its own entry into the window, apart from the general redraw.
  view_->QuestionResult();
}

void AnswerCtrl::OnRoleAnswerArea(const KFSCRoleAnswerArea& area) {
  data_.SetRoleAnswerArea(area.answer_area);
  view_->Flush();
}

void AnswerCtrl::OnQuestionRankInfo(const KFSCQuestionRankInfo& info) {
  // The message carries the whole ranking, which replaces the last one. The left panel cuts it to
  // its first five rows itself.
  data_.SetQuestionRankInfo(info.rankuser_list);
  left_panel_->Flush();
  rank_panel_->Flush();
}

void AnswerCtrl::OnQuestionRankTopInfo(const KFSCQuestionRankTopInfo& info) {
  // Only stored: no window is redrawn for it here.
  data_.SetQuestionRankTopInfo(info.rank_top_answer);
}

REGISTER_CONTROLLER(AnswerCtrl);

}  // namespace corvanth
