/*
 * Carries a cross-server duel from the match request to the finish view. Server messages are
 * stored in one shared data object first, and the windows are then redrawn from it. A match result
 * leads either to an offer to try again or to a short count-down, whose end and the OK button both
 * start the hop to the fight. The fight scene is reached through seams: it asks for the start time
 * and reports entering and leaving. Rankings arrive through callbacks of the rank service.
 */
#include "features/arenas/kuafu_onevone/kuafu_onevone_ctrl.h"

#include <algorithm>

#include "base/count_down_manager.h"
#include "base/format.h"
#include "features/arenas/kuafu_onevone/kf_field_head_panel.h"
#include "features/arenas/kuafu_onevone/kf_one_vone_fisish.h"
#include "features/arenas/kuafu_onevone/kuafu_match_dialog.h"
#include "features/arenas/kuafu_onevone/kuafu_onevone_rank_view.h"
#include "features/arenas/kuafu_onevone/kuafu_onevone_view.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "features/social/rank/rank_api.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "player/activity/activity_data.h"
#include "player/activity/activity_seams.h"
#include "player/role/role_data.h"
#include "player/unlock/fun_open.h"
#include "protocol/activity_type.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/text/markup.h"
#include "ui/windows/tour.h"
#include "world/actors/main_role.h"
#include "world/logic/cross_server_seams.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

// The request and the listener share this key, so the answer to AskCrossScoreRank ends in
// OnCrossScoreRank.
constexpr RankKey kScoreRank{RankKind::Cross,
                             CROSS_PERSON_RANK_TYPE::CROSS_PERSON_RANK_TYPE_1V1_SCORE};
// The week's top fighters of the arena, which the rank service keeps.
constexpr RankKey kWeekList{RankKind::Peakathletics, RankClientType::PEAK_FIGHT};

}  // namespace

// The header declares data_ ahead of the views, so it exists before they are built on it and is
// destroyed after them. Keep that order.
KuafuOnevoneCtrl::KuafuOnevoneCtrl()
    : view_(std::make_unique<KuafuOnevoneView>(data_)),
      rank_view_(std::make_unique<KuafuOnevoneRankView>(data_)),
      head_view_(std::make_unique<KfFieldHeadPanel>()),
      finish_view_(std::make_unique<KfOneVoneFisish>()) {
  RegisterProtocol(&KuafuOnevoneCtrl::OnCrossActivity1V1SelfInfo);
  RegisterProtocol(&KuafuOnevoneCtrl::OnCross1v1MatchAck);
  RegisterProtocol(&KuafuOnevoneCtrl::OnCross1v1MatchResult);
  RegisterProtocol(&KuafuOnevoneCtrl::OnCross1v1FightStart);
  RegisterProtocol(&KuafuOnevoneCtrl::OnCross1v1FightResult);
  RegisterProtocol(&KuafuOnevoneCtrl::OnCross1v1WeekRecord);
  scope_ += FunOpen::Instance().RegisterRoute(
      GuideModuleName::KuafuOneVsOne, [this](std::optional<int>, const RouteParams&) { Open(); });
  scope_ += ActivitySeams::Instance().entry_windows.Register(ACTIVITY_TYPE::KF_ONEVONE,
                                                             [this] { Open(); });
  scope_ += Tour::Add(*view_, [this] { Open(); });
  scope_ += Tour::Add(*rank_view_, [this] { Open1v1RankView(); });
  scope_ += Tour::Add(*head_view_, [this] { OpenHeadView(); });
  // The finish view stays unfilled without a result, so the tour gives it a win first.
  scope_ += Tour::Add(*finish_view_, [this] {
    finish_view_->SetEndData(1);
    finish_view_->Open();
  });
  PlugIntoFightScene();
  FollowTheScoreRank();
}

// Defined here because the header only forward-declares the view types, and unique_ptr needs the
// complete types to delete them.
KuafuOnevoneCtrl::~KuafuOnevoneCtrl() = default;

