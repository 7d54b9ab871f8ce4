/*
 * Connects the crystal gathering's server messages, stored state and windows. Self info and rank
 * lists are first written to data_, then the views that draw from it are flushed. Outgoing
 * requests share one operation message, built in SendCrossShuijingOperate. RegisterWindows makes
 * the windows reachable by route, from the activity list and from the tour, and the scene logic
 * registered here opens and closes the follow panel.
 */
#include "features/arenas/kuafu_shuijing/kuafu_shuijing_ctrl.h"

#include "features/arenas/kuafu_shuijing/activity_rank_panel_view.h"
#include "features/arenas/kuafu_shuijing/kf_shui_jing_scene_logic.h"
#include "features/arenas/kuafu_shuijing/kuafu_shuijing_views.h"
#include "features/arenas/kuafu_shuijing/shui_jing_follow.h"
#include "framework/constants/guide_module_name.h"
#include "player/activity/activity_seams.h"
#include "player/unlock/fun_open.h"
#include "protocol/activity_type.h"
#include "ui/notices/ui_instance_mgr.h"
#include "ui/windows/tour.h"
#include "world/logic/scene_logic.h"

namespace corvanth {
namespace {

constexpr std::string_view kBuyRoute = "kuafu_shuijing_buy";
constexpr std::string_view kFollowRoute = "shuijing_follow";
constexpr std::string_view kRankRoute = "shuijing_rank";

}  // namespace

// data_ is declared ahead of the views, so it is built before them and destroyed after them; the
// references that the follow panel, the buy window and the rank window keep to it rely on that
// order.
KuafuShuiJingCtrl::KuafuShuiJingCtrl()
    : follow_(std::make_unique<ShuiJingFollow>(data_)),
      buy_view_(std::make_unique<KuafuShuiJingBuy>(data_)),
      entrance_view_(std::make_unique<KuafuShuiJingEntrance>()) {
  RegisterProtocol(&KuafuShuiJingCtrl::OnCrossShuijingChangeLayerNotice);
  RegisterMirror(data_.attr_info);
  // The bonus has no handler of its own in this class: the buy window follows the mirror directly.
  scope_ += data_.attr_info.Follow(*buy_view_);
  RegisterProtocol(&KuafuShuiJingCtrl::OnCrossShuijingSelfActivityInfo);
  RegisterProtocol(&KuafuShuiJingCtrl::OnSCCrossShuijingScoreRankList);
  RegisterProtocol<CSCrossShuijingOperate>();
  // The window must exist before RegisterWindows runs, because the tour entry there dereferences
  // rank_view_.
  rank_view_ = std::make_unique<ActivityRankPanelView>(data_);
  scope_ += SceneLogic::Register<KfShuiJingSceneLogic>(SceneType::Kf_shuijing);
  scope_ += SceneLogic::Register<ShuiJingSceneLogic>(SceneType::ShuiJing);
  RegisterWindows();
}

// Defined here because the header only forward-declares the views, and unique_ptr needs their
// complete types to delete them.
KuafuShuiJingCtrl::~KuafuShuiJingCtrl() = default;

void KuafuShuiJingCtrl::RegisterWindows() {
  FunOpen& routes = FunOpen::Instance();
  scope_ +=
      routes.RegisterRoute(GuideModuleName::KuafuShuiJing,
                           [this](std::optional<int>, const RouteParams&) { OpenEntranceView(); });
  scope_ += routes.RegisterRoute(kBuyRoute,
                                 [this](std::optional<int>, const RouteParams&) { OpenBuyView(); });
  // Nothing but the layers' scene logic builds the panel; the console's route builds it anywhere.
  scope_ += routes.RegisterRoute(
      kFollowRoute, [this](std::optional<int>, const RouteParams&) { OpeneShuijingFollow(); });
  scope_ += routes.RegisterRoute(kRankRoute, [this](std::optional<int>, const RouteParams&) {
    // The rewards are worked out anew for each opening, since the window clears its copy on
    // release.
    rank_view_->SetRankData(data_.GetRankRewardInfo());
  });
  // The activity list's crystal entry, once the role has the level and the activity runs.
  scope_ += ActivitySeams::Instance().entry_windows.Register(ACTIVITY_TYPE::KF_SHUIJING,
                                                             [this] { OpenBuyView(); });
  scope_ += Tour::Add(*entrance_view_, [this] { OpenEntranceView(); });
  scope_ += Tour::Add(*buy_view_, [this] { OpenBuyView(); });
  scope_ += Tour::Add(*rank_view_, [this] { rank_view_->SetRankData(data_.GetRankRewardInfo()); });
  // Unlike the three windows above, the panel is added by name and brings its own closing call.
  scope_ += Tour::Add(
      "ShuiJingFollow", [this] { OpeneShuijingFollow(); }, 0, [this] { CloseShuijingFollow(); });
}

// The parameter defaults to 0 for operations that need none, such as buying the buff.
void KuafuShuiJingCtrl::SendCrossShuijingOperate(int type, int param) {
  Send(CSCrossShuijingOperate{.opreate_type = type, .param1 = param});
}

void KuafuShuiJingCtrl::SendCrossShuijingBuyBuff() {
  SendCrossShuijingOperate(CROSS_SHUIJING_OPERATETYPE::CROSS_SHUIJING_OPERATETYPE_BUY_BUFF);
}

void KuafuShuiJingCtrl::SendCrossShuijingJumpLayer() {
  SendCrossShuijingOperate(CROSS_SHUIJING_OPERATETYPE::CROSS_SHUIJING_OPERATETYPE_GOTOLAYER, 1);
}

void KuafuShuiJingCtrl::OpenBuyView() { buy_view_->Open(); }

void KuafuShuiJingCtrl::OpenEntranceView() {
  entrance_view_->Open();
  // The entrance does not flush itself on loading as the buy window does, so the redraw that fills
  // in the prestige is asked for here.
  entrance_view_->Flush();
}

void KuafuShuiJingCtrl::OpeneShuijingFollow() { follow_->Init(); }

void KuafuShuiJingCtrl::CloseShuijingFollow() { follow_->DestroyTaskView(); }

// No change of layer counts as a drop.
void KuafuShuiJingCtrl::OnCrossShuijingChangeLayerNotice(
    const SCCrossShuijingChangeLayerNotice& notice) {
  // Widening to 64 bits before subtracting keeps extreme layer numbers from overflowing. Going
  // from 1 to 2 gives 1, a rise; 2 to 1 gives -1 and 2 to 2 gives 0, both shown as a drop.
  const int64_t rise = int64_t{notice.new_layer} - notice.old_layer;
  UiInstanceMgr::Instance().ShowFloorChangeAction(rise > 0);
}

void KuafuShuiJingCtrl::OnCrossShuijingSelfActivityInfo(
    const SCCrossShuijingSelfActivityInfo& info) {
  // The store comes first because FlushRoleInfo reads its figures from data_, not from the
  // message.
  data_.SetRoleInfo(info);
  follow_->FlushRoleInfo();
}

void KuafuShuiJingCtrl::OnSCCrossShuijingScoreRankList(const SCCrossShuijingScoreRankList& list) {
  // The rank rows find their holders in data_ while they redraw, so the new list must be in place
  // before the flush.
  data_.SetRankList(list.rank_list);
  rank_view_->Flush();
  follow_->FlushRoleInfo();
}

REGISTER_CONTROLLER(KuafuShuiJingCtrl);

}  // namespace corvanth
