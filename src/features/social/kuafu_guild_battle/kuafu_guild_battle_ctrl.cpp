/*
 * Ties the cross-server guild battle together: server messages are stored in data_, then the views
 * that show them are flushed and the remind or the pillar names are brought up to date. The same
 * controller gives the HUD its icon, the scene type its logic, the pillars their guild names and
 * the tour its sample screens. KfGuildBattleSceneLogic opens and closes the two in-scene panels
 * through it. Storing comes first in the message handlers, because the views and the pillar names
 * read data_.
 */
#include "features/social/kuafu_guild_battle/kuafu_guild_battle_ctrl.h"

#include "features/hud/hud.h"
#include "features/hud/mainui_icon_name.h"
#include "features/social/kuafu_guild_battle/kf_guild_battle_scene_logic.h"
#include "features/social/kuafu_guild_battle/kuafu_guild_battle_scene_panle.h"
#include "features/social/kuafu_guild_battle/kuafu_guild_battle_view.h"
#include "features/social/kuafu_guild_battle/kuafu_task_follow_view.h"
#include "framework/constants/guide_module_name.h"
#include "framework/game_net.h"
#include "framework/scene_events.h"
#include "framework/time_ctrl.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/role/role_data.h"
#include "player/unlock/fun_open.h"
#include "ui/windows/tour.h"
#include "world/actors/actor_services.h"
#include "world/actors/monster.h"
#include "world/logic/scene_logic.h"
#include "world/scene/hud_link.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

using namespace CROSS_GUILDBATTLE_OPERATE;

constexpr std::string_view kScenePanleRoute = "kuafu_guild_battle_scene";
constexpr std::string_view kFollowRoute = "kuafu_guild_battle_follow";
constexpr int kIconOrder = 60;

// What the tour and the console show outside the battle: the player's guild holds the Holy City,
// which stands in the middle of the top row, and the Water City, and has fetched the Holy City's
// reward; the battle is under way in the Holy City, where the guild holds the dragon pillar.
void DeliverSamples() {
  const RoleVo& self = RoleData::Vo();
  // A player without a guild still sees one as their own: the name and the id fall back
  // separately, each when it is not set.
  const std::string own = self.guild_name.empty() ? "Azure Lotus" : self.guild_name;
  const int own_id = self.guild_id > 0 ? self.guild_id : 1;
  GameNet& net = GameNet::Instance();
  // Delivered through the net layer like real messages, so the handlers below store them and the
  // samples replace whatever battle data was there. index names the city and sort its place: city
  // 1 has sort 2, the middle of the top row.
  net.Deliver(SCCrossGuildBattleInfo{.guild_reward_flag = 1U << 0,
                                     .kf_battle_list = {{.index = 1,
                                                         .sort = 2,
                                                         .guild_id = own_id,
                                                         .guild_name = own,
                                                         .server_id = self.server_id,
                                                         .plat_type = self.plat_type},
                                                        {.index = 2,
                                                         .sort = 1,
                                                         .guild_id = 902,
                                                         .guild_name = "Iron Wolves",
                                                         .server_id = 17,
                                                         .plat_type = self.plat_type},
                                                        {.index = 3, .sort = 3},
                                                        {.index = 4,
                                                         .sort = 4,
                                                         .guild_id = own_id,
                                                         .guild_name = own,
                                                         .server_id = self.server_id,
                                                         .plat_type = self.plat_type},
                                                        {.index = 5,
                                                         .sort = 5,
                                                         .guild_id = 905,
                                                         .guild_name = "Ember Court",
                                                         .server_id = 23,
                                                         .plat_type = self.plat_type},
                                                        {.index = 6, .sort = 6}}});
  // The pillars stand at 182000 of 240000, about 76 percent, at 25 percent and at full. The third
  // has no guild name and so shows an unheld one. rank_list_count agrees with the four rows given.
  net.Deliver(SCCrossGuildBattleSceneInfo{
      .flag_list = {{.monster_id = 1201,
                     .guild_name = own,
                     .plat_type = self.plat_type,
                     .server_id = self.server_id,
                     .cur_hp = 182000,
                     .max_hp = 240000},
                    {.monster_id = 1202,
                     .guild_name = "Iron Wolves",
                     .plat_type = self.plat_type,
                     .server_id = 17,
                     .cur_hp = 30000,
                     .max_hp = 120000},
                    {.monster_id = 1203, .cur_hp = 120000, .max_hp = 120000}},
      .guild_join_num_list = {5, 3, 2, 4, 1, 2},
      .rank_list_count = 4,
      .rank_list = {{.guild_name = own, .score = 2140, .own_num = 1},
                    {.guild_name = "Iron Wolves", .score = 1720, .own_num = 1},
                    {.guild_name = "Ember Court", .score = 960, .own_num = 0},
                    {.guild_name = "Silver Tide", .score = 410, .own_num = 0}}});
  net.Deliver(SCCrossGuildBattleNotifyInfo{.param_1 = 260});
}

}  // namespace

