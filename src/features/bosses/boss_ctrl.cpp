/*
 * Takes the server's boss messages into one data object, redraws the lobby tabs and panels that
 * show them, and looks after what stands in the boss grounds: the follow list, tombstones, map
 * markers and owner titles. The constructor builds the windows on that shared data, then registers
 * messages, answers to other features' questions, and event bindings. A message is stored before
 * its tab is flushed, because the pages draw from the data object. Entering a ground fills the
 * follow panel, walks to the chosen boss and sets stones; leaving takes the panel down. Lookups of
 * a ground's bosses choose their list by the current scene's type.
 */
#include "features/bosses/boss_ctrl.h"

#include <algorithm>

#include "base/format.h"
#include "base/timers.h"
#include "features/bosses/boss_follow.h"
#include "features/bosses/boss_scene_logics.h"
#include "features/bosses/lobby/boss_cross_pages.h"
#include "features/bosses/lobby/boss_lobby.h"
#include "features/bosses/lobby/boss_view_index.h"
#include "features/bosses/pages/boss_side_pages.h"
#include "features/bosses/panels/boss_panels.h"
#include "features/bosses/shengyin/shengyin_boss.h"
#include "features/dungeons/results/result_seams.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "features/hud/combat/combat_hud_seams.h"
#include "features/hud/hud.h"
#include "features/hud/hud_api.h"
#include "features/hud/map/map_seams.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/scene_events.h"
#include "framework/time_ctrl.h"
#include "player/day_counter/day_counter_ctrl.h"
#include "player/day_counter/day_counter_data.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "world/actors/role.h"
#include "world/fight/fight_data.h"
#include "world/logic/base_scene_logic.h"
#include "world/logic/logic_seams.h"
#include "world/objects/boss_stone_obj.h"
#include "world/scene/object_factory.h"
#include "world/scene/scene.h"
#include "world/scene/scene_kinds.h"

