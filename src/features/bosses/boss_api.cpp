/*
 * Lets other features send boss requests and reach the boss controller without including it. The
 * plain requests build a message and hand it straight to the network, so they need no controller;
 * the other calls go through the controller and are dropped when there is none. Nothing is kept
 * here between calls, and the lobby's tab index is the one result handed back.
 */
#include "features/bosses/boss_api.h"

#include <utility>

#include "features/bosses/boss_ctrl.h"
#include "framework/game_net.h"
#include "protocol/boss.h"
#include "protocol/boss_cross.h"
#include "protocol/boss_sacred.h"
#include "protocol/boss_shengyin.h"

namespace corvanth::boss {
namespace {

// Runs `act` on the bosses when they run.
template <typename Act>
void WithBosses(Act&& act) {
  // The action runs at once, before this returns, which is why the callers below may capture their
  // arguments by reference.
  if (BossCtrl* bosses = BossCtrl::TryInstance()) std::forward<Act>(act)(*bosses);
}

}  // namespace

// ---- Requests -----------------------------------------------------------------------------------

void SendWorldBossReq(int type, int p1, int p2, int p3) {
  GameNet::Send(CSWorldBossReq{.opera_type = type, .param1 = p1, .param2 = p2, .param3 = p3});
}

void SendDongKuBossReq(int type, int p1, int p2, int p3) {
  GameNet::Send(CSDongKuBossEnterReq{.opera_type = type, .param1 = p1, .param2 = p2, .param3 = p3});
}

void SendVipBossReq(int type, int p1, int p2, int p3) {
  GameNet::Send(CSVipBossEnterReq{.opera_type = type, .param1 = p1, .param2 = p2, .param3 = p3});
}

void SendCrossBossReq(int type, int p1, int p2) {
  GameNet::Send(CSCrossBossReq{.opera_type = type, .param1 = p1, .param2 = p2});
}

void SendShangGuBossReq(int type, int p1, int p2, int p3) {
  GameNet::Send(
      CSShangGuBossEnterReq{.opera_type = type, .param1 = p1, .param2 = p2, .param3 = p3});
}

void SendVipAllReq() {
  // Layers count from 1, and each gets a message of its own with the layer as p1; p2 and p3 go out
  // as 0.
  for (int layer = 1; layer <= BossData::kVipLayers; ++layer) {
    SendVipBossReq(BossReqType::SINGLELAYERINFO, layer);
  }
}

void SendSacredBossReq(int type, int p1, int p2) {
  GameNet::Send(CSSacredBossReq{.type = type, .param1 = p1, .param2 = p2});
}

void SendSYXuShiBossReq(int opera_type) {
  GameNet::Send(CSCrossShengYinFbReq{.opera_type = opera_type});
}

// Unlike the requests above, this needs the controller, which picks the message by the entry's
// boss type and marks the data afterwards. Without a controller nothing is sent.
void SendConcern(const BossListRow& entry, bool following) {
  WithBosses([&](BossCtrl& c) { c.SendConcern(entry, following); });
}

// ---- The lobby's windows ------------------------------------------------------------------------

int GetBossViewShowIndex() {
  const BossCtrl* bosses = BossCtrl::TryInstance();
  return bosses != nullptr ? bosses->GetBossViewShowIndex() : -1;
}

void OpenKillRecordView() {
  WithBosses([](BossCtrl& c) { c.OpenKillRecordView(); });
}

void SetEnterBossComsunData(int item_id, int count, std::string map_tip, std::string consum_tip,
                            std::function<void()> ok_func) {
  // The strings and the callback are moved on only inside the lambda. When it does not run, they
  // end with this call and ok_func is never invoked from here.
  WithBosses([&](BossCtrl& c) {
    c.SetEnterBossComsunData(item_id, count, std::move(map_tip), std::move(consum_tip),
                             std::move(ok_func));
  });
}

void OnEnterVipBoss() {
  WithBosses([](BossCtrl& c) { c.OnEnterVipBoss(); });
}

void GetXuShiCallback() {
  WithBosses([](BossCtrl& c) { c.GetXuShiCallback(); });
}

void OpenSYAttInfo() {
  WithBosses([](BossCtrl& c) { c.OpenSYAttInfo(); });
}

// ---- Inside the grounds -------------------------------------------------------------------------

void MoveToBoss(int boss_id) {
  WithBosses([&](BossCtrl& c) { c.MoveToBoss(boss_id); });
}

void MoveToSacredBoss(int layer) {
  WithBosses([&](BossCtrl& c) { c.MoveToSacredBoss(layer); });
}

void SetEliteMonsterList(bool flag) {
  WithBosses([&](BossCtrl& c) { c.SetEliteMonsterList(flag); });
}

void OpenDriveView(SceneType scene_type) {
  WithBosses([&](BossCtrl& c) { c.OpenDriveView(scene_type); });
}

void OpenFatigueCountView() {
  WithBosses([](BossCtrl& c) { c.OpenFatigueCountView(); });
}

void CloseFatigueCountView() {
  WithBosses([](BossCtrl& c) { c.CloseFatigueCountView(); });
}

}  // namespace corvanth::boss
