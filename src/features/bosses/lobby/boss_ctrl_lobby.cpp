// The boss controller's half that serves the lobby and the windows around it: opening them, the
// ticket panel, the VIP gate and the requests of the layered grounds.

#include "features/bosses/boss_ctrl.h"
#include "features/bosses/lobby/boss_alert.h"
#include "features/bosses/lobby/boss_kill_record_view.h"
#include "features/bosses/lobby/boss_lobby.h"
#include "features/bosses/lobby/boss_view.h"
#include "features/bosses/lobby/boss_view_index.h"
#include "features/bosses/lobby/dabao_enter_consum_view.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/tab_index.h"
#include "framework/language.h"
#include "player/unlock/fun_open.h"
#include "player/vip/vip_data.h"
#include "protocol/boss_cross.h"

namespace corvanth {

void BossCtrl::Open(std::optional<int> tab, std::optional<int> open_boss_id) {
  lobby_->Open(tab, open_boss_id);
}

void BossCtrl::Close() { lobby_->View().Close(); }

void BossCtrl::OpenKillRecordView() {
  BossKillRecordView& view = lobby_->KillRecord();
  view.Open();
  view.Flush();
}

void BossCtrl::SetShengyuBossRecord(bool sacred) {
  BossKillRecordView& view = lobby_->KillRecord();
  view.SetShengyuBossRecord(sacred);
  view.Open();
  view.Flush();
}

// Opens even while the lobby is closed.
void BossCtrl::OnSCSacredBossBossKillRecord(const SCSacredBossBossKillRecord& message) {
  data_.SetSacredBossBossKillRecord(message);
  lobby_->KillRecord().SetSacredKills(data_.GetShengyuBossBossKillRecord());
  SetShengyuBossRecord(true);
}

void BossCtrl::FlushCrossScene() {
  lobby_->View().Flush({BossViewIndex::KFBoss}, kBossKfScene);
  lobby_->KillRecord().Flush();
}

void BossCtrl::SetEnterBossComsunData(int item_id, int count, std::string map_tip,
                                      std::string consum_tip, std::function<void()> ok_func) {
  lobby_->EnterConsum().SetEnterBossComsunData(item_id, count, std::move(map_tip),
                                               std::move(consum_tip), std::move(ok_func));
}

// A VIP enters free from the layer's VIP level and pays gold below it; others are sent to become
// one.
void BossCtrl::OnEnterVipBoss() {
  const BossChoice& choice = data_.GetCurSelectBossID();
  const VipBossEnterRow* row = data_.GetEnterVipCfgbyIndex(choice.layer);
  const int vip = VipData::GetRoleVipLevel();
  const auto enter = [layer = choice.layer, boss_id = choice.boss_id] {
    boss::SendVipBossReq(BossReqType::ENTER, layer, boss_id);
  };
  if (row == nullptr || (vip > 0 && vip >= row->vip_level)) return enter();
  BossAlert& gate = lobby_->VipGate();
  // Named on every opening, so that a gate first met below the layer's VIP level does not show
  // an unnamed cancel button; the cancel only closes the gate either way.
  gate.SetCancelString(Lang("Common", "Cancel"));
  if (vip == 0) {
    gate.SetOkString(Lang("Boss", "BuyVip"));
    gate.SetLableString(Lang("Boss", "BeVipCanEnter"));
    gate.SetOkFunc([](bool, const std::any&) {
      FunOpen::Instance().OpenViewByName(GuideModuleName::Recharge, TabIndex::recharge_vip);
      return true;
    });
  } else {
    gate.SetOkString(Lang("Boss", "Enter"));
    gate.SetLableString(Lang("Boss", "VipNoenough", row->vip_consume_gold));
    gate.SetOkFunc([enter](bool, const std::any&) {
      enter();
      return true;
    });
  }
  gate.Open();
}

int BossCtrl::GetBossViewShowIndex() const { return lobby_->View().GetShowIndex(); }

}  // namespace corvanth
