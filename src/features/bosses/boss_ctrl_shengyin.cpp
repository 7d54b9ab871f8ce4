#include "features/bosses/boss_ctrl.h"

#include <optional>

#include "features/bosses/lobby/boss_lobby.h"
#include "features/bosses/lobby/boss_view_index.h"
#include "features/bosses/shengyin/shengyin_boss.h"
#include "features/hud/hud_api.h"
#include "features/hud/mainui_data.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "player/day_counter/day_counter_ctrl.h"
#include "player/role/role_data.h"
#include "player/vip/vip_data.h"
#include "protocol/day_counter.h"
#include "protocol/game_enum.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/notices/ui_instance_mgr.h"
#include "ui/windows/view_manager.h"
#include "world/actors/main_role.h"
#include "world/actors/role.h"
#include "world/logic/auto_battle.h"
#include "world/logic/base_scene_logic.h"
#include "world/logic/cross_server_logics.h"
#include "world/logic/instance_logics.h"
#include "world/logic/scene_logic.h"
#include "world/scene/hud_link.h"
#include "world/scene/scene.h"
#include "world/scene/target_selection.h"
#include "world/scene/world_events.h"

namespace corvanth {
namespace {

// Automatic battle looks for a free totem this near.
constexpr int kTotemSearchTiles = 50;
// Automatic battle never waits before walking towards a monster out of view here.
constexpr double kWalkAtOnce = 3;
// Only monsters this near that the server told of are walked to.
constexpr double kMonsterSearchTiles = 20;

// A cross ShengYin ground: the panel of energy and spawn points stands in for the task list, the
// role fights in guild mode and gets its own mode back on leaving, and its battle goes for free
// totems before monsters.
class KfShenYunSceneLogic : public CrossServerSceneLogic {
 public:
  // The gathers of the two treasure totems, the silver one first: when both are free the gold one
  // is the last chosen and so the one walked to.
  static constexpr int TREASURECRYTAL[] = {200, 199};

  void Enter(SceneType old_type, SceneType new_type) override {
    CrossServerSceneLogic::Enter(old_type, new_type);
    BossCtrl& ctrl = BossCtrl::Instance();
    ctrl.OpenSyFbTask();
    ViewManager::Instance().CloseAllView();
    boss::SendSYXuShiBossReq(GameEnum::SHENGYINFB_TYPE_GET_REFRESH_TIME);
    mode_before_ = RoleData::Vo().attack_mode;
    HudLink::Instance().set_attack_mode(GameEnum::ATTACK_MODE_GUILD, false);
    ctrl.EnterMoveSYBoss();
  }
  // Leaving is a dungeon's leave. A role that leaves with its energy spent was put out, and is
  // told so. The plain rule reads energy not yet told as 0 here too, and would tell a role that
  // left before the ground's first word that it had been put out; only a told 0 counts.
  void Out(SceneType old_type, SceneType new_type) override {
    CrossServerSceneLogic::Out(old_type, new_type);
    CommonFbLogic::LeaveDungeon(new_type);
    if (mode_before_) HudLink::Instance().set_attack_mode(*mode_before_, false);
    UiInstanceMgr::Instance().CloseRewardAction();
    BossCtrl& ctrl = BossCtrl::Instance();
    ctrl.CloseSYBattleFollow();
    if (ctrl.Data().GetSHenYinJinLiIfTold() == 0) ctrl.OpenDriveView(SceneType::KFSHENYUN_FB);
  }

  bool GuaiJiMonsterUpdate(double now, double elapsed) override {
    Battle().SetNextWalkTime(now - kWalkAtOnce);
    if (RolePickUpFallItem()) return true;
    const bool found = IsGatherOrNone(MainuiData::GetTargetObj()) && TargetFreeTotem();
    SceneObj* target = MainuiData::GetTargetObj();
    if (!found || !target || target->GetType() != SceneObjType::GatherObj) {
      return CrossServerSceneLogic::GuaiJiMonsterUpdate(now, elapsed);
    }
    return true;
  }

  std::optional<TilePos> GetGuiJiMonsterPos() const override {
    return CrossServerRules::NearestMonsterRecord(kMonsterSearchTiles);
  }

  // Whoever holds a totem carries its mark before the name.
  NameBoardText GetRoleNameBoardText(const RoleVo& role) const override {
    NameBoardText text = CrossServerSceneLogic::GetRoleNameBoardText(role);
    if (BossCtrl::Instance().Data().GetTuTengRoleObj(role.obj_id)) {
      text.insert(text.begin(), {.color = COLOR3B::ORANGE, .text = Lang("Boss", "TotemHolder")});
    }
    return text;
  }

