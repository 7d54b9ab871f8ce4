/*
 * Takes in the server's messages about the cross three-against-three, stores them in one
 * KuafuPVPData and then refreshes the views built on it. Handlers store first and redraw after,
 * because a view reads the shared data when it is flushed. Matching messages feed the main window
 * until a match is found, which starts the hop; messages of the fight drive the main role's side,
 * the gathers, the HUD panel and the prepare and finish views. Some handlers send a follow-up
 * request, so one message can lead to a second exchange with the server.
 */
#include "features/arenas/kuafu_pvp/kuafu_pvp_ctrl.h"

#include "features/arenas/cross_server/cross_server_ctrl.h"
#include "features/arenas/kuafu_pvp/kf_pvp_fisish.h"
#include "features/arenas/kuafu_pvp/kf_pvp_info.h"
#include "features/arenas/kuafu_pvp/kf_pvp_prepare_view.h"
#include "features/arenas/kuafu_pvp/kf_pvp_samples.h"
#include "features/arenas/kuafu_pvp/kf_pvp_scene_logic.h"
#include "features/arenas/kuafu_pvp/kuafu_pvp_view.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "player/activity/activity_seams.h"
#include "player/day_counter/day_counter_ctrl.h"
#include "player/unlock/fun_open.h"
#include "protocol/activity_type.h"
#include "ui/controls/alert.h"
#include "ui/windows/tour.h"
#include "world/actors/main_role.h"
#include "world/logic/scene_logic.h"
#include "world/objects/gather.h"
#include "world/scene/scene.h"
#include "world/scene/world_events.h"

