#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "base/token.h"
#include "features/bosses/boss_api.h"
#include "features/bosses/boss_data.h"
#include "features/bosses/pages/boss_home_pages.h"
#include "features/bosses/panels/boss_home_panels.h"
#include "framework/base_controller.h"

namespace corvanth {

enum class SceneType;
class BossCrossPages;

class BossFollowPanel;
class BossLobby;
class BossPanels;
class BossSidePages;
class FatigueCountTimeView;
class ShengYinBoss;

// The bosses: sends every boss request, stores the replies in the model, asks for the lists when
// the world is ready and when a boss ground or a day changes, and, inside the boss grounds, puts
// the scene's bosses in place of the task list, marks them on the map, walks to the chosen one and
// stands a tombstone where a dead one will come back.
class BossCtrl : public BaseController, public Singleton<BossCtrl> {
 public:
  static constexpr const char* kSecondCopyLog = "[BossCtrl]:Attempt to create singleton twice!";

  // The scenes from which a boss home is entered; the lists are asked again on entering them.
  static constexpr int kFirstBossHomeScene = 300;
  static constexpr int kLastBossHomeScene = 309;

  BossCtrl();
  ~BossCtrl() override;

  BossData& Data() { return data_; }

  // ---- The lobby and the windows around it.
  BossLobby& Lobby() { return *lobby_; }
  // The tab the lobby shows; -1 while it is closed.
  int GetBossViewShowIndex() const;
  // At a tab of BossViewIndex, or at the tab of the kind of that boss, on its layer.
  void Open(std::optional<int> tab = {}, std::optional<int> open_boss_id = {});
  void Close();
  void OpenKillRecordView();
  // The kill record in its sacred mode, or back in the normal one, opened.
  void SetShengyuBossRecord(bool sacred);
  // Fills the ticket panel of a ground's entry and opens it; `ok_func` enters.
  void SetEnterBossComsunData(int item_id, int count, std::string map_tip, std::string consum_tip,
                              std::function<void()> ok_func);
  // The gate before the VIP ground of the boss chosen in the lobby.
  void OnEnterVipBoss();

  // ---- Requests (the rest are in boss_api.h).
  void SendConcern(const BossListRow& entry, bool following);

  // ---- Inside boss grounds.
  void EnterSceneCallback();
  void OutSceneCallback();
  void CreateBossTaskList();
  void ShowBossPosOnMapView();
  void MoveToBoss(int boss_id);
  void CreateBossStone(int boss_id);
  void UpdataBossStone(int boss_id);
  bool IsFollowListShown() const { return follow_part_.Active(); }
  // The entries the follow list was given, as it shows them.
  const std::vector<BossListRow>& GetFollowList() const { return follow_list_; }

  // The call-boss popup, for the item in use; the router opens it for CallBoss.
  void OpenCallBossView() { home_panels_.OpenCallBossView(); }
  BossHomePanels& HomePanels() { return home_panels_; }
  BossSidePages& SidePages() { return *side_pages_; }
  // With the flag, the follow list shows the ground's elite monsters; without it, the bosses that
  // it was first given. Nothing happens while no follow list shows, or with no such list.
  void SetEliteMonsterList(bool flag);

  // ---- The sacred grounds: the boss's hurt shares in place of the task list.
  void CreateBossAscription();
  void OutShengyuSceneCallback();
  void ShengyuAscriptionUpdate();
  bool IsAscriptionShown() const { return ascription_part_.Active(); }
  // Walks to the boss of that layer, where its sheet stands it.
  void MoveToSacredBoss(int layer);

  // ---- The ShengYin grounds.
  ShengYinBoss& ShengYin() { return *shengyin_; }
  // The ticket dialog in its energy mode: OK buys energy and closes it.
  void GetXuShiCallback();
  // Inside a ground: the panel of energy and spawn points, built and torn down with the scene.
  void OpenSyFbTask();
  // Walks to the boss chosen in the lobby, on the ground of its layer.
  void EnterMoveSYBoss();
  void CloseSYBattleFollow();
  void FlushShenYuView();

  // ---- The panels of the grounds, and of a death there.
  void OpenAngryView();
  void CloseAngryView();
  void ChangeAngryViewPosX(bool flag);
  void OpenBossEliteView();
  void CloseBossEliteView();
  // Says why the player was put out of that ground. While it shows, it is left as it is.
  void OpenDriveView(SceneType scene_type);
  void OpenBeKilledView();
  void OpenFatigueCountView();
  void CloseFatigueCountView();
  FatigueCountTimeView& GetFatigueCountView();
  BossPanels& Panels() { return *panels_; }

  // ---- Windows.
  // The seal attributes that count against the ShengYin bosses.
  void OpenSYAttInfo();

  // Whether a role shows the title of a called boss's owner, by object id.
  bool HasCallBossTitle(int obj_id) const;

  // ---- Handlers.
  void OnWorldBossInfo(const SCWorldBossInfo& message);
  void OnWorldBossOnDie(const SCWorldBossOnDie& message);
  void OnWorldBossReliveTire(const SCWorldBossReliveTire& message);
  void OnSCBossOwnerChangeInfo(const SCBossOwnerChangeInfo& message);

 private:
  void RegisterAllProtocals();
  void RegisterLayeredProtocols();
  void RegisterSeams();
  void MainuiOpenCreate();
  void OnSceneChangeComplete();
  void SelectFollowEntry(const BossListRow& entry);
  // The bosses of the ground the role stands in, as the follow list shows them.
  std::vector<BossListRow> SceneBossEntries() const;
  // What may stand as a tombstone on entering: as the follow list, but in the ancient grounds the
  // chosen layer's whole list, its box, elite monster and hidden boss too.
  std::vector<BossListRow> StoneEntries() const;
  // A boss of the current ground's kind; nothing for one of another kind.
  const BossListRow* FindSceneEntry(int boss_id) const;
  void FlushAngryView();
  void WalkTo(const BossListRow& entry);
  // To a monster of that configuration id, or to a gather when there is none.
  void WalkToTarget(int x, int y, std::optional<int> monster_id);
  void RegisterSacredProtocols();
  // Keeps a sacred boss's kills and opens the kill record on them.
  void OnSCSacredBossBossKillRecord(const SCSacredBossBossKillRecord& message);
  // A cross-server layer's counts changed: the small parts of its tab and the kill record redraw.
  void FlushCrossScene();
  void RegisterShengYinProtocols();
  void ApplyCallBossTitle(int obj_id, bool shown);
  void AppendMarkers(int scene_id, std::vector<struct MapMarker>& markers) const;

  BossData data_;
  std::unique_ptr<BossLobby> lobby_;
  std::unique_ptr<BossSidePages> side_pages_;
  BossHomePanels home_panels_{data_};
  BossHomePages home_pages_{data_};
  std::unique_ptr<BossCrossPages> cross_pages_;
  std::unique_ptr<BossPanels> panels_;
  std::unique_ptr<ShengYinBoss> shengyin_;
  Token follow_part_;
  Token ascription_part_;
  std::vector<BossListRow> follow_list_;
  // One retry per role, replaced by the newest message and ended at a scene change.
  std::map<int, Token> title_retries_;
  std::map<int, bool> call_boss_titles_;
};

}  // namespace corvanth
