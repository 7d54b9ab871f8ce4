#include "features/hud/revive/fuhuo_ctrl.h"

#include <vector>

#include "base/maths.h"
#include "features/hud/revive/fuhuo_equip_fb_view.h"
#include "features/hud/revive/fuhuo_view.h"
#include "framework/login_event_type.h"
#include "player/role/role_data.h"
#include "ui/windows/tour.h"
#include "world/fight/fight_events.h"
#include "world/logic/logic_seams.h"
#include "world/scene/scene.h"
#include "world/scene/world_events.h"

namespace corvanth {
namespace {

using enum SceneType;

constexpr SceneType kWithoutButtons[] = {GongChengZhan, FarmHunting};
constexpr SceneType kWithRingOnly[] = {Kf_shuijing, KfGuildBattle, Kf_PVP, PERSON_BOSS,
                                       HIGH_TEAM_EQUIP_FB};
// Duels, which a death decides.
constexpr SceneType kWithoutPanel[] = {Field1v1, Kf_OneVOne, Kf_OneVsN, ZHUANZHI_FB};
// The scene types by which the boss panels are found when a revival is told: the boss map's,
// the fatigue count-down's and the timed grounds'.
constexpr SceneType kBorrowedPanelsInTurn[] = {WorldBoss, SHENGYU_BOSS, VIP_BOSS};
// These show their own result on a death, so the panel is only for a role that arrives dead.
constexpr SceneType kEndedByDeath[] = {Fb_Welkin, DEMONS_FB};

std::optional<double> CountDownOf(SceneType type) {
  switch (type) {
    case JIUSHEDAO_FB:
      return 3;
    case VIP_BOSS:
    case DABAO_BOSS:
    case TEAM_EQUIP_FB:
    case HIGH_TEAM_EQUIP_FB:
    case INFINITEHELL_FB:
    case ZHUSHENTA_FB:
      return 5;
    case Kf_PVP:
    case GongChengZhan:
    case FarmHunting:
    case ChaosWar:
    case ZhuXie:
      return 10;
    case ShuiJing:
    case FunnyFarm:
    case Kf_shuijing:
      return 15;
    case Kf_Honorhalls:
      return 20;
    case KfGuildBattle:
      return 30;
    case WorldBoss:
    case KF_BOSS:
      return 60;
    default:
      return {};
  }
}

SceneType CurrentType() { return Scene::Instance().GetSceneType(); }

}  // namespace

FuhuoCtrl::FuhuoCtrl()
    : view_(std::make_unique<FuhuoView>()),
      nobtn_view_(std::make_unique<FuhuoNoBtnView>()),
      equp_fb_view_(std::make_unique<FuhuoEquipFbView>()) {
  for (const SceneType type : kWithoutButtons) scope_ += RegisterPanel(type, *nobtn_view_);
  for (const SceneType type : kWithRingOnly) scope_ += RegisterPanel(type, *equp_fb_view_);
  // The funny farm's revive point is at home: the role goes back to its own server first.
  scope_ += before_going_home.Add([] {
    const Scene* scene = Scene::TryInstance();
    if (scene && scene->GetSceneType() == SceneType::FunnyFarm)
      LogicSeams::Instance().connect_back();
  });
  scope_ += RoleData::Instance().NotifyAttrChange(&RoleVo::hp, Bound(&FuhuoCtrl::OnHpChange));
  scope_ += Bind(LoginEventType::RECV_MAIN_ROLE_INFO, &FuhuoCtrl::OnLoadingComplete);
  scope_ += Bind(FightEventType::KILLER_CHANGE, [this](const KillerText& killer) {
    SetKillerName(killer.name);
    SetKillerLevel(killer.level);
  });
  scope_ += Bind(SceneEventType::GUAJI_ENDED_BY_DEATH, &FuhuoCtrl::SetOldGuaJiType);
  for (ReviveWindow* panel : {view_.get(), nobtn_view_.get(), equp_fb_view_.get()}) {
    AddTourStop(*panel);
  }
}

FuhuoCtrl::~FuhuoCtrl() = default;

void FuhuoCtrl::AddTourStop(ReviveWindow& panel) {
  scope_ += Tour::Add(panel, [&panel] {
    panel.Open();
    panel.Flush(kEveryTab, kReviveCountDown, {});
  });
}

Token FuhuoCtrl::RegisterPanel(SceneType type, ReviveWindow& panel, Origin origin) {
  return panels_.Register(type, &panel, origin);
}

ReviveWindow& FuhuoCtrl::GetFuhuoView() const {
  ReviveWindow** panel = panels_.Find(CurrentType());
  return panel ? **panel : *view_;
}

void FuhuoCtrl::Open() {
  if (Contains(kWithoutPanel, CurrentType())) return;
  ReviveWindow& panel = GetFuhuoView();
  panel.Open();
  panel.Flush(kEveryTab, kReviveCountDown, {.time = CountDownOf(CurrentType())});
}

int64_t FuhuoCtrl::GetFuhuoGold() const {
  if (!realive_cost_all_gold_) {
    for (const GlobalConfigTable::Row& row : config_->other) {
      if (row.field_name == "realive_cost_all_gold") realive_cost_all_gold_ = row.field_value;
    }
  }
  return realive_cost_all_gold_.value_or(0);
}

// The fatigue count-down names nobody, and a word to it would redraw it from the weariness's end
// time in place of the count-down it is showing.
void FuhuoCtrl::SetKillerName(std::string name) const {
  if (CurrentType() == SceneType::SHENGYU_BOSS) return;
  GetFuhuoView().SetKillerName(std::move(name));
}

void FuhuoCtrl::SetKillerLevel(const std::string& level) const {
  GetFuhuoView().SetKillerLevel(level);
}

// A revival is counted from any value at or below 0, not only from exactly 0: a blow larger than
// what is left takes the hit points below 0, and a revival from there must still close the panel
// and give back the automatic battle, or the revived role stays behind an open revive panel.
void FuhuoCtrl::OnHpChange(const RoleChange& change) {
  const bool was_alive = change.old_value > 0;
  if (was_alive == (change.new_value > 0)) return;
  if (!was_alive) {
    OnMainRoleRealive();
  } else if (!Contains(kEndedByDeath, CurrentType())) {
    Open();
  }
}

void FuhuoCtrl::OnLoadingComplete() {
  if (RoleData::Vo().hp <= 0) Open();
}

// Only the first open panel of this order hears the revival, whatever the scene now is: the
// no-button panel, the revive panel, then the boss map's, the fatigue count-down's and the timed
// grounds', each found by a scene type that it serves.
void FuhuoCtrl::OnMainRoleRealive() {
  std::vector<ReviveWindow*> listeners{nobtn_view_.get(), view_.get()};
  for (const SceneType type : kBorrowedPanelsInTurn) {
    if (ReviveWindow** panel = panels_.Find(type)) listeners.push_back(*panel);
  }
  for (ReviveWindow* panel : listeners) {
    if (!panel->IsOpen()) continue;
    panel->FuhuoCallback();
    break;
  }
  // The equipment dungeon's ring is meant to close only at the end of its count-down, which asks
  // to be sent home. It closes at the revival instead: left counting, it would send a living role
  // back to the revive point.
  if (equp_fb_view_->IsOpen()) equp_fb_view_->Close();
  Scene::Instance().GetSceneLogic().SetGuaiJi(old_guaiji_type_);
}

REGISTER_CONTROLLER(FuhuoCtrl);

}  // namespace corvanth
