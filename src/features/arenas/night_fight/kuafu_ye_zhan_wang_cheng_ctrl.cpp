/*
 * Connects the night fight's messages with its windows, panel, HUD tip and name boards. A handler
 * stores its message in data_ first and then refreshes what depends on it, since the panel and the
 * scene's logic read from there. The two reward windows are the same kind of list and differ in
 * their layout and in the function that makes their rows. The constructor registers the messages,
 * the scene's logic and the routes.
 */
#include "features/arenas/night_fight/kuafu_ye_zhan_wang_cheng_ctrl.h"

#include "features/arenas/night_fight/kf_ye_zhan_wang_cheng_scene_logic.h"
#include "features/arenas/night_fight/kuafu_ye_zhan_wang_cheng_follow.h"
#include "features/arenas/night_fight/kuafu_ye_zhan_wang_cheng_view.h"
#include "features/common/rewards/reward_list_view.h"
#include "features/hud/hud.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "framework/util/common_data_manager.h"
#include "player/unlock/fun_open.h"
#include "protocol/role_vo.h"
#include "ui/windows/tour.h"
#include "world/actors/main_role.h"
#include "world/actors/role.h"
#include "world/logic/scene_logic.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

// Nothing but the fight's scene logic builds the panel, and only the HUD's tip opens the earned
// rewards; the console's routes open them anywhere.
constexpr std::string_view kFollowRoute = "kuafu_ye_zhan_wang_cheng_follow";
constexpr std::string_view kGiftRoute = "ye_zhan_wang_cheng_gift";
constexpr std::string_view kRewardRoute = "ye_zhan_wang_cheng_reward";

ViewSettings RewardListSettings(std::string name, std::string layout) {
  return {.name = std::move(name),
          .config_tab = {{"kuafu_yezhanwangcheng_ui_cfg", std::move(layout)}},
          .texture_path_list = {"res/xui/yezhanwangcheng.png"},
          .is_modal = true,
          .is_async_load = false};
}

// The badge counts list rows from 1 and skips the first picture: the first band wears badge 2.
std::vector<RewardListRow> BandRows(const KuafuYeZhanWangChengData& data) {
  std::vector<RewardListRow> rows;
  for (const NightFightRewardRow& band : data.GetRankReward()) {
    // The size is taken before this band is added, so the first band gets 0 + 2 = 2 and the second
    // 1 + 2 = 3.
    const int64_t badge = static_cast<int64_t>(rows.size()) + 2;
    // The table counts places from 0 and the words from 1, so a band from 3 to 9 reads 4 to 10.
    // Widening before the addition keeps the largest int from overflowing.
    rows.push_back({.items = band.reward_item,
                    .words = Lang("YeZhanWangCheng", "Frequency", int64_t{band.min_rank} + 1,
                                  int64_t{band.max_rank} + 1),
                    .badge = ResPath::GetYeZhanWangCheng("icon_rank_" + std::to_string(badge))});
  }
  return rows;
}

// Makes one row per earned band, not per turn: a turn whose place lies in two bands gives two rows
// with the same words, and a turn without a band gives none.
std::vector<RewardListRow> EarnedRows(const KuafuYeZhanWangChengData& data) {
  std::vector<RewardListRow> rows;
  for (const NightFightEarnedReward& earned : data.GetAllRankReward()) {
    rows.push_back(
        {.items = earned.row.reward_item,
         .words = Lang("YeZhanWangCheng", "Turn", CommonDataManager::GetDaXie(earned.turn))});
  }
  return rows;
}

}  // namespace

// The windows refer to data_ and their callbacks capture this. data_ is declared before them in
// the class, so it exists when they are built and is destroyed after them.
KuafuYeZhanWangChengCtrl::KuafuYeZhanWangChengCtrl()
    : view_(std::make_unique<KuafuYeZhanWangChengView>(data_)),
      follow_(std::make_unique<KuafuYeZhanWangChengFollow>(data_)),
      gift_view_(std::make_unique<RewardListView>(RewardListSpec{
          .settings = RewardListSettings("YeZhanWangChengGiftView", "layout_see_reward"),
          .list_placeholder = "ph_item_list",
          .close_button = "btn_yzwc_gift_close",
          .rows = [this] { return BandRows(data_); }})),
      reward_view_(std::make_unique<RewardListView>(RewardListSpec{
          .settings = RewardListSettings("YeZhanWangChengRewardView", "layout_all_reward"),
          .list_placeholder = "ph_item_list",
          .close_button = "btn_yzwc_reward_close",
          .rows = [this] { return EarnedRows(data_); },
          .on_close = [this] { reward_tip_.Reset(); }})) {
  RegisterProtocol(&KuafuYeZhanWangChengCtrl::OnSCNightFightRoleInfo);
  RegisterMirror(data_.rank_info);
  // The ranking has no handler here: its mirror takes the message, and this connection redraws the
  // panel on its signal.
  scope_ += data_.rank_info.Connect([this] { follow_->FlushKuafuYeZhanWangChengFollowView(); });
  RegisterProtocol(&KuafuYeZhanWangChengCtrl::OnSCNightFightRedSideListInfo);
  RegisterProtocol(&KuafuYeZhanWangChengCtrl::OnSCNightFightAllRoleScoreInfo);
  RegisterProtocol(&KuafuYeZhanWangChengCtrl::OnSCNightFightReward);
  RegisterProtocol<CSNightFightEnterReq>();
  scope_ += SceneLogic::Register<KfYeZhanWangChengSceneLogic>(SceneType::YEZHANWANGCHENGFUBEN);
  AddRoutes();
}