namespace corvanth {
namespace {

// States 0 and 1 both count as a matching still in progress, 2 starts the hop and 3 ends the
// matching. The data's initial -1 is none of these, so comparisons with them fail until the server
// has spoken.
enum MatchingState { kMatching0 = 0, kMatching1 = 1, kMatchFound = 2, kMatchingOver = 3 };
enum MatchPhase { kPrepare = 0, kFight = 1, kFinished = 2 };

bool InPvpScene() { return Scene::Instance().GetSceneType() == SceneType::Kf_PVP; }

}  // namespace

// The views take data_ by reference, so it must be declared before them in the class: members are
// built in declaration order and destroyed in reverse, which keeps the data alive longer than its
// readers.
KuafuPVPCtrl::KuafuPVPCtrl()
    : view_(std::make_unique<KuafuPVPView>(data_)),
      prepare_view_(std::make_unique<KfPVPPrepareView>(data_)),
      finish_view_(std::make_unique<KfPVPFisish>(data_)),
      info_view_(std::make_unique<KfPVPInfo>(data_)) {
  RegisterProtocol(&KuafuPVPCtrl::OnCrossMultiuserChallengeSelfActicityInfo);
  RegisterProtocol(&KuafuPVPCtrl::OnMultiuserChallengeHasMatchNotice);
  RegisterProtocol(&KuafuPVPCtrl::OnCrossMultiuserChallengeMatchingState);
  RegisterProtocol(&KuafuPVPCtrl::OnCrossMultiuserChallengeBaseSelfSideInfo);
  RegisterProtocol(&KuafuPVPCtrl::OnCrossMultiuserChallengeSelfInfoRefresh);
  RegisterProtocol(&KuafuPVPCtrl::OnCrossMultiuserChallengeMatchInfoRefresh);
  RegisterProtocol(&KuafuPVPCtrl::OnCrossMultiuserChallengeMatchState);
  // These five have no handler, since this controller only sends them.
  RegisterProtocol<CSCrossMultiuserChallengeMatchgingReq>();
  RegisterProtocol<CSCrossMultiuerChallengeCancelMatching>();
  RegisterProtocol<CSCrossMultiuserChallengeGetBaseSelfSideInfo>();
  RegisterProtocol<CSCrossMultiuserChallengeFetchDaycountReward>();
  RegisterProtocol<CSCheckMultiuserChallengeHasMatch>();
  // The event reports objects of other kinds and scenes too; OnObjCreate does the filtering.
  scope_ += GlobalEventSystem::Bind(ObjectEventType::OBJ_CREATE,
                                    [this](SceneObj* obj) { OnObjCreate(obj); });
  // Until the first value arrives the stored count stays empty, and GetJoinTimesReward then picks
  // a row by matches played alone.
  scope_ += DayCounterCtrl::WatchCounter(DAYCOUNT_ID_CROSS_MULTIUSER_CHALLENGE_DAYCOUNT_REWARD,
                                         [this](int value) { data_.SetKF3v3DayCount(value); });
  scope_ += SceneLogic::Register<KfPVPSceneLogic>(SceneType::Kf_PVP);
  scope_ += CrossServerCtrl::Instance().preparing.Connect([this] { CloseInfoView(); });
  scope_ += FunOpen::Instance().RegisterRoute(
      GuideModuleName::KuafuPVP, [this](std::optional<int>, const RouteParams&) { Open(); });
  // The activity list's entry to the clash.
  scope_ +=
      ActivitySeams::Instance().entry_windows.Register(ACTIVITY_TYPE::KF_PVP, [this] { Open(); });
  RegisterTour();
}

// The panel is taken down here because info_view_ still exists while this body runs; the members
// are destroyed only afterwards.
KuafuPVPCtrl::~KuafuPVPCtrl() { CloseInfoView(); }

// The sample stops work on the same data_ that the message handlers write, so a later server
// message replaces whichever part it covers.
void KuafuPVPCtrl::RegisterTour() {
  scope_ += Tour::Add(*view_, [this] { Open(); });
  scope_ += Tour::Add(*prepare_view_, [this] {
    KfPVPSamples::Prepare(data_);
    OpenPrepareView();
  });
  scope_ += Tour::Add(*finish_view_, [this] {
    KfPVPSamples::Finish(data_);
    OpenFisishView();
  });
  scope_ += Tour::Add(
      std::string(KfPVPInfo::kTourStop),
      [this] {
        // Samples go in before the panel is built, so it has them to show. The close comes first
        // because OpenInfoView builds the panel only once, and one already standing would
        // otherwise stay as it was.
        KfPVPSamples::Fight(data_);
        CloseInfoView();
        OpenInfoView();
      },
      0, [this] { CloseInfoView(); });
  scope_ += FunOpen::Instance().RegisterRoute(KfPVPInfo::kRoute,
                                              [this](std::optional<int>, const RouteParams&) {
                                                KfPVPSamples::Fight(data_);
                                                CloseInfoView();
                                                OpenInfoView();
                                              });
}

void KuafuPVPCtrl::Open() { view_->Open(); }

void KuafuPVPCtrl::OpenPrepareView() { prepare_view_->Open(); }

void KuafuPVPCtrl::ClosePrepareView() {
  // OnCrossMultiuserChallengeMatchState calls this for each phase but a preparation inside the
  // arena, so the view is often closed already.
  if (prepare_view_->IsOpen()) prepare_view_->Close();
}

void KuafuPVPCtrl::OpenFisishView() { finish_view_->Open(); }

void KuafuPVPCtrl::CloseFisishView() {
  if (finish_view_->IsOpen()) finish_view_->Close();
}

void KuafuPVPCtrl::OpenInfoView() { info_view_->Init(); }

void KuafuPVPCtrl::CloseInfoView() { info_view_->DestroyTaskView(); }

void KuafuPVPCtrl::SendCrossMultiuserChallengeMatchgingReq() {
  Send(CSCrossMultiuserChallengeMatchgingReq{});
}

void KuafuPVPCtrl::SendCrossMultiuerChallengeCancelMatching() {
  Send(CSCrossMultiuerChallengeCancelMatching{});
}

void KuafuPVPCtrl::SendCrossMultiuserChallengeGetBaseSelfSideInfo() {
  Send(CSCrossMultiuserChallengeGetBaseSelfSideInfo{});
}

void KuafuPVPCtrl::SendCrossMultiuserChallengeFetchDaycountReward() {
  Send(CSCrossMultiuserChallengeFetchDaycountReward{});
}

void KuafuPVPCtrl::SendCheckMultiuserChallengeHasMatch() {
  Send(CSCheckMultiuserChallengeHasMatch{});
}

// Shared by the two ways into the match: the enter dialog's button and the matching state that
// reports a match found.
void KuafuPVPCtrl::EnterCross() { ActivitySeams::Instance().cross_start(ACTIVITY_TYPE::KF_PVP, 0); }

void KuafuPVPCtrl::OnCrossMultiuserChallengeSelfActicityInfo(
    const SCCrossMultiuserChallengeSelfActicityInfo& message) {
  // This also updates the stored matching state. It has to happen before the check is sent,
  // because the reply's handler reads that state to decide whether to cancel. The flush in between
  // redraws the button and today's matches.
  data_.SetActivityInfo(message.info);
  view_->Flush();
  SendCheckMultiuserChallengeHasMatch();
}

// A matching that the server no longer backs is called off.
void KuafuPVPCtrl::OnMultiuserChallengeHasMatchNotice(
    const SCMultiuserChallengeHasMatchNotice& message) {
  // The dialog is built at the first notice and kept, so later notices reopen the same one. With
  // only an OK button and no closing, its one answer is to enter the match.
  if (message.has_match == 1) {
    if (!enter_dialog_) {
      enter_dialog_ = std::make_unique<Alert>(AlertOptions{.text = Lang("KuafuPVP", "MatchingTips"),
                                                           .on_ok = [] { EnterCross(); },
                                                           .ok_text = Lang("KuafuPVP", "EnterTxt"),
                                                           .only_ok = true,
                                                           .is_closable = false});
    }
    enter_dialog_->Open();
    return;
  }
  // With no match on the server, a stored state of 0 or 1 sends a cancel; -1, 2 and 3 send
  // nothing, as no matching is then waiting.
  const int state = data_.GetMatchStateInfo().matching_state;
  if (state == kMatching0 || state == kMatching1) SendCrossMultiuerChallengeCancelMatching();
}

void KuafuPVPCtrl::OnCrossMultiuserChallengeMatchingState(
    const SCCrossMultiuserChallengeMatchingState& message) {
  data_.SetMatchState(message);
  // A found match leaves before the mates are rebuilt and the window flushed, so the side shown
  // stays as it was while the hop starts.
  if (message.matching_state == kMatchFound) {
    EnterCross();
    return;
  }
  // Must follow SetMatchState, as it reads the list stored there. In state 3 the rebuilt side is
  // provisional: the request below brings the server's own list, which replaces it through
  // SetMates.
  data_.RebuildMatesFromMatching();
  if (message.matching_state == kMatchingOver) SendCrossMultiuserChallengeGetBaseSelfSideInfo();
  view_->Flush();
}

void KuafuPVPCtrl::OnCrossMultiuserChallengeBaseSelfSideInfo(
    const SCCrossMultiuserChallengeBaseSelfSideInfo& message) {
  data_.SetMates(message.user_list);
  view_->Flush();
}

// The side is the role's special_param, which colours names and tells friend from foe.
void KuafuPVPCtrl::OnCrossMultiuserChallengeSelfInfoRefresh(
    const SCCrossMultiuserChallengeSelfInfoRefresh& message) {
  data_.SetRoleInfo(message);
  Scene& scene = Scene::Instance();
  // The message can be handled with no main role in the scene; the side and tally are stored
  // either way. The name board is redrawn after special_param is set, since its colour depends on
  // the side.
  if (scene.HasMainRole()) {
    MainRole& role = scene.GetMainRole();
    role.SetRoleVoValue(&RoleVo::special_param, message.self_side);
    role.UpdateNameBoard();
  }
  view_->Flush();
}

void KuafuPVPCtrl::OnCrossMultiuserChallengeMatchInfoRefresh(
    const SCCrossMultiuserChallengeMatchInfoRefresh& message) {
  // Scores and holders are stored before the gathers redraw, so their names and pictures can show
  // the new holder.
  data_.SetStrongHoldInfo(message);
  RefreshGathers();
  info_view_->Flush();
}

void KuafuPVPCtrl::OnCrossMultiuserChallengeMatchState(
    const SCCrossMultiuserChallengeMatchState& message) {
  data_.SetPrepareInfo(message);
  // The prepare view opens only for phase 0 inside the arena; any other case closes it, even phase
  // 0 elsewhere. Phase 1 thus closes it and builds the HUD panel, while phase 2 closes it and
  // opens the finish view, leaving the panel in place.
  if (message.match_state == kPrepare && InPvpScene()) {
    OpenPrepareView();
  } else {
    ClosePrepareView();
  }
  if (message.match_state == kFight) OpenInfoView();
  if (message.match_state == kFinished) OpenFisishView();
}

void KuafuPVPCtrl::RefreshGathers() {
  for (Gather& gather : Scene::Instance().GetGatherList()) {
    gather.UpdateNameBoard();
    gather.UpdateSpriteFrame();
  }
}

// A stronghold coming into view shows its holder at once.
void KuafuPVPCtrl::OnObjCreate(SceneObj* obj) {
  // The type check must come before the cast below, which is unchecked and would be undefined for
  // an object that is not a Gather.
  if (obj == nullptr || !InPvpScene() || obj->GetType() != SceneObjType::GatherObj) return;
  auto& gather = static_cast<Gather&>(*obj);
  gather.UpdateNameBoard();
  gather.UpdateSpriteFrame();
}

REGISTER_CONTROLLER(KuafuPVPCtrl);

}  // namespace corvanth
