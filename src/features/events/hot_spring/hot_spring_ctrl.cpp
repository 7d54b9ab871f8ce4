/*
 * Runs the hot spring event on the client: server messages go into data_ and game_feed_, the roles
 * in view are posed from them, and the windows redraw. Pair news marks the roles' state first and
 * sets partners second, whether it comes from a message or from a role walking into view. Hooks
 * into the actor code turn a bather's marks into flags, swap the body look for wading and refuse
 * moves while dazed or paired. Outgoing actions are sent as the home or the cross-server request,
 * by which activity is open.
 */
#include "features/events/hot_spring/hot_spring_ctrl.h"

#include "features/events/activity_hall/activity_hall_ctrl.h"
#include "features/events/hot_spring/game/hot_spring_san_xiao_view.h"
#include "features/events/hot_spring/hot_spring_info.h"
#include "features/events/hot_spring/hot_spring_scene_logic.h"
#include "features/events/hot_spring/hot_spring_skill_view.h"
#include "framework/constants/scene_obj_state.h"
#include "framework/language.h"
#include "framework/login_event_type.h"
#include "framework/resources/res_path.h"
#include "framework/time_ctrl.h"
#include "player/activity/activity_data.h"
#include "player/role/role_data.h"
#include "player/unlock/fun_open.h"
#include "protocol/activity_type.h"
#include "ui/controls/alert.h"
#include "ui/windows/tour.h"
#include "world/actors/actor_services.h"
#include "world/actors/main_role.h"
#include "world/actors/role.h"
#include "world/logic/scene_logic.h"
#include "world/scene/look_seams.h"
#include "world/scene/scene.h"
#include "world/scene/world_events.h"

