#include "features/arenas/mess_battle/luan_dou_battle_ctrl.h"

#include "features/arenas/mess_battle/luan_dou_battle_follow.h"
#include "features/arenas/mess_battle/luan_dou_battle_scene_logic.h"
#include "features/arenas/mess_battle/luan_dou_battle_view.h"
#include "features/common/rewards/reward_list_view.h"
#include "features/hud/hud.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "framework/util/common_data_manager.h"
#include "player/role/role_data.h"
#include "player/unlock/fun_open.h"
#include "protocol/role_vo.h"
#include "ui/notices/ui_instance_mgr.h"
#include "ui/windows/tour.h"
#include "world/actors/main_role.h"
#include "world/actors/role.h"
#include "world/logic/scene_logic.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

// Nothing but the battle's scene logic builds the panel, and only the HUD's tip opens the earned
// rewards; the console's routes open them anywhere.
constexpr std::string_view kFollowRoute = "luan_dou_battle_follow";
constexpr std::string_view kRewardRoute = "luan_dou_reward";

std::vector<RewardListRow> EarnedRows(const LuanDouBattleData& data) {
  std::vector<RewardListRow> rows;
  for (const LuanDouEarnedReward& earned : data.GetAllRankReward()) {
    rows.push_back(
        {.items = earned.reward_item,
         .words = Lang("YeZhanWangCheng", "Turn", CommonDataManager::GetDaXie(earned.turn))});
  }
  return rows;
}

}  // namespace

LuanDouBattleCtrl::LuanDouBattleCtrl()
    : follow_(std::make_unique<LuanDouBattleFollow>(data_)),
      view_(std::make_unique<LuanDouBattleView>(data_)),
      reward_view_(std::make_unique<RewardListView>(
          RewardListSpec{.settings = {.name = "LuanDouRewardView",
                                      .title = Lang("LuanDouBattle", "RewardTitle"),
                                      .config_tab = {{"luandou_ui_cfg", "layout_luandou_reward"}},
                                      .texture_path_list = {"res/xui/yizhandaodi.png"},
                                      .is_modal = true,
                                      .is_async_load = false},
                         .list_placeholder = "ph_luandou_reward_list",
                         .rows = [this] { return EarnedRows(data_); }})) {
  RegisterProtocol(&LuanDouBattleCtrl::OnMessBattleRoleInfo);
  RegisterMirror(data_.jifen_rank);
  scope_ += data_.jifen_rank.Connect([this] { follow_->FlushRank(); });
  RegisterMirror(data_.hurt_rank);
  scope_ += data_.hurt_rank.Connect([this] { follow_->FlushRoleInfo(); });
  RegisterProtocol(&LuanDouBattleCtrl::OnMessBattleReward);
  RegisterProtocol(&LuanDouBattleCtrl::OnMessBattleAllRoleScoreInfo);
  RegisterProtocol<CSMessBattleEnterReq>();
  scope_ += SceneLogic::Register<LuanDouBattleSceneLogic>(SceneType::LUANDOU_BATTLE);
  AddRoutes();
}

// The windows go before the model, the reverse of their making: each keeps a reference to the
// model, which a model deleted first would leave dangling.
LuanDouBattleCtrl::~LuanDouBattleCtrl() = default;

void LuanDouBattleCtrl::AddRoutes() {
  FunOpen& routes = FunOpen::Instance();
  scope_ += routes.RegisterRoute(GuideModuleName::LuanDouBattle,
                                 [this](std::optional<int>, const RouteParams&) { OpenView(); });
  scope_ += routes.RegisterRoute(
      kFollowRoute, [this](std::optional<int>, const RouteParams&) { OpenLuanDouBattleFollow(); });
  scope_ += routes.RegisterRoute(
      kRewardRoute, [this](std::optional<int>, const RouteParams&) { OpenRewardView(); });
  scope_ += Tour::Add(*view_, [this] { OpenView(); });
  // The rewards of a battle already played: first and then fourth, with the honour each paid.
  scope_ += Tour::Add(*reward_view_, [this] {
    constexpr int kBase = LuanDouBattleData::kRankBase;
    if (data_.GetAllRankReward().empty())
      data_.SetBattleReward({.item_id_list = {120 * kBase + 1, 60 * kBase + 4}});
    OpenRewardView();
  });
  scope_ += Tour::Add(
      "LuanDouBattleFollow", [this] { OpenLuanDouBattleFollow(); }, 0,
      [this] { CloseLuanDouBattleFollow(); });
}

