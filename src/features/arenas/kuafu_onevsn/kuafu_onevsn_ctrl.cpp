/*
 * Joins the contest's data, its lobby window and its award window to the server messages and to
 * the rest of the game. An incoming message is stored in the data first and the window flushed
 * after, because the pages redraw from the stored state. The windows open by route, through the
 * tour, when the activity enters its stand-by, or on a match notice.
 */
#include "features/arenas/kuafu_onevsn/kuafu_onevsn_ctrl.h"

#include "features/arenas/kuafu_onevsn/kuafu_award_view.h"
#include "features/arenas/kuafu_onevsn/kuafu_onevsn_pages.h"
#include "features/arenas/kuafu_onevsn/kuafu_onevsn_view.h"
#include "framework/constants/guide_module_name.h"
#include "player/activity/activity_data.h"
#include "player/role/role_data.h"
#include "player/unlock/fun_open.h"
#include "protocol/activity_type.h"
#include "ui/windows/tour.h"

namespace corvanth {
namespace {

constexpr std::string_view kAwardRoute = "kuafu_onevsn_award";

}  // namespace

// Both windows are built with a reference to `data_`, which is declared before them and so is
// built earlier and destroyed later.
KuafuOneVsNCtrl::KuafuOneVsNCtrl()
    : view_(std::make_unique<KuafuOneVsNView>(data_)),
      award_view_(std::make_unique<KuafuAwardView>(data_)) {
  RegisterProtocol(&KuafuOneVsNCtrl::OnCross1vNInfo);
  RegisterProtocol(&KuafuOneVsNCtrl::OnCross1vNMathingNotify);
  RegisterMirror(data_.person);
  // The best streak on the match page comes from this mirror, so a change redraws that tab while
  // the lobby is open.
  scope_ += data_.person.Connect([this] {
    if (view_->IsOpen()) view_->Flush(KFONEVSN_TAB_TYPE::MATCH);
  });
  RegisterProtocol<CSCrossCommonOperaReq>();
  RegisterProtocol<CSCross1vNInfo>();
  // The stand-by opens the lobby for everyone; the match notice is the one that checks levels.
  scope_ += ActivityData::Instance().NotifyActChangeCallback([this](const ActivityChange& change) {
    if (change.activity_type == ACTIVITY_TYPE::KF_ONE_VS_N &&
        change.status == ACTIVITY_STATUS::STANDY && !change.is_cross_rand) {
      Open(KFONEVSN_TAB_TYPE::ENROLL);
    }
  });
  RegisterWindows();
}

// Defined here, where the window classes are complete, since the header only declares them and
// `unique_ptr` needs the full type to delete.
KuafuOneVsNCtrl::~KuafuOneVsNCtrl() = default;

void KuafuOneVsNCtrl::RegisterWindows() {
  scope_ += FunOpen::Instance().RegisterRoute(
      GuideModuleName::KuafuOneVsN,
      [this](std::optional<int> tab, const RouteParams&) { Open(tab); });
  // The award route ignores a requested tab, so the window opens without one being named.
  scope_ += FunOpen::Instance().RegisterRoute(
      kAwardRoute, [this](std::optional<int>, const RouteParams&) { OpenAwardPanel(); });
  scope_ += Tour::Add(*view_, [this] { Open(KFONEVSN_TAB_TYPE::ENROLL); });
  scope_ += Tour::Add(*award_view_, [this] { OpenAwardPanel(); });
}

void KuafuOneVsNCtrl::SendCrossCommonOperaReq(int req_type, int param_1, int param_2) {
  Send(CSCrossCommonOperaReq{.req_type = req_type, .param_1 = param_1, .param_2 = param_2});
}

void KuafuOneVsNCtrl::SendCross1vNInfoReq() { Send(CSCross1vNInfo{}); }

void KuafuOneVsNCtrl::Open(std::optional<int> tab) { view_->Open(tab); }

void KuafuOneVsNCtrl::Close() {
  if (view_->IsOpen()) view_->Close();
}

void KuafuOneVsNCtrl::OpenAwardPanel() { award_view_->Open(); }

void KuafuOneVsNCtrl::SetRankCallBack(int, std::vector<Cross1vNRankEntry> list) {
  data_.SetRankData(std::move(list));
  view_->Flush(KFONEVSN_TAB_TYPE::RANK, KuafuOneVsNRankPage::kFlushRows);
}

void KuafuOneVsNCtrl::OnCross1vNInfo(const SCCross1vNInfo& info) {
  data_.SetCross1vNInfo(info);
  // The state is kept even while the lobby is closed, and the pages read it on their next showing.
  if (!view_->IsOpen()) return;
  view_->Flush({KFONEVSN_TAB_TYPE::ENROLL, KFONEVSN_TAB_TYPE::MATCH});
  // The page is looked up because it may not exist yet. The timer call is separate from the flush,
  // which redraws the page but does not restart the round's count-down.
  if (KuafuOneVsNMatchPage* match =
          view_->FindPage<KuafuOneVsNMatchPage>(KFONEVSN_TAB_TYPE::MATCH)) {
    match->FlushMatchTime();
  }
}

void KuafuOneVsNCtrl::OnCross1vNMathingNotify(const SCCross1vNMathingNotify&) {
  if (view_->IsOpen()) {
    if (view_->GetShowIndex() != KFONEVSN_TAB_TYPE::MATCH) {
      view_->ChangeToIndex(KFONEVSN_TAB_TYPE::MATCH);
    }
  } else {
    const DailyActivityRow* row =
        ActivityData::Instance().GetActivityCfgByType(ACTIVITY_TYPE::KF_ONE_VS_N);
    // Without a config row, or below its level, a closed lobby stays closed. A lobby that is
    // already open changes tab without this check.
    if (row != nullptr && RoleData::Level() >= row->level) view_->Open(KFONEVSN_TAB_TYPE::MATCH);
  }
  // Sent after the tab is chosen. The flag makes the match page start the fight's count-down,
  // which a plain redraw would not do.
  view_->Flush(KFONEVSN_TAB_TYPE::MATCH, KuafuOneVsNMatchPage::kMatchNotify);
}

REGISTER_CONTROLLER(KuafuOneVsNCtrl);

}  // namespace corvanth