namespace corvanth {
namespace {

// What the servers mark on a bather's record in the bathing scene, in its special parameter.
constexpr int kInWaterBit = 1;
// The marks are single bits and may be set together, so each is tested with a mask and not by
// comparing the whole number.
constexpr int kSnowDazedBit = 2;
constexpr int kHotWaterDazedBit = 4;

// What the game shows away from the spring.
constexpr int64_t kSampleGameSeconds = 600;
// Nine uncleared cells in which no row, column or diagonal holds one value, so GetEffectList finds
// no line in it.
const SanXiaoGrid kSampleGrid = {1, 2, 3, 4, 5, 1, 2, 3, 4};

// Gates the marks, the wading look, the move veto and the re-posing of pairs; the sample grid is
// fed only when this is false.
bool IsInHotSpringScene() { return Scene::Instance().GetSceneType() == SceneType::HotSpring; }

// T is deduced from the field and from the value, so the two types must agree: the marks are
// compared with 0 first because the flags are not ints. An equal value is dropped, which keeps
// SetRoleVoValue to real changes.
template <typename T>
void SetIfChanged(Role& role, T RoleVo::*field, T value) {
  if (role.GetVo().*field != value) role.SetRoleVoValue(field, value);
}

// The water and the dazes follow the marks.
void ReadBathingMarks(Role& role) {
  // In other scenes the parameter is not read as bathing marks, and the three flags stay as they
  // are.
  if (!IsInHotSpringScene()) return;
  const int marks = role.GetVo().special_param;
  // Marks of 5, for example, set the water flag (5 & 1) and the hot-water daze (5 & 4) and clear
  // the snow daze (5 & 2 is 0); WadingLook then declines because of the daze.
  SetIfChanged(role, &RoleVo::is_in_hot_spring, (marks & kInWaterBit) != 0);
  SetIfChanged(role, &RoleVo::is_in_snow, (marks & kSnowDazedBit) != 0);
  SetIfChanged(role, &RoleVo::is_in_hot_water, (marks & kHotWaterDazedBit) != 0);
}

// A bather in the water wades there, sunk to the waist, whatever it does; the pair poses, the
// dazes and a fall keep the bathing figure's own.
constexpr int kBathingResBase = 500;
constexpr std::string_view kWading = "wade";

// An empty result means no wading look for this role. The action matters only for the Dead test:
// whatever else is asked for, the wading animation is returned. A role whose GetRoleBaseProf() is
// 3 gets figure 500 + 3 = 503.
std::optional<BodyLook> WadingLook(const Role& role, std::string_view action, int res_dir) {
  const RoleVo& vo = role.GetVo();
  if (!IsInHotSpringScene() || !vo.is_in_hot_spring) return std::nullopt;
  if (action == SceneObjState::Dead) return std::nullopt;
  if (vo.is_in_snow || vo.is_in_hot_water || vo.shuangxiu_state == 1) return std::nullopt;
  return BodyLook{
      ResPath::GetRoleAnimPath(kBathingResBase + role.GetRoleBaseProf(), kWading, res_dir)};
}

}  // namespace

// data_ and game_feed_ are declared ahead of the windows, so they are built by the time the
// windows take references to them. RegisterWindows dereferences the window pointers and therefore
// needs these initialisers to have run.
HotSpringCtrl::HotSpringCtrl()
    : fb_info_(std::make_unique<HotSpringInfo>(data_)),
      sanxiao_view_(std::make_unique<HotSpringSanXiaoView>(game_feed_)),
      skill_view_(std::make_unique<HotSpringSkillView>(data_)) {
  RegisterMessages();
  RegisterHooks();
  RegisterWindows();
}

// The panel, the game and then the buttons go, in that order. The model goes last, after the
// buttons rather than before them: the panel and the buttons keep a reference to it, which a
// model deleted first would leave dangling.
HotSpringCtrl::~HotSpringCtrl() {
  // Written out because members left to themselves are destroyed in reverse order of declaration,
  // which would take skill_view_ before fb_info_.
  fb_info_.reset();
  sanxiao_view_.reset();
  skill_view_.reset();
}

// Types registered with a handler are received; those registered with only a type are requests and
// have none. Each cross-server message is handed to the home handler as its home type, so a change
// to a handler affects both forms.
void HotSpringCtrl::RegisterMessages() {
  RegisterProtocol(&HotSpringCtrl::OnHotspringPlayerInfo);
  RegisterProtocol(&HotSpringCtrl::OnHotspringActionBroadcast);
  RegisterProtocol(&HotSpringCtrl::OnHotspringShuangxiuInfo);
  RegisterProtocol<CSHotspringAction>();
  RegisterProtocol(&HotSpringCtrl::OnHotspringMonsterInfo);
  RegisterProtocol<CSHotspringRefreshMonster>();
  // The cross server's twins mean the same.
  RegisterProtocol<KFSCHotspringPlayerInfo>(
      [this](const KFSCHotspringPlayerInfo& info) { OnHotspringPlayerInfo(info); });
  RegisterProtocol<KFSCHotspringActionBroadcast>(
      [this](const KFSCHotspringActionBroadcast& broadcast) {
        OnHotspringActionBroadcast(broadcast);
      });
  RegisterProtocol<KFSCHotspringShuangxiuInfo>(
      [this](const KFSCHotspringShuangxiuInfo& info) { OnHotspringShuangxiuInfo(info); });
  RegisterProtocol<KFCSHotspringAction>();
  RegisterProtocol<KFSCHotspringMonsterInfo>(
      [this](const KFSCHotspringMonsterInfo& info) { OnHotspringMonsterInfo(info); });
  RegisterProtocol<KFCSHotspringRefreshMonster>();
  RegisterProtocol(&HotSpringCtrl::OnHotspringGameRecord);
  RegisterProtocol<KFSCHotspringGameRecord>(
      [this](const KFSCHotspringGameRecord& record) { OnHotspringGameRecord(record); });
}

// The tokens are collected in scope_, since several of these callbacks capture this and must not
// outlive the controller. ReadBathingMarks supplies the flags that WadingLook tests.
void HotSpringCtrl::RegisterHooks() {
  scope_ += SceneLogic::Register<HotSpringSceneLogic>(SceneType::HotSpring);
  scope_ += Bind(SceneEventType::ROLE_ENTERED_VIEW,
                 [this](Role* role) { OnRoleEnter(role->GetObjId()); });
  scope_ += LookSeams::Instance().before_role_marks.Add(ReadBathingMarks);
  scope_ += ActorServices::Instance().move_vetoes.Add([this] { return VetoesMove(); });
  scope_ += ActorServices::Instance().body_look.Add(WadingLook);
  // The activity hall is made after this controller, so its card learns the spring's rewards once
  // the role has arrived.
  scope_ += Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { ShowRewardsInTheHall(); });
}

// Does nothing while there is no hall, and the Active() test keeps a repeated login event from
// adding a second override.
void HotSpringCtrl::ShowRewardsInTheHall() {
  ActIvityHallCtrl* hall = ActIvityHallCtrl::TryInstance();
  if (!hall || hall_rewards_.Active()) return;
  // The reward list is looked up at each call and returned as a copy, so it follows the role's
  // level at that moment. An empty answer leaves other activity types alone.
  hall_rewards_ = hall->MinPanel().reward_overrides.Add(
      [this](int type) -> std::optional<std::vector<ItemDataWrapper>> {
        if (type != ACTIVITY_TYPE::KF_HOTSPRING) return std::nullopt;
        return data_.GetHotSpringRewardCfg();
      });
}