namespace corvanth {
namespace {

// How often a waiting owner title looks for its role again.
constexpr double kTitleRetrySeconds = 1;

Scene& CurrentScene() { return Scene::Instance(); }

}  // namespace

// Members are initialised in the order the class declares them, whatever the order written here.
// The data has to come first and the lobby next, since the side pages take *lobby_ and the cross
// pages call lobby_->View().
BossCtrl::BossCtrl()
    : lobby_(std::make_unique<BossLobby>(data_)),
      side_pages_(std::make_unique<BossSidePages>(data_, *lobby_)),
      cross_pages_(std::make_unique<BossCrossPages>(data_, lobby_->View())),
      panels_(std::make_unique<BossPanels>(data_)) {
  RegisterAllProtocals();
  RegisterSeams();
  RegisterBossSceneLogics(scope_);
  scope_ += Bind(MainUIEventType::MAINUI_OPEN_COMLETE, [this] { MainuiOpenCreate(); });
  scope_ += Bind(SceneEventType::SCENE_CHANGE_COMPLETE,
                 [this](SceneType, SceneType) { OnSceneChangeComplete(); });
  // The counter's id is ignored: a change of whichever counter asks for the world bosses again.
  scope_ += Bind(OtherEventType::DAY_COUNT_CHANGE,
                 [](int) { boss::SendWorldBossReq(BossReqType::ALLINFO); });
  scope_ += Remind::Instance().RegisterOneRemind(RemindId::person_boss,
                                                 [this] { return data_.GetPersonBossRemindNum(); });
  // Writs come and go: the dot is counted again only for them.
  scope_ +=
      Remind::Instance().RegisterOneItemRemind({BossData::kPersonBossItem}, RemindId::person_boss);
  scope_ += DayCounterCtrl::WatchCounter(DAYCOUNT_ID_PERSON_BOSS_ENTER_TIMES, [this](int count) {
    data_.SetPersonalBossEnterInfo(count);
  });
}

// Runs in the destructor's body, before the members are destroyed, because the registered handlers
// capture this and use data_ and lobby_.
BossCtrl::~BossCtrl() { EndRegistrations(); }

void BossCtrl::RegisterAllProtocals() {
  RegisterProtocol<CSWorldBossReq>();
  RegisterProtocol<CSDongKuBossEnterReq>();
  RegisterProtocol<CSVipBossEnterReq>();
  RegisterProtocol<CSEnterBossFamily>();
  RegisterProtocol<CSReqMonsterGeneraterList>();
  RegisterProtocol<CSPersonalBossEnterReq>();

  RegisterProtocol(&BossCtrl::OnWorldBossInfo);
  RegisterProtocol(&BossCtrl::OnWorldBossOnDie);
  // Nothing is read from the message; it only prompts a request for all the world bosses.
  RegisterProtocol<SCWorldBossDead>([] { boss::SendWorldBossReq(BossReqType::ALLINFO); });
  RegisterProtocol<SCWorldBossForenotice>([this](const SCWorldBossForenotice& message) {
    lobby_->Forenotice(message.boss_type, message.layer, message.boss_id);
    data_.BossBorn();
  });
  RegisterProtocol(&BossCtrl::OnWorldBossReliveTire);
  RegisterProtocol<SCWorldBossDropHistory>([this](const SCWorldBossDropHistory& message) {
    data_.SetBossDropNewsInfo(message);
    lobby_->Flush({BossViewIndex::DropRecord});
  });
  // The cavern and VIP words redraw their tab too: it shows the entries and refresh times they
  // carry, and left alone it would show the old ones until some other word came.
  RegisterProtocol<SCDongKuBossAllInfo>([this](const SCDongKuBossAllInfo& message) {
    data_.SetDabaoBossAllInfo(message);
    lobby_->Flush(BossViewIndex::DabaoBoss);
  });
  RegisterProtocol<SCDongKuBossLayerInfo>(
      [this](const SCDongKuBossLayerInfo& message) { data_.SetDabaoBossLayer(message.boss_list); });
  RegisterProtocol<SCDabaoBossSceneInfo>([this](const SCDabaoBossSceneInfo& message) {
    data_.SetDabaoBossAngryValue(message.angry_value, message.kick_out_time);
    FlushAngryView();
  });
  RegisterProtocol<SCVipBossAllInfo>([this](const SCVipBossAllInfo& message) {
    data_.SetVipBossAllInfo(message);
    lobby_->Flush(BossViewIndex::VipBoss);
  });
  RegisterProtocol<SCVipBossLayerInfo>([this](const SCVipBossLayerInfo& message) {
    data_.SetVipBossLayer(message.boss_list);
    lobby_->Flush(BossViewIndex::VipBoss);
  });
  RegisterProtocol(&BossCtrl::OnSCBossOwnerChangeInfo);
  RegisterLayeredProtocols();
  RegisterSacredProtocols();
  RegisterShengYinProtocols();
  // Known messages that this client has no use for.
  RegisterProtocol<SCMonsterGeneraterList>([] {});
  RegisterProtocol<SCThrowDiceInfo>([] {});
  RegisterProtocol<SCFeixianBossInfo>([] {});
}

void BossCtrl::RegisterLayeredProtocols() {
  RegisterProtocol<CSCrossBossReq>();
  RegisterProtocol<CSShangGuBossEnterReq>();
  RegisterProtocol<SCCrossBossPlayerInfo>(
      [this](const SCCrossBossPlayerInfo& message) { data_.SetCrossBossPalyerInfo(message); });
  RegisterProtocol<SCCrossBossSceneInfo>([this](const SCCrossBossSceneInfo& message) {
    data_.SetCrossBossSceneInfo(message);
    FlushCrossScene();
    // Stones stand only in the scene the role is in. A word that comes while the role is elsewhere
    // updates the data and the cross-server display and touches no stone.
    if (CurrentScene().GetSceneType() != SceneType::KF_BOSS) return;
    const double now = TimeCtrl::GetServerTime();
    for (const CrossBossSceneBoss& boss : message.boss_list) {
      // A boss whose return lies ahead is dead now and needs a stone. With the server's clock at
      // 1000, a boss due at 1060 gets one, while one due at 1000 or earlier is passed over.
      if (static_cast<double>(boss.next_flush_time) > now) UpdataBossStone(boss.boss_id);
    }
  });
  RegisterProtocol<SCCrossBossBossKillRecord>([this](const SCCrossBossBossKillRecord& message) {
    data_.SetCrossBossBossKillRecord(message);
    // The records' arrival opens their window, so they are stored first for it to draw.
    OpenKillRecordView();
  });
  RegisterProtocol<SCCrossBossDropRecord>(
      [this](const SCCrossBossDropRecord& message) { data_.SetCrossBossDropRecord(message); });
  RegisterProtocol<SCSacredBossDropRecord>(
      [this](const SCSacredBossDropRecord& message) { data_.SetSacredBossDropRecord(message); });
  RegisterProtocol<SCCrossBossForenotice>([this](const SCCrossBossForenotice& message) {
    // The kind is fixed here, whereas the world boss notice carries its own in boss_type.
    lobby_->Forenotice(BossSceneKind::kCross, message.layer, message.boss_id);
  });
  RegisterProtocol<SCShangGuBossAllInfo>([this](const SCShangGuBossAllInfo& message) {
    data_.SetSgBossAllInfo(message);
    lobby_->Flush(BossViewIndex::SGBOSS);
  });
  RegisterProtocol<SCShangGuBossLayerInfo>([this](const SCShangGuBossLayerInfo& message) {
    data_.SetSgBossLayer(message.boss_info_list);
    lobby_->Flush(BossViewIndex::SGBOSS);
  });
  RegisterProtocol<SCShangGuBossSceneInfo>([this](const SCShangGuBossSceneInfo& message) {
    // The ancient grounds share the cavern's anger value and kick-out time in the data object, so
    // whichever message came last is what the anger panel shows.
    data_.SetDabaoBossAngryValue(message.angry_value, message.kick_out_time);
    FlushAngryView();
  });
  RegisterMirror(data_.shanggu_other);
  // The redraw hangs on the data's own change signal, as this message has no handler here in which
  // to flush the tab.
  scope_ += data_.shanggu_other.Connect([this] { lobby_->Flush(BossViewIndex::SGBOSS); });
}

// What the HUD, the map and the scene rules ask of the bosses.
void BossCtrl::RegisterSeams() {
  // A boss hunt's ground closes the boss window that led there.
  scope_ += LogicSeams::Instance().boss_ground_entered.Connect([this] { Close(); });
  scope_ += SceneKinds::File(SceneKind::kWorldBoss,
                             [this](int scene_id) { return data_.IsWorldBossScene(scene_id); });
  // The lookup gives an optional, and only whether it holds a value counts here.
  scope_ += SceneKinds::File(SceneKind::kVipBoss, [this](int scene_id) {
    return data_.GetIsBossVipScene(scene_id).has_value();
  });
  scope_ += SceneKinds::File(SceneKind::kBossCave,
                             [this](int scene_id) { return data_.GetIsBossCaveScene(scene_id); });
  // Home grounds are told by a range of scene ids with both ends included. OnSceneChangeComplete
  // makes the same test, so the two must change together.
  scope_ += SceneKinds::File(SceneKind::kBossHome, [](int scene_id) {
    return scene_id >= kFirstBossHomeScene && scene_id <= kLastBossHomeScene;
  });
  // The weariness stands among the role's effects with its own picture and table wording.
  scope_ += FightData::Instance().client_effects.Register(ClientEffectPlace::kReliveTire, [this] {
    // Judged by the server's clock each time the effects are asked for, so an expired weariness
    // gives an empty list without anything having to remove it.
    if (!data_.IsReliveTireShown(TimeCtrl::GetServerTime())) return EffectList{};
    const auto end_time = static_cast<double>(data_.GetBossReliveTire().tire_end_time);
    return EffectList{FightData::GetReliveTireBuff(end_time)};
  });
  scope_ += dungeon::ResultSeams().kill_boss_succ.Provide(
      [this](bool killed) { data_.SetKillBossSucc(killed); });
  scope_ += CombatHudSeams::Instance().boss_anger.Provide(
      [this](int boss_id) { return data_.GetDabaoBossMaxAngry(boss_id); });
  scope_ += MapSeams::Instance().markers.Add(
      [this](int scene_id, std::vector<MapMarker>& markers) { AppendMarkers(scene_id, markers); });
}

// ---- Requests ----

void BossCtrl::SendConcern(const BossListRow& entry, bool following) {
  const int flag = following ? 1 : 0;
  // An entry without a type counts as a world boss. The messages differ in layout: following boss
  // 500 on layer 3 goes out as operation 2 with 500 and 1 for a world boss, but as operation 3
  // with 3, 500 and 1 for a cavern or VIP one.
  switch (entry.boss_type.value_or(BossType::WORLD_BOSS)) {
    case BossType::WORLD_BOSS:
      boss::SendWorldBossReq(BossReqType::CONCERN, entry.boss_id(), flag);
      break;
    case BossType::DABAO_BOSS:
      boss::SendDongKuBossReq(BossReqType::OTHER_CONCERN, entry.layer, entry.boss_id(), flag);
      break;
    case BossType::VIP_BOSS:
      boss::SendVipBossReq(BossReqType::OTHER_CONCERN, entry.layer, entry.boss_id(), flag);
      break;
    case BossType::PERSON_BOSS:
      // Returning instead of breaking also skips the mark in the data below.
      return;  // Personal bosses are not followed.
  }
  data_.SetBossIsConcernByBossId(entry.boss_id(), following);
}

void BossCtrl::OpenSYAttInfo() { side_pages_->OpenSYAttInfo(); }

// ---- Events ----

void BossCtrl::MainuiOpenCreate() {
  // The first round of requests once the main UI is open: the world, cavern and ancient bosses are
  // asked for with one message each, the VIP ones with one per layer. The ancient request takes
  // its operation from its own set of names, SgReqType.
  boss::SendWorldBossReq(BossReqType::ALLINFO);
  boss::SendDongKuBossReq(BossReqType::ALLINFO);
  boss::SendShangGuBossReq(SgReqType::ALLINFO);
  boss::SendVipAllReq();
}

void BossCtrl::OnSceneChangeComplete() {
  // Both maps go by object id, so neither may be carried into the next scene. Clearing the retries
  // drops their timers with them.
  title_retries_.clear();
  call_boss_titles_.clear();
  const int scene_id = CurrentScene().GetSceneId();
  if (scene_id >= kFirstBossHomeScene && scene_id <= kLastBossHomeScene) {
    boss::SendWorldBossReq(BossReqType::ALLINFO);
  }
}

// ---- Handlers ----

void BossCtrl::OnWorldBossInfo(const SCWorldBossInfo& message) {
  data_.SetWorldBossInfo(message);
  lobby_->Flush({BossViewIndex::DabaoBoss, BossViewIndex::WorldBoss});
}

void BossCtrl::OnWorldBossOnDie(const SCWorldBossOnDie& message) {
  // The death must be in the data before the stone is touched: UpdataBossStone reads the boss's
  // next refresh time from there and does nothing when there is none.
  data_.UpdateBossInfoWhenBossDie(message);
  lobby_->Flush(kEveryTab, true);
  // The word may concern a boss of another ground, which gets no stone here.
  if (data_.IsInBossSceneByBossId(message.boss_id)) UpdataBossStone(message.boss_id);
  if (CurrentScene().GetSceneType() == SceneType::WorldBoss) {
    boss::SendWorldBossReq(BossReqType::ALLINFO);
  }
}

void BossCtrl::OnWorldBossReliveTire(const SCWorldBossReliveTire& message) {
  // The weariness effect registered in RegisterSeams reads this data, so it is stored before the
  // icons are redrawn.
  data_.SetBossReliveTire(message);
  hud::UpdateMainRoleEffectIcon();
}

// A role out of view gets its title when it comes in; a newer word on the same role replaces the
// waiting one, and a scene change ends them all, since object ids are reused.
void BossCtrl::OnSCBossOwnerChangeInfo(const SCBossOwnerChangeInfo& message) {
  // The value is looked up as the id of an object in the scene, and it keys both title maps.
  const int obj_id = message.user_id;
  const bool shown = message.is_show_title != 0;
  // Dropped before the lookup, even when the role is in view, or an older waiting word could later
  // overwrite this one.
  title_retries_.erase(obj_id);
  if (CurrentScene().GetObjectByObjId(obj_id)) return ApplyCallBossTitle(obj_id, shown);
  // The timer repeats each second with its own copy of the word. While the object is missing it
  // just waits for the next turn; once the title is applied it ends itself.
  title_retries_[obj_id] = GlobalTimerQuest::AddRunQuest(
      [this, obj_id, shown] {
        if (!CurrentScene().GetObjectByObjId(obj_id)) return;
        ApplyCallBossTitle(obj_id, shown);
        // This stays the last step: erasing the entry drops the timer that is running this
        // closure, so nothing captured may be used afterwards.
        title_retries_.erase(obj_id);
      },
      kTitleRetrySeconds);
}

void BossCtrl::ApplyCallBossTitle(int obj_id, bool shown) {
  // The word is recorded for the id whatever the object is, and a withdrawn title is stored as
  // false. Only a Role has a name board to redraw; the cast gives null for a missing object and
  // for other kinds alike.
  call_boss_titles_[obj_id] = shown;
  if (auto* role = dynamic_cast<Role*>(CurrentScene().GetObjectByObjId(obj_id))) {
    role->SetRoleVoValue("call_boss_title", shown ? 1 : 0);
    role->UpdateNameBoard();
  }
}

// An object no word has come for and one whose title was withdrawn both answer false.
bool BossCtrl::HasCallBossTitle(int obj_id) const {
  const auto found = call_boss_titles_.find(obj_id);
  return found != call_boss_titles_.end() && found->second;
}

// ---- Inside boss grounds ----

void BossCtrl::EnterSceneCallback() {
  CreateBossTaskList();
  ShowBossPosOnMapView();
  // The choice may have been made in the lobby for another ground; MoveToBoss then does nothing.
  MoveToBoss(data_.GetCurSelectBossID().boss_id);
  const double now = TimeCtrl::GetServerTime();
  for (const BossListRow& entry : StoneEntries()) {
    const std::optional<int64_t> back_at = data_.GetNextRefreshTime(entry.boss_id());
    // Only a boss still waiting for its return gets a stone; one with no stored time or a time
    // already past does not. CreateBossStone does not look for an older stone of the same boss, so
    // this loop counts on a scene that has none yet.
    if (back_at && static_cast<double>(*back_at) > now) CreateBossStone(entry.boss_id());
  }
}

void BossCtrl::OutSceneCallback() {
  follow_part_.Reset();
  follow_list_.clear();
  MapSeams::Instance().changed.Emit();
}

// The ancient and cross-server grounds list their own bosses; the other grounds those of the
// all-boss index. A cross-server ground lists the chosen layer: its crystals, its elite monster
// and its bosses.
std::vector<BossListRow> BossCtrl::SceneBossEntries() const {
  const int scene_id = CurrentScene().GetSceneId();
  switch (CurrentScene().GetSceneType()) {
    case SceneType::SG_BOSS:
      return data_.GetSGBossListBySceneId(scene_id);
    case SceneType::KF_BOSS: {
      const std::vector<BossListRow>* layer =
          data_.GetCrossLayerBossBylayer(data_.GetCurSelectBossID().layer);
      // A layer that is not found gives an empty list. Otherwise the rows are copied, so a caller
      // may move from the result without touching the data.
      return layer ? *layer : std::vector<BossListRow>{};
    }
    default:
      return data_.GetBossListBySceneId(scene_id);
  }
}

// Differs from the follow list only in the ancient grounds, where the stones are taken from the
// whole chosen layer instead of the scene's own list. Entries of that layer's other scenes are
// dropped later, by the scene check in CreateBossStone.
std::vector<BossListRow> BossCtrl::StoneEntries() const {
  if (CurrentScene().GetSceneType() != SceneType::SG_BOSS) return SceneBossEntries();
  const std::vector<BossListRow>* layer =
      data_.GetSGAllBossByLayer(data_.GetCurSelectBossID().layer);
  return layer ? *layer : std::vector<BossListRow>{};
}

// Chooses the index by scene type, in step with SceneBossEntries, so that an id taken from a
// ground's list is looked up among bosses of the same kind. The result points into the data object
// and is null for an unknown id.
const BossListRow* BossCtrl::FindSceneEntry(int boss_id) const {
  switch (CurrentScene().GetSceneType()) {
    case SceneType::SG_BOSS:
      return data_.GetSGAllBossByBossId(boss_id);
    case SceneType::KF_BOSS:
      return data_.GetCrossBossInfoByBossId(boss_id);
    default:
      return data_.GetBossInfoByBossId(boss_id);
  }
}

void BossCtrl::CreateBossTaskList() {
  std::vector<BossListRow> entries = SceneBossEntries();
  if (entries.empty()) return;  // The task list stays.
  follow_list_ = entries;
  // Captures nothing and finds the controller when an entry is picked, so the panel keeps no
  // pointer to it.
  const BossFollowPanel::Select select = [](const BossListRow& entry) {
    BossCtrl::Instance().SelectFollowEntry(entry);
  };
  follow_part_ = Hud::AddPart<BossFollowPanel>({.slot = HudSlot::kSceneFollow, .fills = true},
                                               entries, select);
}

void BossCtrl::SelectFollowEntry(const BossListRow& entry) {
  // Walks by the entry itself, with no lookup by id and without the ground check of MoveToBoss.
  WalkTo(entry);
  data_.SetCurSelectBossID(0, 0, entry.boss_id());
}

// No marker is passed along: the signal says that they changed, and AppendMarkers supplies them
// when the map asks.
void BossCtrl::ShowBossPosOnMapView() { MapSeams::Instance().changed.Emit(); }

// The ancient and cross-server grounds' bosses are not in the all-boss index: their own lists
// mark them, the cross-server one while the role stands on its chosen layer.
void BossCtrl::AppendMarkers(int scene_id, std::vector<MapMarker>& markers) const {
  // The scene asked about need not be the one the role stands in, so the lists are read by the
  // given id and the current scene is consulted only for the cross-server case.
  std::vector<BossListRow> bosses = data_.GetBossListBySceneId(scene_id);
  std::ranges::move(data_.GetSGBossListBySceneId(scene_id), std::back_inserter(bosses));
  const Scene& scene = CurrentScene();
  if (scene.GetSceneType() == SceneType::KF_BOSS && scene.GetSceneId() == scene_id) {
    std::ranges::move(SceneBossEntries(), std::back_inserter(bosses));
  }
  for (const BossListRow& entry : bosses) {
    // The lists also hold crystals and elite monsters, which get no marker.
    if (entry.type() != MonsterType::Boss) continue;
    markers.push_back(
        MapMarker::Boss({entry.row.x_pos, entry.row.y_pos}, entry.boss_name, entry.boss_level));
  }
  // A sacred boss is found through its layer's row, with its name and level from the monster
  // sheet. Row, position and monster must all be there; if one is missing no marker is added, and
  // a null row is never dereferenced.
  const SacredBossLayerRow* sacred = data_.GetSacredBossLayerOfScene(scene_id);
  const auto pos = sacred ? BossData::GetSacredBossPos(*sacred) : std::nullopt;
  const MonsterRow* monster = sacred ? BossData::GetMonsterInfo(sacred->boss_id) : nullptr;
  if (pos && monster) {
    markers.push_back(MapMarker::Boss({pos->first, pos->second}, monster->name, monster->level));
  }
}

// The walk goes only to a boss of the ground the role stands on. Looked up by id alone, a boss
// chosen in the lobby for another ground of the same kind would send the role to that ground's
// tile numbers here, where nothing waits.
void BossCtrl::MoveToBoss(int boss_id) {
  const BossListRow* entry = FindSceneEntry(boss_id);
  if (!entry || entry->scene_id() != CurrentScene().GetSceneId()) return;
  WalkTo(*entry);
}

void BossCtrl::WalkTo(const BossListRow& entry) {
  // A crystal is sought as a gather object without an id; for other entries the boss id goes along
  // as the monster to look for.
  const bool gather = entry.type() == MonsterType::Gather;
  WalkToTarget(entry.row.x_pos, entry.row.y_pos,
               gather ? std::nullopt : std::optional(entry.boss_id()));
}

void BossCtrl::WalkToTarget(int x, int y, std::optional<int> monster_id) {
  Scene& scene = CurrentScene();
  // The order matters: earlier orders are cleared first so that they cannot disturb the new
  // target, the target is then written to the cache, and the walk starts last, with its target in
  // place.
  scene.ClearAllOperate();
  MoveToPosCache& cache = scene.GetMoveToPosCache();
  const TilePos tile{x, y};
  if (monster_id) {
    cache.target_obj_type = SceneObjType::Monster;
    cache.target_cfg_id = *monster_id;
  } else {
    cache.target_obj_type = SceneObjType::GatherObj;
  }
  cache.SetTile(tile);
  scene.GetSceneLogic().MoveToPos(tile, 0, true);
}

void BossCtrl::CreateBossStone(int boss_id) {
  const BossListRow* entry = FindSceneEntry(boss_id);
  const std::optional<int64_t> back_at = data_.GetNextRefreshTime(boss_id);
  Scene& scene = CurrentScene();
  // The boss must be known, have a stored refresh time and belong to this scene; otherwise its
  // tile numbers would place the stone on the wrong map.
  if (!entry || !back_at || entry->scene_id() != scene.GetSceneId()) return;
  auto vo = std::make_shared<BossStoneVo>();
  // The stone exists on the client alone, so its id comes from the scene and not from a server
  // message.
  vo->obj_id = scene.GetClientObjId();
  vo->pos_x = entry->row.x_pos;
  vo->pos_y = entry->row.y_pos;
  vo->boss_id = boss_id;
  vo->boss_name = entry->boss_name;
  vo->boss_level = entry->boss_level;
  // This is the moment of the boss's return on the server's clock, not a count of seconds left.
  vo->live_time = *back_at;
  scene.Factory().CreateClientObj(vo, SceneObjType::BossStoneObj);
}

// Gives the boss's stone its new time, or makes the stone if there is none, so repeated words on
// one boss do not pile up stones.
void BossCtrl::UpdataBossStone(int boss_id) {
  const std::optional<int64_t> back_at = data_.GetNextRefreshTime(boss_id);
  if (!back_at) return;
  for (SceneObj& stone : CurrentScene().GetBossStoneList()) {
    // The cast is unchecked and relies on this list holding nothing but BossStoneObj objects.
    auto* tombstone = static_cast<BossStoneObj*>(&stone);
    if (tombstone->GetVo().boss_id == boss_id) {
      tombstone->SetBossStoneInfo(*back_at);
      return;
    }
  }
  // Reached when no stone matched. CreateBossStone makes its own checks, so a boss of another
  // scene still gets none.
  CreateBossStone(boss_id);
}

REGISTER_CONTROLLER(BossCtrl);

}  // namespace corvanth