KuafuGuildBattleCtrl::KuafuGuildBattleCtrl()
    : view_(std::make_unique<KuafuGuildBattleView>(data_)),
      scene_panle_(std::make_unique<KuafuGuildBattleScenePanle>(data_)),
      follow_view_(std::make_unique<KuafuTaskFollowView>(data_)) {
  RegisterProtocol(&KuafuGuildBattleCtrl::OnCrossGuildBattleInfo);
  RegisterProtocol(&KuafuGuildBattleCtrl::OnCrossGuildBattleNotifyInfo);
  RegisterProtocol(&KuafuGuildBattleCtrl::OnCrossGuildBattleSceneInfo);
  // Registered without a handler, as this message is only sent.
  RegisterProtocol<CSCrossGuildBattleOperate>();
  // The info and notify handlers ask for this check again through DoRemind.
  scope_ += Remind::Instance().RegisterOneRemind(RemindId::ku_guild_battle,
                                                 [this] { return CheckKfGuildRemind(); });
  // Every time the world is ready, at home and after every hop.
  scope_ += Bind(MainUIEventType::MAINUI_OPEN_COMLETE,
                 [] { SendCrossGuildBattleOperateReq(CROSS_GUILDBATTLE_OPERATE_REQ_INFO); });
  scope_ += SceneLogic::Register<KfGuildBattleSceneLogic>(SceneType::KfGuildBattle);
  scope_ += ActorServices::Instance().monster_guild.Add(
      [this](int monster_id) -> std::optional<std::string> {
        std::optional<KfPillarHolder> holder = data_.GetOwnGuildName(monster_id);
        // A pillar that nobody holds can still have an entry with an empty name, which is reported
        // as no guild.
        if (!holder || holder->guild_name.empty()) return std::nullopt;
        return holder->guild_name;
      });
  scope_ += FunOpen::Instance().RegisterRoute(
      GuideModuleName::KuafuGuildBattle,
      [this](std::optional<int> tab, const RouteParams&) { Open(tab); });
  scope_ +=
      Hud::AddIcon({.name = MainuiIconName::KuafuGuildBattle,
                    .area = HudIconArea::kActivity,
                    .order = kIconOrder,
                    .route = GuideModuleName::KuafuGuildBattle,
                    .remind_ids = {RemindId::ku_guild_battle},
                    .shown_if = [] {
                      // Both must hold: the server has reached the opening day, and the player is
                      // in a common scene, so the icon is gone inside a city.
                      return IconIsOpen() && Scene::Instance().GetSceneType() == SceneType::Common;
                    }});
  RegisterTour();
}

// Defined where the view types are complete, as destroying the unique_ptr members requires.
KuafuGuildBattleCtrl::~KuafuGuildBattleCtrl() = default;