// Routes and tour entries go through the Open methods rather than the windows themselves, so the
// elimination game gets its sample grid on either way in.
void HotSpringCtrl::RegisterWindows() {
  // Only the bathing scene opens the panels; the console's routes open them anywhere.
  scope_ += FunOpen::Instance().RegisterRoute(
      "hot_spring_info", [this](std::optional<int>, const RouteParams&) { FbInfoOpen(); });
  scope_ += FunOpen::Instance().RegisterRoute(
      "hot_spring_skill", [this](std::optional<int>, const RouteParams&) { SkillViewOpen(); });
  scope_ += Tour::Add(*fb_info_, [this] { FbInfoOpen(); });
  scope_ += Tour::Add(*skill_view_, [this] { SkillViewOpen(); });
  // Nothing in the game opens the elimination game: the console's route and the tour do.
  scope_ += FunOpen::Instance().RegisterRoute(
      "HotSpringSanXiaoView",
      [this](std::optional<int>, const RouteParams&) { SanXiaoViewOpen(); });
  scope_ += Tour::Add(*sanxiao_view_, [this] { SanXiaoViewOpen(); });
}

void HotSpringCtrl::FbInfoOpen() { fb_info_->Open(); }
void HotSpringCtrl::FbInfoClose() { fb_info_->Close(); }
void HotSpringCtrl::SkillViewOpen() { skill_view_->Open(); }
void HotSpringCtrl::SkillViewClose() { skill_view_->Close(); }

// The feed is filled before the window opens, so that a grid and a running game are there from the
// start.
void HotSpringCtrl::SanXiaoViewOpen() {
  FeedSampleWhenUnfed();
  sanxiao_view_->Open();
}

void HotSpringCtrl::FeedSampleWhenUnfed() {
  // Grids already in the feed are kept, and in the bathing scene only the server supplies them.
  if (IsInHotSpringScene() || !game_feed_.GetHotspringMonsterList().empty()) return;
  const auto now = TimeCtrl::GetServerSeconds();
  // The end is a point in server time and not a duration: at second 1000 the sample game ends at
  // 1600.
  game_feed_.SetRecord({.total_score = 0,
                        .got_score = 0,
                        .play_times = 1,
                        .cur_game_end_time = now + kSampleGameSeconds});
  game_feed_.SetHotspringMonsterInfo(kSampleGrid);
}

// The counters are stored before the flushes because the windows read them back from the model.
void HotSpringCtrl::OnHotspringPlayerInfo(const SCHotspringPlayerInfo& info) {
  data_.SetHotspringPlayerInfo(info);
  fb_info_->Flush();
  skill_view_->Flush();
}

// Either object may be missing or not a role, and the other is still updated. The attack state
// tells the two sides apart: 1 for the actor, 0 for the target. Both records are written before
// either appearance is updated, so an update never sees half of the exchange.
void HotSpringCtrl::OnHotspringActionBroadcast(const SCHotspringActionBroadcast& broadcast) {
  const Scene& scene = Scene::Instance();
  SceneObj* actor = scene.GetObjectByObjId(broadcast.actor_id);
  SceneObj* target = scene.GetObjectByObjId(broadcast.target_id);
  Role* actor_role = actor && actor->IsRole() ? static_cast<Role*>(actor) : nullptr;
  Role* target_role = target && target->IsRole() ? static_cast<Role*>(target) : nullptr;
  if (actor_role) {
    RoleVo& vo = actor_role->GetVo();
    vo.shuangxiu_attack_state = 1;
    vo.shuangxiu_action_type = broadcast.action_type;
    vo.shuangxiu_attack_target_id = broadcast.target_id;
  }
  if (target_role) {
    RoleVo& vo = target_role->GetVo();
    vo.shuangxiu_attack_state = 0;
    vo.shuangxiu_action_type = broadcast.action_type;
  }
  if (actor_role) actor_role->UpdateSpecialAppearance();
  if (target_role) target_role->UpdateSpecialAppearance();
}

// The model goes first: it sets shuangxiu_state on the roles, which must be in place when
// SetShuangXiuInfo refreshes their animations and when the panel shows the pair bonus.
void HotSpringCtrl::OnHotspringShuangxiuInfo(const SCHotspringShuangxiuInfo& info) {
  data_.SetHotspringShuangxiuInfo(info);
  SetShuangXiuInfo(info.is_cancel_shuangxiu, info.shuangxiu_list);
  fb_info_->Flush();
}

// The window replays the queued grids while it is open; closed, they wait for it.
void HotSpringCtrl::OnHotspringMonsterInfo(const SCHotspringMonsterInfo& info) {
  game_feed_.SetHotspringMonsterInfo(info.monster_list);
}