// The fight scene's logic asks for the start and tells of coming and going.
void KuafuOnevoneCtrl::PlugIntoFightScene() {
  CrossServerSeams& seams = CrossServerSeams::Instance();
  // The start time is read from the data at each question, so the scene gets the latest value that
  // OnCross1v1FightStart stored.
  scope_ += seams.kf_1v1_fight_start.Provide(
      [this]() -> std::optional<int64_t> { return data_.FightStartTime(); });
  // Entering clears away a finish view left from an earlier fight and gives the leave prompt the
  // arena's wording; leaving puts the dungeon wording back.
  scope_ += seams.kf_1v1_scene_entered.Connect([this] {
    CloseFinishView();
    OpenHeadView();
    dungeon::SetLevaeFbContent(Lang("Dungeon", "ConfirmLevelCJ"));
  });
  scope_ += seams.kf_1v1_scene_left.Connect([this] {
    CloseHeadView();
    dungeon::SetLevaeFbContent(Lang("Dungeon", "ConfirmLevelFB"));
  });
}

void KuafuOnevoneCtrl::Open() { view_->Open(); }

void KuafuOnevoneCtrl::Close() { view_->Close(); }

void KuafuOnevoneCtrl::Open1v1RankView() { rank_view_->Open(); }

void KuafuOnevoneCtrl::Flush1v1RankView(KUAFUONEVONE_TYPE tab) { rank_view_->FlushTab(tab); }

void KuafuOnevoneCtrl::OpenHeadView() {
  head_view_->Open();
  // The out time is 0 until OnCross1v1FightStart brings the real one.
  head_view_->SetOutTime(0);
  head_view_->SetData(data_.GetSceneUser());
}

void KuafuOnevoneCtrl::CloseHeadView() { head_view_->Close(); }

void KuafuOnevoneCtrl::CloseFinishView() {
  if (finish_view_->IsOpen()) finish_view_->Close();
}

void KuafuOnevoneCtrl::SendCrossMatch1V1Req() {
  if (Scene::Instance().GetMainRole().GetIsFlying()) {
    SysMsgCtrl::ErrorRemind(Lang("Fight", "FlyTransmitLimit"));
    return;
  }
  Send(CSCrossMatch1V1Req{});
}

void KuafuOnevoneCtrl::SendCross1v1FightReady() { Send(CSCross1v1FightReady{}); }

void KuafuOnevoneCtrl::SendCross1v1MatchQuery() { Send(CSCross1v1MatchQuery{}); }

void KuafuOnevoneCtrl::SendCross1v1WeekRecordQuery() { Send(CSCross1v1WeekRecordQuery{}); }

void KuafuOnevoneCtrl::SendCSCross1v1FetchRewardReq(int fetch_type, int seq) {
  Send(CSCross1v1FetchRewardReq{.fetch_type = fetch_type, .seq = seq});
}

void KuafuOnevoneCtrl::SendCSCross1v1BuyTimeReq() { Send(CSCross1v1BuyTimeReq{}); }

void KuafuOnevoneCtrl::AskCrossScoreRank() { RankApi::AskList(kScoreRank); }

void KuafuOnevoneCtrl::AskWeekList() { RankApi::AskList(kWeekList); }

// The arena keeps its own copy of the score ranking, in the lines it shows.
void KuafuOnevoneCtrl::FollowTheScoreRank() {
  scope_ += RankApi::OnList(kScoreRank, [this] {
    // The list is built anew for each answer and replaces the old copy whole, so no line of an
    // earlier ranking lingers.
    std::vector<Cross1v1RankEntry> lines;
    for (const RankLine& line : RankApi::Lines(kScoreRank)) {
      lines.push_back({.rank_index = line.place,
                       .user_id = line.user_id,
                       .user_name = line.user_name,
                       .server_id = line.server_id,
                       .rank_value = line.rank_value,
                       .flexible_ll = line.flexible_ll,
                       .prof = line.prof});
    }
    OnCrossScoreRank(std::move(lines));
  });
  // The week's list is not copied here; its arrival only redraws the arena.
  scope_ += RankApi::OnList(kWeekList, [this] { view_->Flush(); });
}