void KuafuGuildBattleCtrl::RegisterTour() {
  const auto open_scene_panle = [this] {
    DeliverSamples();
    OpenScenePanle();
  };
  // Shown outside a city, the view would lie under the HUD's task list: that steps aside until
  // the view closes.
  const auto open_follow = [this] {
    DeliverSamples();
    HudLink::Instance().show_task_follow(false);
    // Connected before the view opens, so that no close is missed and the task list comes back.
    task_follow_back_ = follow_view_->Closed().Connect([this] {
      HudLink::Instance().show_task_follow(true);
      // Works once: dropping the connection keeps a later close, in a real battle, from touching
      // the task list.
      task_follow_back_ = {};
    });
    OpenRankPanle();
  };
  scope_ += Tour::Add(*view_, [this] {
    DeliverSamples();
    Open();
  });
  scope_ += Tour::Add(*scene_panle_, open_scene_panle);
  scope_ += Tour::Add(*follow_view_, open_follow);
  // The same lambdas serve the tour and the routes, so a panel opened either way has samples to
  // show.
  scope_ += FunOpen::Instance().RegisterRoute(
      kScenePanleRoute,
      [open_scene_panle](std::optional<int>, const RouteParams&) { open_scene_panle(); });
  scope_ += FunOpen::Instance().RegisterRoute(
      kFollowRoute, [open_follow](std::optional<int>, const RouteParams&) { open_follow(); });
}

// Without a tab the view opens at index 0.
void KuafuGuildBattleCtrl::Open(std::optional<int> tab) { view_->Open(tab.value_or(0)); }

void KuafuGuildBattleCtrl::OpenScenePanle() {
  // An open panel is left as it is, so a repeated call on entering a scene does not open it twice.
  if (!scene_panle_->IsOpen()) scene_panle_->Open();
}

void KuafuGuildBattleCtrl::CloseScenePanle() {
  if (scene_panle_->IsOpen()) scene_panle_->Close(CloseReason::kSystem);
}

void KuafuGuildBattleCtrl::OpenRankPanle() {
  if (!follow_view_->IsOpen()) follow_view_->Open();
}

void KuafuGuildBattleCtrl::CloseRankPanle() {
  if (follow_view_->IsOpen()) follow_view_->Close(CloseReason::kSystem);
}

void KuafuGuildBattleCtrl::SendCrossGuildBattleOperateReq(int req_type, int param1, int param2) {
  Send(CSCrossGuildBattleOperate{.req_type = req_type, .param1 = param1, .param2 = param2});
}

// The day equal to kIconFromDay already counts. This judges only the day; the icon's scene is
// tested in shown_if.
bool KuafuGuildBattleCtrl::IconIsOpen() { return TimeCtrl::GetCurOpenServerDay() >= kIconFromDay; }

void KuafuGuildBattleCtrl::OnCrossGuildBattleInfo(const SCCrossGuildBattleInfo& message) {
  data_.SetGuildBattleInfo(message);
  view_->Flush();
  Remind::Instance().DoRemind(RemindId::ku_guild_battle);
}

void KuafuGuildBattleCtrl::OnCrossGuildBattleNotifyInfo(
    const SCCrossGuildBattleNotifyInfo& message) {
  data_.SetNotifyInfo(message);
  // A notify changes the follow view and the remind; the main view is not flushed for it.
  follow_view_->Flush();
  Remind::Instance().DoRemind(RemindId::ku_guild_battle);
}

void KuafuGuildBattleCtrl::OnCrossGuildBattleSceneInfo(const SCCrossGuildBattleSceneInfo& message) {
  data_.SetRankInfo(message);
  follow_view_->Flush();
  scene_panle_->Flush();
  // Comes after SetRankInfo: the names ask data_ through the monster_guild provider registered
  // above, and would otherwise still give the former holder.
  RenamePillars();
}

// The holder's name in front of a pillar follows every change of holder.
void KuafuGuildBattleCtrl::RenamePillars() const {
  const std::optional<SCCrossGuildBattleSceneInfo>& info = data_.GetRankInfo();
  Scene* scene = Scene::TryInstance();
  // There is nothing to rename before the first scene info, or while no scene exists.
  if (!info || scene == nullptr) return;
  // Entries past the number of flags a scene can have are ignored; a shorter list is taken whole,
  // so the loop stays inside it.
  const size_t pillars = std::min<size_t>(info->flag_list.size(),
                                          CROSS_GUILDBATTLE::CROSS_GUILDBATTLE_MAX_FLAG_IN_SCENE);
  for (size_t i = 0; i < pillars; ++i) {
    // The list may name pillars that are not in the scene just now; those are skipped.
    if (Monster* monster = scene->GetMonstObjByMonstID(info->flag_list[i].monster_id)) {
      monster->UpdateName();
    }
  }
}

REGISTER_CONTROLLER(KuafuGuildBattleCtrl);

}  // namespace corvanth