// Defined here because the header only declares the window classes, and deleting them through
// unique_ptr needs their full types.
KuafuYeZhanWangChengCtrl::~KuafuYeZhanWangChengCtrl() = default;

// The routes ignore the index and parameters they are given and call the same open methods as the
// rest of the code. The tour entries do likewise, so a window opens the same way from everywhere.
void KuafuYeZhanWangChengCtrl::AddRoutes() {
  FunOpen& routes = FunOpen::Instance();
  scope_ += routes.RegisterRoute(GuideModuleName::KuafuYeZhanWangCheng,
                                 [this](std::optional<int>, const RouteParams&) { OpenView(); });
  scope_ += routes.RegisterRoute(kFollowRoute, [this](std::optional<int>, const RouteParams&) {
    OpenKuafuYeZhanWangChengFollow();
  });
  scope_ += routes.RegisterRoute(
      kGiftRoute, [this](std::optional<int>, const RouteParams&) { OpenSeeGiftView(); });
  scope_ += routes.RegisterRoute(
      kRewardRoute, [this](std::optional<int>, const RouteParams&) { OpenRewardView(); });
  scope_ += Tour::Add(*view_, [this] { OpenView(); });
  scope_ += Tour::Add(*gift_view_, [this] { OpenSeeGiftView(); });
  // The rewards of a fight already played: second in its first turn, thirteenth in its second.
  scope_ += Tour::Add(*reward_view_, [this] {
    // The sample goes in only when no earned band would show, so rewards on display are not
    // replaced. A place's position in the list gives its turn, so 1 belongs to turn 1 and 12 to
    // turn 2.
    if (data_.GetAllRankReward().empty()) data_.SetNightFightReward({.reward_list = {1, 12}});
    OpenRewardView();
  });
  scope_ += Tour::Add(
      "KuafuYeZhanWangChengFollow", [this] { OpenKuafuYeZhanWangChengFollow(); }, 0,
      [this] { CloseKuafuYeZhanWangChengFollow(); });
}

void KuafuYeZhanWangChengCtrl::OpenView() { view_->Open(); }

void KuafuYeZhanWangChengCtrl::SendNightFightEnterReq() { Send(CSNightFightEnterReq{}); }

// Init also flushes a newly built panel, so it shows what was stored before it existed.
void KuafuYeZhanWangChengCtrl::OpenKuafuYeZhanWangChengFollow() { follow_->Init(); }

void KuafuYeZhanWangChengCtrl::CloseKuafuYeZhanWangChengFollow() {
  follow_->DestroyTaskView();
  reward_tip_.Reset();
}

void KuafuYeZhanWangChengCtrl::OpenSeeGiftView() { gift_view_->Open(); }

void KuafuYeZhanWangChengCtrl::OpenRewardView() { reward_view_->Open(); }

void KuafuYeZhanWangChengCtrl::OnSCNightFightRoleInfo(const SCNightFightRoleInfo& message) {
  data_.SetNightFightRoleInfo(message.info);
  // Does nothing while the panel is not built, so role info may come before the scene is entered;
  // it is stored all the same.
  follow_->FlushKuafuYeZhanWangChengFollowView();
}

void KuafuYeZhanWangChengCtrl::OnSCNightFightRedSideListInfo(
    const SCNightFightRedSideListInfo& message) {
  data_.SetNightFightRedSideListInfo(message);
  // The list decides the colour of every name, so boards already drawn must be drawn again.
  UpdateAllNameBoards();
}

void KuafuYeZhanWangChengCtrl::OnSCNightFightAllRoleScoreInfo(
    const SCNightFightAllRoleScoreInfo& message) {
  data_.SetNightFightAllRoleScoreInfo(message);
  UpdateAllNameBoards();
}

// The tip stays until the earned rewards are closed or the panel goes; an empty list shows it too.
void KuafuYeZhanWangChengCtrl::OnSCNightFightReward(const SCNightFightReward& message) {
  data_.SetNightFightReward(message);
  // The tip is tied to reward_tip_, the same token that closing the reward window or the panel
  // resets.
  Hud::ShowTip(reward_tip_, {.type = MAINUI_TIP_TYPE::YEZHANWANGCHENG_TIP,
                             .on_click = [this] { OpenRewardView(); }});
}

// The scene's logic looks a role's side up by the object id of its record, so each record takes
// its role's current id first.
void KuafuYeZhanWangChengCtrl::UpdateAllNameBoards() {
  Scene* scene = Scene::TryInstance();
  // The side list can come while there is no scene; the data is already stored, and there are no
  // boards to redraw.
  if (scene == nullptr) return;
  // GetMainRole gives a reference, so its presence is asked first.
  if (scene->HasMainRole()) {
    MainRole& main_role = scene->GetMainRole();
    main_role.SetRoleVoValue(&RoleVo::obj_id, main_role.GetObjId());
    main_role.UpdateNameBoard();
  }
  for (Role& role : scene->GetRoleList()) {
    role.SetRoleVoValue(&RoleVo::obj_id, role.GetObjId());
    role.UpdateNameBoard();
  }
}

REGISTER_CONTROLLER(KuafuYeZhanWangChengCtrl);

}  // namespace corvanth