void KuafuOnevoneCtrl::OnCrossScoreRank(std::vector<Cross1v1RankEntry> rank) {
  data_.SetScoreRank(std::move(rank));
  Flush1v1RankView(KUAFUONEVONE_TYPE::RN);
  view_->Flush();
}

// Back from a fight, the first record opens the arena.
void KuafuOnevoneCtrl::OnCrossActivity1V1SelfInfo(const SCCrossActivity1V1SelfInfo& info) {
  // ShowOpponent sets this flag and AskGiveUp takes it back. Clearing it here lets one match open
  // the arena once, not at every later record.
  if (data_.GetComeFromScene()) {
    data_.SetComeFromScene(false);
    Open();
  }
  data_.SetSelfInfo(info);
  // The arena may have been opened just above, before the new record was stored, so this redraw
  // brings in the new numbers.
  view_->Flush();
  Flush1v1RankView(KUAFUONEVONE_TYPE::GX);
}

void KuafuOnevoneCtrl::OnCross1v1MatchAck(const SCCross1v1MatchAck& ack) {
  data_.SetMatchAck(ack, TimeCtrl::GetServerTime());
  view_->Flush();
}

void KuafuOnevoneCtrl::OnCross1v1MatchResult(const SCCross1v1MatchResult& result) {
  if (!match_dialog_) match_dialog_ = std::make_unique<KuafuMatchDialog>();
  // One dialog serves every match, so what the last one left has to go: its give-up question and
  // the close button's handler. ShowOpponent sets the handler again; without an opponent the
  // button simply closes.
  give_up_ = {};
  match_dialog_->SetCloseAsk({});
  if (data_.SetMatchResult(result.info, MainPlatType())) {
    ShowOpponent();
  } else {
    ShowNoOpponent();
  }
  match_dialog_->Open();
  view_->Flush();
}

void KuafuOnevoneCtrl::ShowNoOpponent() {
  // Only a known status of CLOSE ends the matching here. With no status at all the player is still
  // offered another try.
  const std::optional<ActivityStatus> status =
      ActivityData::Instance().GetActivityStatuByType(ACTIVITY_TYPE::KF_ONEVONE);
  if (status && status->status == ACTIVITY_STATUS::CLOSE) {
    match_dialog_->SetLableString(Lang("Kuafu1V1", "MatchFailTxt2"));
    match_dialog_->SetOkString(Lang("Common", "Confirm"));
    // The empty handler replaces the one from an earlier match, so OK no longer starts a match or
    // a hop.
    match_dialog_->SetOkFunc({});
    return;
  }
  match_dialog_->SetLableString(Lang("Kuafu1V1", "MatchFailTxt1"));
  match_dialog_->SetOkString(Lang("Kuafu1V1", "GoOnMatch"));
  match_dialog_->SetOkFunc([] { SendCrossMatch1V1Req(); });
  SendCross1v1WeekRecordQuery();
}

void KuafuOnevoneCtrl::ShowOpponent() {
  // Call this only after SetMatchResult has returned true: the opponent is read without a check,
  // and that call has just stored it.
  const Cross1v1OppoInfo& oppo = data_.GetOppoInfo()->info;
  const std::string prefix =
      oppo.oppo_plat_type != MainPlatType() ? Lang("Common", "WaiYu") + "_" : std::string();
  // The name is the plain one from the message, since the server id is an argument of its own; the
  // stored display name already includes it. Names from outside are escaped so that they cannot
  // act as markup.
  match_dialog_->SetLableString(Lang("Kuafu1V1", "MatchSucTxt", EscapeMarkup(prefix),
                                     oppo.oppo_sever_id, EscapeMarkup(oppo.oppo_name),
                                     oppo.capability));
  match_dialog_->SetOkFunc([this] { EnterCrossFight(); });
  match_dialog_->SetCloseAsk([this] { AskGiveUp(); });
  data_.SetComeFromScene(true);
  StartConfirmCountDown();
}

