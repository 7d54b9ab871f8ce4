#include "features/bosses/boss_ctrl.h"
#include "features/bosses/lobby/boss_lobby.h"
#include "features/bosses/lobby/boss_view_index.h"
#include "features/bosses/shengyin/shengyin_boss.h"
#include "framework/language.h"
#include "player/day_counter/day_counter_ctrl.h"
#include "player/vip/vip_data.h"
#include "protocol/day_counter.h"
#include "protocol/game_enum.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "world/actors/main_role.h"
#include "world/actors/role.h"
#include "world/logic/base_scene_logic.h"
#include "world/logic/instance_logics.h"
#include "world/logic/scene_logic.h"
#include "world/scene/scene.h"
#include "world/scene/world_events.h"

namespace corvanth {
namespace {

// Energy is bought one purchase at a time; its tickets are those of the day's next entry.
constexpr int kEnergyPurchase = 1;

// A cross ShengYin ground: the panel of energy and spawn points stands in for the task list.
class ShengYinSceneLogic : public CrossServerSceneLogic {
 public:
  void Enter(SceneType old_type, SceneType new_type) override {
    CrossServerSceneLogic::Enter(old_type, new_type);
    BossCtrl& ctrl = BossCtrl::Instance();
    ctrl.OpenSyFbTask();
    ctrl.EnterMoveSYBoss();
  }
  // A role that leaves with its energy spent was put out, and is told so.
  void Out(SceneType old_type, SceneType new_type) override {
    CrossServerSceneLogic::Out(old_type, new_type);
    BossCtrl& ctrl = BossCtrl::Instance();
    ctrl.CloseSYBattleFollow();
    if (ctrl.Data().GetSHenYinJinLiIfTold() == 0) ctrl.OpenDriveView(SceneType::KFSHENYUN_FB);
  }
};

bool InShengYinGround() { return Scene::Instance().GetSceneType() == SceneType::KFSHENYUN_FB; }

}  // namespace

void BossCtrl::RegisterShengYinProtocols() {
  shengyin_ = std::make_unique<ShengYinBoss>(data_);
  scope_ += SceneLogic::Register<ShengYinSceneLogic>(SceneType::KFSHENYUN_FB);
  scope_ += DayCounterCtrl::WatchCounter(DAYCOUNT_ID_SHENYING_FB_ENTER_TIMES, [this](int count) {
    data_.SetShenYinFbDayCount(count);
    lobby_->Flush(BossViewIndex::SYBOSS);
  });
  RegisterProtocol<CSCrossShengYinFbReq>();
  RegisterProtocol<SCCrossShengYinFbTime>([this](const SCCrossShengYinFbTime& message) {
    data_.SetSYFbTime(message);
    shengyin_->FlushPageInfo();
    if (InShengYinGround()) FlushShenYuView();
  });
  RegisterProtocol<SCCrossShengYinFbRoleInfo>([this](const SCCrossShengYinFbRoleInfo& message) {
    data_.SetSHenYinJinLi(message.jingli);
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

void BossCtrl::SendSYXuShiBossReq(int type, int param) {
  Send(CSCrossShengYinFbReq{.type = type, .param = param});
}

void BossCtrl::SetSYBossComsunData(int mode, int item_id, int need, std::string text,
                                   std::string cost_text, std::function<void()> ok_func) {
  shengyin_->SetSYBossComsunData(mode, item_id, need, std::move(text), std::move(cost_text),
                                 std::move(ok_func));
}

// Buying energy takes tickets as entering does; the dialog closes once the purchase is asked.
// Once the day's entries reach the allowance, or while either is unknown, it is refused.
void BossCtrl::GetXuShiCallback() {
  if (!data_.MaxGetintoNum(VipData::GetRoleVipLevel())) {
    return SysMsgCtrl::ErrorRemind(Lang("Boss", "MaxGointo"));
  }
  const ShengYinTicketRow* next = data_.GetTicketNeed();
  const int need = next != nullptr ? next->need_ticket : 0;
  SetSYBossComsunData(ShengYinBoss::kBuyEnergyMode, data_.GetShenYunTicketID(), need,
                      Lang("Boss", "XuShiSYBoss"), Lang("Boss", "XuShiBossConsum"), [this] {
                        SendSYXuShiBossReq(GameEnum::SHENGYINFB_TYPE_BUY_JINGLI, kEnergyPurchase);
                        shengyin_->CloseTicket();
                      });
}

void BossCtrl::OpenSyFbTask() {
  shengyin_->OpenScenePanel();
  SendSYXuShiBossReq(GameEnum::SHENGYINFB_TYPE_GET_REFRESH_TIME);
}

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