void HotSpringCtrl::OnHotspringGameRecord(const SCHotspringGameRecord& record) {
  game_feed_.SetRecord({.total_score = record.total_score,
                        .got_score = record.got_score,
                        .play_times = record.play_times,
                        .cur_game_end_time = record.cur_game_end_time});
  // The record is kept in the feed either way; only an open window is redrawn.
  if (sanxiao_view_->IsOpen()) sanxiao_view_->Flush();
}

// Partners are set crosswise: for the pair (7, 9), role 7 gets partner 9 and role 9 gets partner
// 7. A role out of view is null and skipped, while the other is still set. Any is_cancel but 0
// ends the pairs.
void HotSpringCtrl::SetShuangXiuInfo(int is_cancel, const std::vector<HotspringPair>& list) {
  for (const HotspringPair& pair : list) {
    const auto [first, second] = HotSpringData::RolesOf(pair);
    if (is_cancel == 0) {
      if (first) {
        first->SetShuangxiuPartner(pair.role_obj_id2);
        first->RefreshAnimation();
      }
      if (second) {
        second->SetShuangxiuPartner(pair.role_obj_id1);
        second->RefreshAnimation();
      }
      continue;
    }
    for (Role* role : {first, second}) {
      if (!role) continue;
      role->RefreshAnimation();
      role->SetShuangxiuPartner(-1);
      // SetShuangXiuState resets only the second role's identity on a cancel, so the first's is
      // reset here.
      role->GetVo().shuangxiu_identity = -1;
    }
  }
}

// With a known pair (7, 9), the entry of 7 alone finds no role 9 and returns; the entry of 9 then
// poses both. The search stops at the first pair naming the role.
void HotSpringCtrl::OnRoleEnter(int obj_id) {
  if (!IsInHotSpringScene()) return;
  const Scene& scene = Scene::Instance();
  for (const auto& [key, pair] : data_.GetShuangXiuAllList()) {
    if (pair.role_obj_id1 != obj_id && pair.role_obj_id2 != obj_id) continue;
    // The pose waits for the second of the two to come into view.
    if (!scene.GetRoleByObjId(pair.role_obj_id1) || !scene.GetRoleByObjId(pair.role_obj_id2))
      return;
    const std::vector<HotspringPair> only{pair};
    // Marks the roles directly instead of through SetHotspringShuangxiuInfo, which would also add
    // the pair to the list a second time, during this very loop.
    HotSpringData::SetShuangXiuState(0, only);
    SetShuangXiuInfo(0, only);
    return;
  }
}

// The home form is asked about first, so it gets the action if both are open.
void HotSpringCtrl::SendHotspringAction(int target_id, int action_type) {
  const ActivityData& activities = ActivityData::Instance();
  if (activities.GetActivityIsOpen(ACTIVITY_TYPE::HOTSPRING)) {
    Send(CSHotspringAction{.target_id = target_id, .action_type = action_type});
  } else if (activities.GetActivityIsOpen(ACTIVITY_TYPE::KF_HOTSPRING)) {
    Send(KFCSHotspringAction{{.target_id = target_id, .action_type = action_type}});
  }
}

// Static, so that game_feed_ can be given it as a plain function pointer.
void HotSpringCtrl::SendGameReq(int is_start, int monster_index) {
  Send(CSHotspringRefreshMonster{.is_start_game_req = is_start, .monster_index = monster_index});
}

void HotSpringCtrl::SendKillMonsterReq(int index) { sanxiao_view_->SendKillMonsterReq(index); }

// A daze refuses the move without a word and is tested before the pair, so a dazed bather is not
// asked about parting.
bool HotSpringCtrl::VetoesMove() {
  if (!IsInHotSpringScene() || !Scene::Instance().HasMainRole()) return false;
  const RoleVo& vo = RoleData::Vo();
  if (vo.is_in_snow || vo.is_in_hot_water) return true;
  if (vo.shuangxiu_state != 1) return false;
  if (!cancel_prompt_) {
    cancel_prompt_ = std::make_unique<Alert>(
        AlertOptions{.text = Lang("HotSpring", "CancelShuangXiuAlert"), .on_ok = [] {
                       // The partner is read when OK is pressed, which lets one prompt, made once,
                       // serve later pairs too.
                       SendHotspringAction(RoleData::Vo().shuangxiu_partner_obj,
                                           HOTSPRING_ACTION_TYPE_DISMISS_SHUANGXIU);
                     }});
  }
  // Further tries to move while the question stands are refused without opening it again.
  if (!cancel_prompt_->IsOpen()) cancel_prompt_->Open();
  return true;
}

REGISTER_CONTROLLER(HotSpringCtrl);

}  // namespace corvanth