void KuafuOnevoneCtrl::StartConfirmCountDown() {
  confirm_seconds_left_ = kConfirmSeconds;
  match_dialog_->SetOkString(
      Format("%s(%d)", Lang("Kuafu1V1", "EnterSoon").c_str(), confirm_seconds_left_));
  confirm_count_down_ = CountDownManager::AddCountDown(
      kConfirmCountDown,
      {.total_time = kConfirmSeconds,
       .interval = 1,
       .on_update =
           [this](double, double) {
             // The label keeps its own count instead of using the callback's times: it starts at
             // 3, drops by one with each update and stops at 0.
             confirm_seconds_left_ = std::max(0, confirm_seconds_left_ - 1);
             match_dialog_->SetOkString(
                 Format("%s(%d)", Lang("Kuafu1V1", "EnterSoon").c_str(), confirm_seconds_left_));
           },
       .on_complete = [this] { EnterCrossFight(); }});
}

// Entering closes the dialog. Left open once the count-down has entered, its OK would ask for a
// second hop of the same match while the first is under way; closed, a match asks once.
void KuafuOnevoneCtrl::EnterCrossFight() {
  // The count-down goes first, so that after a tap on OK its end cannot enter a second time.
  confirm_count_down_ = {};
  give_up_ = {};
  if (match_dialog_->IsOpen()) match_dialog_->Close();
  ActivitySeams& seams = ActivitySeams::Instance();
  // The hop belongs to another module and may have no provider. The player then gets a notice,
  // with the dialog already closed and the count-down stopped.
  if (!seams.cross_start.Provided()) {
    SysMsgCtrl::ErrorRemind(Lang("Kuafu1V1", "HopNotReady"));
    return;
  }
  seams.cross_start(ACTIVITY_TYPE::KF_ONEVONE, 0);
}

void KuafuOnevoneCtrl::AskGiveUp() {
  data_.SetComeFromScene(false);
  // The count-down runs on while the question is open, and only its OK stops it. If the time ends
  // first, EnterCrossFight drops the question and the hop goes ahead.
  give_up_ = Alert::Ask({.text = Lang("Kuafu1V1", "GiveInThisMacth"), .on_ok = [this] {
                           confirm_count_down_ = {};
                           match_dialog_->Close();
                         }});
}

void KuafuOnevoneCtrl::OnCross1v1FightStart(const SCCross1v1FightStart& start) {
  head_view_->SetIsShowStartImg(true);
  head_view_->SetOutTime(static_cast<double>(FuBenData::Instance().GetOutFbTime()));
  // Kept for the fight scene, which reads it through the kf_1v1_fight_start seam.
  data_.SetFightStart(start.fight_start_timestmap);
}

void KuafuOnevoneCtrl::OnCross1v1FightResult(const SCCross1v1FightResult& result) {
  // The result goes in before opening, because the view reads it as it is shown.
  finish_view_->SetEndData(result.result);
  finish_view_->Open();
}

void KuafuOnevoneCtrl::OnCross1v1WeekRecord(const SCCross1v1WeekRecord& record) {
  data_.SetWeekRecord(record, MainPlatType());
  // Only the news part of the arena is redrawn, as nothing else was stored here.
  view_->Flush(kEveryTab, "news");
}

int KuafuOnevoneCtrl::MainPlatType() { return RoleData::Vo().plat_type; }

REGISTER_CONTROLLER(KuafuOnevoneCtrl);

}  // namespace corvanth