void LuanDouBattleCtrl::OpenView() { view_->Open(); }

void LuanDouBattleCtrl::SendMessBattleEnterReq() { Send(CSMessBattleEnterReq{}); }

void LuanDouBattleCtrl::OpenLuanDouBattleFollow() { follow_->Init(); }

// The plain rule clears the leave count-down's flag only with the controller, so only the first
// battle of a session would ever offer the count-down. Cleared here, each battle opens its own.
void LuanDouBattleCtrl::CloseLuanDouBattleFollow() {
  follow_->DestroyTaskView();
  reward_tip_.Reset();
  hasSet_ = false;
}

void LuanDouBattleCtrl::OpenRewardView() { reward_view_->Open(); }

bool LuanDouBattleCtrl::GetIsRedByObjId(int) const {
  const int own = RoleData::Vo().obj_id;
  for (const MessBattleRoleScore& entry : role_info_list_) {
    if (entry.obj_id == own) return false;
  }
  return true;
}

void LuanDouBattleCtrl::OnMessBattleRoleInfo(const SCMessBattleRoleInfo& info) {
  data_.SetRoleInfo(info);
  follow_->FlushLuanDouBattleFollowView();
  ShowBossPrompts(info);
  OpenLeaveCountDown(info);
  Scene* scene = Scene::TryInstance();
  if (scene == nullptr) return;
  if (auto* logic = dynamic_cast<LuanDouBattleSceneLogic*>(&scene->GetSceneLogic())) {
    logic->SetLuanDouViewTime(info);
  }
}

void LuanDouBattleCtrl::ShowBossPrompts(const SCMessBattleRoleInfo& info) {
  if (info.boss_hp_per == 0 && is_once_) {
    follow_->OnClickRank();
    is_once_ = false;
    is_first_ = true;
    ShowBossPrompt("img_boss_prompt_2");
    return;
  }
  const bool redistribution_ahead =
      static_cast<double>(info.next_redistribute_time) > TimeCtrl::GetServerTime();
  if (info.boss_hp_per > 0 && redistribution_ahead && is_first_) {
    follow_->OnClickInfo();
    is_once_ = true;
    is_first_ = false;
    ShowBossPrompt("img_boss_prompt_1");
  }
}

void LuanDouBattleCtrl::ShowBossPrompt(std::string_view picture) {
  boss_prompt_ = Hud::ShowPrompt({.picture = picture, .seconds = kPromptSeconds});
}

void LuanDouBattleCtrl::OpenLeaveCountDown(const SCMessBattleRoleInfo& info) {
  if (info.kick_out_time <= 0 || hasSet_) return;
  UiInstanceMgr::Instance().OpenLeaveSceneCountDown(static_cast<double>(info.kick_out_time) -
                                                    TimeCtrl::GetServerTime());
  hasSet_ = true;
}

// A second report before the tap replaces the first; the tip stays one.
void LuanDouBattleCtrl::OnMessBattleReward(const SCMessBattleReward& info) {
  data_.SetBattleReward(info);
  Hud::ShowTip(reward_tip_, {.type = MAINUI_TIP_TYPE::LUANDOUBATTLE_TIP, .on_click = [this] {
                               OpenRewardView();
                               reward_tip_.Reset();
                             }});
}

void LuanDouBattleCtrl::OnMessBattleAllRoleScoreInfo(const SCMessBattleAllRoleScoreInfo& info) {
  role_info_list_ = info.role_info_list;
  for (const MessBattleRoleScore& entry : role_info_list_) SetRoleScore(entry.obj_id, entry.score);
}

// The player's own score goes to its record whether or not the scene has its object yet; a role
// the scene does not hold is skipped.
void LuanDouBattleCtrl::SetRoleScore(int obj_id, int score) {
  if (obj_id == RoleData::Vo().obj_id) {
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::luandou_jifen, score);
    return;
  }
  Scene* scene = Scene::TryInstance();
  if (scene == nullptr) return;
  if (Role* role = scene->GetRoleByObjId(obj_id))
    role->SetRoleVoValue(&RoleVo::luandou_jifen, score);
}

REGISTER_CONTROLLER(LuanDouBattleCtrl);

}  // namespace corvanth
