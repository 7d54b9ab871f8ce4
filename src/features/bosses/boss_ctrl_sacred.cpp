/*
 * Takes in the sacred grounds' messages, storing what the lobby's sacred tab shows before that tab
 * is redrawn, and walks the role to a layer's boss. The hurt-share panel lives through
 * `ascription_part_`, from CreateBossAscription until OutShengyuSceneCallback resets it.
 */
#include "features/bosses/boss_ctrl.h"
#include "features/bosses/lobby/boss_lobby.h"
#include "features/bosses/lobby/boss_view_index.h"
#include "features/bosses/panels/boss_panels.h"

namespace corvanth {
void BossCtrl::RegisterSacredProtocols() {
  RegisterProtocol<CSSacredBossReq>();
  RegisterProtocol<SCSacredBossPlayerInfo>([this](const SCSacredBossPlayerInfo& message) {
    // Stored before the flush, so that a redraw reading the model finds the new values.
    data_.SetSacredBossPlayerInfo(message);
    lobby_->Flush({BossViewIndex::ShengYuBoss});
  });
  RegisterProtocol<SCSacredBossSceneInfo>([this](const SCSacredBossSceneInfo& message) {
    data_.SetSacredBossSceneInfo(message);
    lobby_->Flush({BossViewIndex::ShengYuBoss});
  });
  RegisterProtocol<SCSacredBossBossKillRecord>(
      [this](const SCSacredBossBossKillRecord& message) { OnSCSacredBossBossKillRecord(message); });
  RegisterProtocol<SCSacredBossForenotice>([this](const SCSacredBossForenotice& message) {
    lobby_->Forenotice(BossSceneKind::kSacred, message.layer, message.boss_id);
  });
  // The panel redraws itself each second.
  RegisterMirror(data_.sacred_hurt);
}

void BossCtrl::CreateBossAscription() {
  ShowBossPosOnMapView();
  ascription_part_ = panels_->CreateAscriptionView();
}

void BossCtrl::OutShengyuSceneCallback() { ascription_part_.Reset(); }

void BossCtrl::ShengyuAscriptionUpdate() { panels_->UpdateAscription(); }

// An unknown layer, or a row that yields no position, leaves the role where it is.
void BossCtrl::MoveToSacredBoss(int layer) {
  const SacredBossLayerRow* row = data_.GetSacredBossCfgList(layer);
  if (!row) return;
  if (const auto pos = BossData::GetSacredBossPos(*row)) {
    WalkToTarget(pos->first, pos->second, row->boss_id);
  }
}

}  // namespace corvanth
