#pragma once

#include <functional>
#include <string>

namespace corvanth {

enum class SceneType;
struct BossListRow;

// The operations of the home-server boss requests. One number means different things on
// different messages: each message reads its own names.
namespace BossReqType {
inline constexpr int ENTER = 0;
inline constexpr int ALLINFO = 1;
inline constexpr int SINGLELAYERINFO = 2;
inline constexpr int CONCERN = 2;
inline constexpr int DROP_HISTORY = 3;
inline constexpr int OTHER_CONCERN = 3;
}  // namespace BossReqType

// What the bosses show other features and their own windows: the boss requests, and the lobby's
// panels and walks that a page or a panel asks for. Requests go out whatever runs; the rest does
// nothing while the bosses do not run.
namespace boss {

// ---- Requests. A parameter not given is sent as 0.
void SendWorldBossReq(int type, int p1 = 0, int p2 = 0, int p3 = 0);
void SendDongKuBossReq(int type, int p1 = 0, int p2 = 0, int p3 = 0);
void SendVipBossReq(int type, int p1 = 0, int p2 = 0, int p3 = 0);
void SendCrossBossReq(int type, int p1 = 0, int p2 = 0);
void SendShangGuBossReq(int type, int p1 = 0, int p2 = 0, int p3 = 0);
// Every VIP layer's bosses, layer by layer.
void SendVipAllReq();
void SendSacredBossReq(int type, int p1 = 0, int p2 = 0);
void SendSYXuShiBossReq(int opera_type = 0);
// The feixian floors' requests, a PERSONAL_BOSS_OPERA_TYPE with the floor. The server takes
// none of them, and so nothing is sent.
inline void SendCSPersonalBossEnterReq(int /*opera_type*/, int /*floor*/ = 0) {}
// The field grounds' boss counts stay with the server: the field map asks nothing, and its
// grounds open no article (the article popup opens from the console and the tour only).
inline void OpenArtice(int /*scene_id*/) {}
inline void SendReqMonsterGeneraterList(int /*scene_id*/, int /*list_type*/) {}
// Follows a boss, or stops, and marks it so in the model once the request is out.
void SendConcern(const BossListRow& entry, bool following);

// ---- The lobby's windows.
// The tab the lobby shows; -1 while it is closed or the bosses do not run.
int GetBossViewShowIndex();
void OpenKillRecordView();
// Fills the ticket panel of a ground's entry and opens it; `ok_func` enters.
void SetEnterBossComsunData(int item_id, int count, std::string map_tip, std::string consum_tip,
                            std::function<void()> ok_func);
// The gate before the VIP ground of the boss chosen in the lobby.
void OnEnterVipBoss();
// The ShengYin ticket dialog in its energy mode: OK buys energy and closes it.
void GetXuShiCallback();
// The seal attributes that count against the ShengYin bosses.
void OpenSYAttInfo();

// ---- Inside the grounds.
void MoveToBoss(int boss_id);
// Walks to the sacred boss of that layer, where its sheet stands it.
void MoveToSacredBoss(int layer);
// With the flag, the follow list shows the ground's elite monsters; without it, its bosses.
void SetEliteMonsterList(bool flag);
// Says why the player was put out of that ground. While it shows, it is left as it is.
void OpenDriveView(SceneType scene_type);
void OpenFatigueCountView();
void CloseFatigueCountView();

}  // namespace boss
}  // namespace corvanth