 private:
  static bool IsGatherOrNone(const SceneObj* target) {
    return !target || target->GetType() == SceneObjType::GatherObj;
  }

  // A totem the model does not know counts as held.
  static bool IsFreeTotem(const SceneObj& gather) {
    const ShengYinTotem totem = BossCtrl::Instance().Data().GetTuTengObj(gather.GetObjId());
    return totem.totem_objid == gather.GetObjId() && totem.owner_id == 0;
  }

  bool TargetFreeTotem() {
    bool found = false;
    for (const int gather_id : TREASURECRYTAL) {
      SceneObj* gather = SelectMinDisGather(gather_id, kTotemSearchTiles);
      if (!gather || !IsFreeTotem(*gather)) continue;
      hud::SetTargetObj(gather);
      MoveToObj(*gather, true);
      found = true;
    }
    return found;
  }

  std::optional<int> mode_before_;  // The role's own attack mode, from entering until leaving.
};

bool InShengYinGround() { return Scene::Instance().GetSceneType() == SceneType::KFSHENYUN_FB; }

}  // namespace

void BossCtrl::RegisterShengYinProtocols() {
  shengyin_ = std::make_unique<ShengYinBoss>(data_);
  scope_ += SceneLogic::Register<KfShenYunSceneLogic>(SceneType::KFSHENYUN_FB);
  scope_ += DayCounterCtrl::WatchCounter(DAYCOUNT_ID_SHENYING_FB_ENTER_TIMES, [this](int count) {
    data_.SetShenYinFbDayCount(count);
    lobby_->Flush(BossViewIndex::SYBOSS);
  });
  RegisterProtocol<CSCrossShengYinFbReq>();
  RegisterProtocol<SCCrossShengYinFbTime>([this](const SCCrossShengYinFbTime& message) {
    data_.OnSyFBTimeFush(message);
    shengyin_->FlushPageInfo();
    if (InShengYinGround()) FlushShenYuView();
  });
  RegisterProtocol<SCCrossShengYinFbRoleInfo>([this](const SCCrossShengYinFbRoleInfo& message) {
    data_.GetShenYinMapInfo(message);
    if (InShengYinGround()) FlushShenYuView();
  });
  // The totem column waits for the next energy or time word, or a tap on its tab. Whoever holds
  // a totem shows it above their head, and a gathering under way stops.
  RegisterProtocol<SCCrossShengYinFbTotemInfo>([this](const SCCrossShengYinFbTotemInfo& message) {
    data_.ShenYunTuTengObj(message);
    Scene& scene = Scene::Instance();
    if (scene.HasMainRole()) scene.GetMainRole().UpdateNameBoard();
    for (Role& role : scene.GetRoleList()) role.UpdateNameBoard();
    Fire(ObjectEventType::STOP_GATHER);
  });
}

// Buying energy takes tickets as entering does; the dialog closes once the purchase is asked.
// Once the day's entries reach the allowance, or while either is unknown, it is refused.
void BossCtrl::GetXuShiCallback() {
  if (!data_.MaxGetintoNum(VipData::GetRoleVipLevel())) {
    return SysMsgCtrl::ErrorRemind(Lang("Boss", "MaxGointo"));
  }
  const ShengYinTicketRow* next = data_.GetTicketNeed();
  const int need = next != nullptr ? next->need_ticket : 0;
  shengyin_->SetSYBossComsunData(ShengYinBoss::kBuyEnergyMode, data_.GetShenYunTicketID(), need,
                                 Lang("Boss", "XuShiSYBoss"), Lang("Boss", "XuShiBossConsum"),
                                 [this] {
                                   boss::SendSYXuShiBossReq(GameEnum::SHENGYINFB_TYPE_BUY_JINGLI);
                                   shengyin_->CloseTicket();
                                 });
}

void BossCtrl::OpenSyFbTask() { shengyin_->OpenScenePanel(); }

void BossCtrl::EnterMoveSYBoss() {
  const BossChoice& chosen = data_.GetCurSelectBossID();
  for (const ShengYinBossEntry& entry : data_.GetShenYunBylayer(chosen.layer)) {
    if (entry.boss_id != chosen.boss_id) continue;
    Scene::Instance().GetSceneLogic().MoveToPos({entry.x_pos, entry.y_pos}, 0, true);
  }
}

void BossCtrl::CloseSYBattleFollow() { shengyin_->CloseScenePanel(); }

void BossCtrl::FlushShenYuView() { shengyin_->FlushScenePanel(); }

}  // namespace corvanth
