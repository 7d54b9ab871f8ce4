/*
 * Keeps the boss grounds running for the whole server. The feature holds one shared life per boss
 * id, while each player carries a day's tire, cavern entries, anger and followed bosses. A kill
 * announced by Combat sets the boss's return time, tells everybody, may add to the drop history,
 * and raises the killer's anger or tire. From there the tick takes over: it warns followers,
 * brings bosses back and puts players out once their anger time has run. Requests read these
 * records, change follows or lead into a ground. The three sheets supply ids, scenes, layers and
 * positions, and are searched in the order world, dabao, VIP.
 */
#include <algorithm>
#include <map>
#include <set>

#include "framework/tables/world_boss_table.h"
#include "practice/features/character/roles.h"
#include "practice/features/combat/combat.h"
#include "practice/features/events/calendar.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/world/inhabitants.h"
#include "practice/features/world/world.h"
#include "protocol/boss.h"
#include "protocol/boss_rows.h"
#include "protocol/common_struct.h"

namespace corvanth::practice {
namespace {

// The requests' operations, as the client numbers them.
constexpr int kEnter = 0;
constexpr int kAllInfo = 1;
// The numbers 2 and 3 each mean two things. World requests read them as concern and drop history,
// dabao and VIP requests as layer info and concern, so each handler must use its own set.
constexpr int kLayerInfo = 2;
constexpr int kConcern = 2;
constexpr int kDropHistory = 3;
constexpr int kOtherConcern = 3;

// The full lists run over layers 1 to this count, so a sheet row with a higher level would not
// appear in them.
constexpr int kDabaoLayers = 2;
// Also the highest layer that EnterVip accepts, whatever the length of its entry sheet.
constexpr int kVipLayers = 6;
constexpr int kFullAnger = 100;
// Once its anger is full, a role has this long before it is put out of the caverns.
constexpr int64_t kKickOutSeconds = 10;
constexpr int kDabaoVipExtraLevel = 4;
constexpr size_t kDropHistoryKept = 20;
// The veteran's fallen bosses fell twice: once this long ago, and just now.
constexpr int64_t kFormerKillSeconds = 7200;
constexpr int kWorldKind = 0;
constexpr int kDabaoKind = 1;
constexpr int kVipKind = 2;

// What one player has done with the bosses today.
struct BossPlayerState {
  static constexpr std::string_view kSaveName = "bosses";
  // Raised by OnKill up to the sheet's daily maximum and set back by NewDay. At the maximum, world
  // bosses drop nothing for this player.
  int tire_value = 0;
  // Successful cavern entries today. The next entry's ticket price is looked up under this count
  // plus one.
  int dabao_enter_times = 0;
  int angry_value = 0;
  // In server seconds; 0 means that no removal is pending, and both OnKill and DriveOutIfAngry
  // test for exactly that.
  int64_t kick_out_time = 0;
  std::vector<int> concern;
  FIELDS(tire_value, dabao_enter_times, angry_value, kick_out_time, concern)

  void Init(Role& role, Server&) {
    // The veteran follows two world bosses that stand when it comes in.
    if (role.is_veteran) concern = {3001, 3003};
  }
};

// The state of one boss: alive, or when it comes back and who killed it.
struct BossLife {
  // 0 or less means that the boss stands. Above 0 it is down, and the value is the server second
  // of its return.
  int64_t next_refresh_time = 0;
  std::string last_killer_name;
  // Oldest first, since OnKill appends.
  std::vector<BossKillRecord> kills;
  // Holds the forenotice to one per death. It stays true after the boss returns, until the next
  // kill clears it.
  bool forenoticed = false;
};

// The world, dabao and VIP boss grounds: lists with refresh times and follow flags, entries with
// tickets or a VIP check, kills that tell everybody, forenotices and the respawn, anger per kill.
class Boss : public Feature {
 public:
  explicit Boss(Server& server) : Feature(server) {
    Use<Bag>().AddVeteranKit({{26944, 10}});
    On(&Boss::OnWorldBossReq);
    On(&Boss::OnDabaoReq);
    On(&Boss::OnVipReq);
    scope_ += Use<World>().place_opened.Connect([this](Place& place) { Populate(place); });
    // Claims every scene named in the sheets, because the return of a boss is timed by Advance
    // from lives_ and not by the general respawn.
    scope_ += Use<Combat>().respawn_vetoes.Add(
        [this](Place& place) { return FindSheet(place.SceneId()) != nullptr; });
    scope_ += Use<Combat>().loot_vetoes.Add(
        [this](Player& player, const MonsterKill& kill) { return IsPastTire(player, kill); });
    scope_ += Use<Combat>().monster_killed.Connect(
        [this](Player& player, MonsterKill kill) { OnKill(player, kill); });
    scope_ += Use<Calendar>().day_passed.Connect([this] { NewDay(); });
    OnGm("killboss", [this](Player& player, const GmArguments&) { KillBossHere(player); });
    // The veteran finds a boss or two already down, on its way back.
    const auto& world = Table<WorldBossTable>().world_boss_boss_info;
    // Takes rows 1, 4, 7 and so on, leaving the first row standing. The factor 1 + i spreads the
    // returns: row 1 comes back after two respawn times, row 4 after five.
    for (size_t i = 1; i < world.size(); i += 3) {
      lives_[world[i].boss_id].next_refresh_time = Now() + RespawnSeconds() * (1 + i);
      lives_[world[i].boss_id].last_killer_name = "Moonlit Wanderer";
      // Listed oldest first, as OnKill would leave them, so the last record agrees with
      // last_killer_name.
      lives_[world[i].boss_id].kills = {
          {.kill_boss_time = Now() - kFormerKillSeconds, .last_killer_name = "Ashen Lark"},
          {.kill_boss_time = Now() - 1, .last_killer_name = "Moonlit Wanderer"}};
    }
    SeedDropHistory();
  }

  // The VIP grounds' records of every layer come unasked as the role comes in; the client asks
  // only for single layers after that.
  void OnEnter(Player& player) override {
    player.Send(SCVipBossAllInfo{
        .layer_count = kVipLayers,
        .all_boss_list = LayersOf(player, Sheets().vipBoss_boss_info, kVipLayers)});
  }

  void OnTick(double) override {
    // Advance can reach RecordOf, whose lookup may insert into lives_ during this loop. That is
    // allowed because inserting into a std::map leaves its iterators and references valid; another
    // container might not bear it.
    for (auto& [boss_id, life] : lives_) Advance(boss_id, life);
    for (Player* player : server_.Players()) DriveOutIfAngry(*player);
  }

 private:
  // Whole seconds, cut off rather than rounded: 12.9 counts as 12. Every time kept or compared
  // here goes through this, so they share one scale.
  int64_t Now() const { return static_cast<int64_t>(server_.Now()); }
  const WorldBossTable& Sheets() const { return Table<WorldBossTable>(); }
  // A sheet value of zero or below still gives one second, so a fallen boss is always due later
  // than the moment of its death.
  int64_t RespawnSeconds() const { return std::max(1, Sheets().other.world_boss_respawn_seconds); }
  static BossPlayerState& StateOf(Player& player) { return player.State<BossPlayerState>(); }

  // ---- The sheets ----

  const BossSheetRow* FindBoss(int boss_id) const {
    // The first match wins. The pointer leads into the sheet's own row, so callers hold it without
    // owning it; null means that no sheet knows the id.
    for (const auto* sheet : {&Sheets().world_boss_boss_info, &Sheets().dabao_boss_boss_info,
                              &Sheets().vipBoss_boss_info}) {
      for (const BossSheetRow& row : *sheet) {
        if (row.boss_id == boss_id) return &row;
      }
    }
    return nullptr;
  }

  // Several bosses can share a scene, and this gives only the first row found. That is enough to
  // tell whether a scene is a boss ground, but not which boss is meant.
  const BossSheetRow* FindSheet(int scene_id) const {
    for (const auto* sheet : {&Sheets().world_boss_boss_info, &Sheets().dabao_boss_boss_info,
                              &Sheets().vipBoss_boss_info}) {
      for (const BossSheetRow& row : *sheet) {
        if (row.scene_id == scene_id) return &row;
      }
    }
    return nullptr;
  }

  bool IsDabao(int boss_id) const {
    const auto& rows = Sheets().dabao_boss_boss_info;
    return std::any_of(rows.begin(), rows.end(),
                       [&](const BossSheetRow& row) { return row.boss_id == boss_id; });
  }

  // The kind that a forenotice names: 0 world, 1 dabao, 2 VIP.
  int KindOf(int boss_id) const {
    if (IsDabao(boss_id)) return kDabaoKind;
    const auto& vip = Sheets().vipBoss_boss_info;
    const bool is_vip = std::any_of(
        vip.begin(), vip.end(), [&](const BossSheetRow& row) { return row.boss_id == boss_id; });
    // World is what remains after the other two sheets, so an id in no sheet counts as world too.
    // Advance calls this only after FindBoss has found the row.
    return is_vip ? kVipKind : kWorldKind;
  }

  // ---- Records ----

  BossRefreshInfo RecordOf(Player& player, int boss_id) {
    // A boss that has never fallen has no entry yet. The lookup creates an empty one, whose return
    // time of 0 reads as standing, so the record gets status 1.
    const BossLife& life = lives_[boss_id];
    const bool follows = Follows(player, boss_id);
    return {.boss_id = boss_id,
            .next_refresh_time = life.next_refresh_time,
            .status = life.next_refresh_time > 0 ? 0 : 1,
            .last_killer_name = life.last_killer_name,
            .is_concern = follows ? 1 : 0,
            .kill_vo = life.kills};
  }

  std::vector<BossRefreshInfo> RecordsOf(Player& player, const std::vector<BossSheetRow>& rows,
                                         std::optional<int> layer = {}) {
    std::vector<BossRefreshInfo> records;
    for (const BossSheetRow& row : rows) {
      // Without a layer every row passes; with one, only rows of that level do. An unknown layer
      // gives an empty list, not a refusal.
      if (!layer || row.level == *layer) records.push_back(RecordOf(player, row.boss_id));
    }
    return records;
  }

  std::vector<BossLayerRecords> LayersOf(Player& player, const std::vector<BossSheetRow>& rows,
                                         int layers) {
    std::vector<BossLayerRecords> all;
    // Layers count from 1 but the list from 0, so layer 1 lands at index 0. A layer without bosses
    // still adds an empty entry, which keeps the later ones in their places.
    for (int layer = 1; layer <= layers; ++layer) {
      all.push_back({.boss_list = RecordsOf(player, rows, layer)});
    }
    return all;
  }

  void SendWorldInfo(Player& player) {
    player.Send(SCWorldBossInfo{.tire_value = StateOf(player).tire_value,
                                .boss_list = RecordsOf(player, Sheets().world_boss_boss_info)});
  }

  void SendDabaoInfo(Player& player) {
    player.Send(SCDongKuBossAllInfo{
        .enter_times = StateOf(player).dabao_enter_times,
        .layer_count = kDabaoLayers,
        .all_boss_list = LayersOf(player, Sheets().dabao_boss_boss_info, kDabaoLayers)});
  }

  void SendAnger(Player& player) {
    const BossPlayerState& state = StateOf(player);
    player.Send(SCDabaoBossSceneInfo{.angry_value = state.angry_value,
                                     .kick_out_time = state.kick_out_time});
  }

  static bool Follows(Player& player, int boss_id) {
    const std::vector<int>& concern = StateOf(player).concern;
    return std::find(concern.begin(), concern.end(), boss_id) != concern.end();
  }

  void SetConcern(Player& player, int boss_id, bool following) {
    std::vector<int>& concern = StateOf(player).concern;
    // Erasing first keeps an id in the list at most once: following 3001 twice leaves one entry,
    // and unfollowing a boss that was not followed changes nothing.
    std::erase(concern, boss_id);
    if (following) concern.push_back(boss_id);
  }

  // ---- Requests ----

  void OnWorldBossReq(Player& player, const CSWorldBossReq& request) {
    switch (request.opera_type) {
      case kEnter:
        EnterGround(player, request.param1);
        return;
      case kAllInfo:
        return SendWorldInfo(player);
      case kConcern:
        // World requests carry the boss in param1 and the flag in param2. The dabao and VIP ones
        // use param2 and param3, since param1 holds their layer.
        SetConcern(player, request.param1, request.param2 != 0);
        return SendWorldInfo(player);
      case kDropHistory:
        return player.Send(SCWorldBossDropHistory{.history_list = drop_history_});
      default:
        return player.Refuse("That is no boss request.");
    }
  }

  void OnDabaoReq(Player& player, const CSDongKuBossEnterReq& request) {
    switch (request.opera_type) {
      case kEnter:
        return EnterDabao(player, request.param2);
      case kAllInfo:
        return SendDabaoInfo(player);
      case kLayerInfo:
        return player.Send(SCDongKuBossLayerInfo{
            .layer = request.param1,
            .boss_list = RecordsOf(player, Sheets().dabao_boss_boss_info, request.param1)});
      case kOtherConcern:
        SetConcern(player, request.param2, request.param3 != 0);
        return SendDabaoInfo(player);
      default:
        return player.Refuse("That is no boss request.");
    }
  }

  void OnVipReq(Player& player, const CSVipBossEnterReq& request) {
    switch (request.opera_type) {
      case kEnter:
        return EnterVip(player, request.param1, request.param2);
      // A follow change is answered with the same layer list as a plain query, so param1 must name
      // the layer in both cases. The change comes first so that the list already shows it.
      case kLayerInfo:
      case kOtherConcern:
        if (request.opera_type == kOtherConcern) {
          SetConcern(player, request.param2, request.param3 != 0);
        }
        return player.Send(SCVipBossLayerInfo{
            .layer = request.param1,
            .boss_list = RecordsOf(player, Sheets().vipBoss_boss_info, request.param1)});
      default:
        return player.Refuse("That is no boss request.");
    }
  }

  // ---- Entering ----

  // Into the boss's ground, which everybody shares; the boss's own door is the entry point.
  bool EnterGround(Player& player, int boss_id) {
    // Any boss of the three sheets is accepted. Entry counts, tickets and VIP levels are the
    // callers' business and have to be checked before this.
    const BossSheetRow* row = FindBoss(boss_id);
    if (!row) {
      player.Refuse("There is no such boss.");
      return false;
    }
    if (!Use<World>().Teleport(player, row->scene_id)) {
      player.Refuse("That ground is closed.");
      return false;
    }
    return true;
  }

  int DabaoEntriesLeft(Player& player) const {
    const int used = StateOf(player).dabao_enter_times;
    const int vip = Use<Roles>().Vo(player).vip_level;
    int allowed = Sheets().other.dabao_day_default_times;
    if (vip >= kDabaoVipExtraLevel && !Sheets().dabao_boss_vip_enter_times.empty()) {
      const auto& rows = Sheets().dabao_boss_vip_enter_times;
      // A VIP level without a row of its own gets the last row's extra. With 1 entry by default,
      // VIP 5 and only a VIP 4 row giving 2, 3 are allowed; after 2 used, 1 is left.
      const auto found = std::find_if(
          rows.begin(), rows.end(), [&](const DabaoVipEnterRow& r) { return r.vip_level == vip; });
      allowed += (found == rows.end() ? rows.back() : *found).extra_enter_times;
    }
    return allowed - used;
  }

  void EnterDabao(Player& player, int boss_id) {
    if (!IsDabao(boss_id)) return player.Refuse("There is no such boss.");
    if (DabaoEntriesLeft(player) <= 0) return player.Refuse("No cavern entries are left today.");
    BossPlayerState& state = StateOf(player);
    int tickets = 0;
    for (const DabaoConsumeRow& row : Sheets().dabao_boss_consume_cfg) {
      // Prices go by the number of the entry about to be made: after two entries, the row for
      // entry 3 applies. If no row matches, tickets stays 0 and nothing is taken.
      if (row.enter_times == state.dabao_enter_times + 1) tickets = row.need_consume_item_num;
    }
    const int ticket = Sheets().other.dabao_tiky_item_id;
    if (tickets > 0 && !Use<Bag>().Take(player, ticket, tickets)) {
      return player.Refuse("You need more Cavern Passes.");
    }
    // The count rises and the anger is cleared only once the teleport has succeeded, so a closed
    // ground uses up no entry. Both messages follow the changes because they read the state.
    if (!EnterGround(player, boss_id)) return;
    ++state.dabao_enter_times;
    state.angry_value = 0;
    state.kick_out_time = 0;
    SendAnger(player);
    SendDabaoInfo(player);
  }

  // Free from the layer's VIP level; below it the entry costs gold.
  void EnterVip(Player& player, int layer, int boss_id) {
    const auto& rows = Sheets().vipBoss_enter_cfg;
    // Must come before the subscript below: layer is the client's number, and 0 or a negative one
    // would turn into a huge index.
    if (layer < 1 || layer > static_cast<int>(rows.size()) || layer > kVipLayers) {
      return player.Refuse("There is no such hall.");
    }
    // Rows are picked by position and not by a layer column, so the sheet's order matters: layer 3
    // reads rows[2].
    const VipBossEnterRow& row = rows[static_cast<size_t>(layer - 1)];
    const int vip = Use<Roles>().Vo(player).vip_level;
    // Gold makes up for a VIP level that is too low, but not for having none.
    if (vip <= 0) return player.Refuse("Only VIPs may enter the Gilded Vault.");
    if (vip < row.vip_level) {
      Roles& roles = Use<Roles>();
      if (Roles::Balance(player, COMMON_CONSTS::VIRTUAL_ITEM_GOLD) < row.vip_consume_gold) {
        return player.Refuse("You have too little gold.");
      }
      roles.Give(player, COMMON_CONSTS::VIRTUAL_ITEM_GOLD, -row.vip_consume_gold);
    }
    EnterGround(player, boss_id);
  }

  // ---- Life and death ----

  void Populate(Place& place) {
    for (const auto* sheet : {&Sheets().world_boss_boss_info, &Sheets().dabao_boss_boss_info,
                              &Sheets().vipBoss_boss_info}) {
      for (const BossSheetRow& row : *sheet) {
        // Bosses still waiting for their return are left out; Advance spawns them when they are
        // due. One that came due while its place was not open has its time back at 0 and is
        // spawned here instead.
        if (row.scene_id == place.SceneId() && lives_[row.boss_id].next_refresh_time <= 0) {
          Use<Inhabitants>().SpawnMonster(place, row.boss_id, {row.x_pos, row.y_pos});
        }
      }
    }
  }

  // A world boss felled once the day's tire is full drops nothing for its killer.
  bool IsPastTire(Player& player, const MonsterKill& kill) {
    // Only the world sheet is searched, so dabao and VIP bosses drop whatever the killer's tire.
    return FindBy(Sheets().world_boss_boss_info, &BossSheetRow::boss_id, kill.monster_id) &&
           StateOf(player).tire_value >= Sheets().other.day_max_tire;
  }

  void OnKill(Player& player, const MonsterKill& kill) {
    const BossSheetRow* row = FindBoss(kill.monster_id);
    // A monster of a boss's kind that falls elsewhere, in a dungeon say, is not that boss.
    if (!row || World::PlaceOf(player).SceneId() != row->scene_id) return;
    const std::string& name = Use<Roles>().Vo(player).name;
    BossLife& life = lives_[row->boss_id];
    // This value above 0 is what marks the boss as down for RecordOf, Populate and Advance.
    life.next_refresh_time = Now() + RespawnSeconds();
    life.last_killer_name = name;
    // Without this the next return would pass unannounced, as the flag is still set from the last
    // one.
    life.forenoticed = false;
    const int64_t uid = Use<Roles>().Vo(player).role_id;
    life.kills.push_back(
        {.kill_boss_time = Now(), .last_killer_uid = uid, .last_killer_name = name});
    const SCWorldBossOnDie death{.boss_id = row->boss_id,
                                 .next_refresh_time = life.next_refresh_time,
                                 .kill_boss_time = Now(),
                                 .killer_uid = uid,
                                 .killer_name = name};
    for (Player* anyone : server_.Players()) anyone->Send(death);
    if (kill.drops) RecordDrop(player, *row);
    BossPlayerState& state = StateOf(player);
    if (IsDabao(row->boss_id)) {
      state.angry_value += row->kill_add_angry;
      // The second test keeps the first deadline. If a kill takes the anger from 90 to 110,
      // removal is set 10 seconds ahead, and another kill 3 seconds later does not postpone it.
      if (state.angry_value >= kFullAnger && state.kick_out_time == 0) {
        state.kick_out_time = Now() + kKickOutSeconds;
      }
      SendAnger(player);
    } else if (state.tire_value < Sheets().other.day_max_tire) {
      ++state.tire_value;
    }
  }

  void RecordDrop(Player& player, const BossSheetRow& row) {
    // Only the first entry of the list is recorded. From "552:1|553:1" the cut leaves "552:1", and
    // atoi stops at the colon with 552. Without a bar the whole text is used; an empty or
    // non-numeric one gives 0 and records nothing.
    const std::string first = row.drop_item_list.substr(0, row.drop_item_list.find('|'));
    const int item_id = first.empty() ? 0 : std::atoi(first.c_str());
    if (item_id <= 0) return;
    // Newest goes to the front, so the trim below drops the oldest. The index keeps counting past
    // the trim and is never handed out twice.
    drop_history_.insert(drop_history_.begin(), {.index = ++drops_made_,
                                                 .pickup_timestamp = Now(),
                                                 .uid = Use<Roles>().Vo(player).role_id,
                                                 .role_name = Use<Roles>().Vo(player).name,
                                                 .scene_id = row.scene_id,
                                                 .monster_id = row.boss_id,
                                                 .item_data = {.item_id = item_id, .num = 1}});
    if (drop_history_.size() > kDropHistoryKept) drop_history_.resize(kDropHistoryKept);
  }

  // Earlier pickups by others, equipment among them, so that the record is worth reading.
  void SeedDropHistory() {
    struct Seed {
      const char* name;
      int boss_id;
      int item_id;
      int stars;
      std::vector<int> special;
      int64_t ago;
    };
    // Written from newest to oldest, the order RecordDrop keeps, because the loop appends. They
    // take indices 1 to 4, so the first real drop gets 5.
    const Seed seeds[] = {{"Moonlit Wanderer", 3003, 553, 2, {4, 7}, 1'800},
                          {"{Sly}Fox", 3001, 27801, 0, {}, 5'400},
                          {"Ironbrow", 3101, 547, 1, {}, 9'000},
                          {"Willow", 3002, 552, 3, {2}, 9'000}};
    for (const Seed& seed : seeds) {
      const BossSheetRow* row = FindBoss(seed.boss_id);
      ItemDataWrapper item{.item_id = seed.item_id, .num = 1};
      item.param.star_level = seed.stars;
      item.param.xianpin_type_list = seed.special;
      drop_history_.push_back({.index = ++drops_made_,
                               .pickup_timestamp = Now() - seed.ago,
                               .role_name = seed.name,
                               .scene_id = row ? row->scene_id : 0,
                               .monster_id = seed.boss_id,
                               .item_data = item});
    }
  }

  // Warns the ground shortly before a boss returns, and brings it back when its time has come.
  void Advance(int boss_id, BossLife& life) {
    if (life.next_refresh_time <= 0) return;
    const BossSheetRow* row = FindBoss(boss_id);
    if (!row) return;
    const int64_t left = life.next_refresh_time - Now();
    // The first tick at or under the limit sends it: with a limit of 60, nothing goes out at 61
    // seconds left, and the notice does at 60. If the boss is already due, notice and return
    // happen in the same call.
    if (!life.forenoticed && left <= Sheets().other.forenotice_seconds) {
      life.forenoticed = true;
      const SCWorldBossForenotice notice{.boss_type = KindOf(boss_id),
                                         .boss_id = boss_id,
                                         .scene_id = row->scene_id,
                                         .layer = row->level,
                                         .refresh_time = life.next_refresh_time};
      // Only those who follow the boss are told.
      for (Player* anyone : server_.Players()) {
        if (Follows(*anyone, boss_id)) anyone->Send(notice);
      }
    }
    if (left > 0) return;
    // Cleared before the spawn and the messages, so that the lists sent below show the boss as
    // standing. It is cleared even when the place is not open, which leaves the spawn to Populate.
    life.next_refresh_time = 0;
    if (Place* place = Use<World>().FindPlace(row->scene_id, 0)) {
      Use<Inhabitants>().SpawnMonster(*place, boss_id, {row->x_pos, row->y_pos});
      for (Player* there : place->Players()) SendWorldInfo(*there);
    }
  }

  // As if the player had struck the last blow to the boss of its ground.
  void KillBossHere(Player& player) {
    Place& place = World::PlaceOf(player);
    for (auto& [obj_id, object] : place.Objects()) {
      const MonsterVo* monster = object.As<MonsterVo>();
      if (!monster || !FindBoss(monster->monster_id) || !Use<Combat>().IsAlive(object)) continue;
      // One point more than the life left, so the blow outweighs it. The return right after it
      // ends the walk over the place's objects, which a death may change.
      Use<Combat>().Hurt(place, &World::ObjectOf(player), object, monster->hp + 1);
      return;
    }
    player.Refuse("No boss stands here.");
  }

  void DriveOutIfAngry(Player& player) {
    BossPlayerState& state = StateOf(player);
    if (state.kick_out_time == 0 || state.kick_out_time > Now()) return;
    // Clearing the time makes the removal happen once and not on every later tick; clearing the
    // anger lets the next count start from zero.
    state.kick_out_time = 0;
    state.angry_value = 0;
    Use<World>().ReturnToOpenWorld(player);
  }

  void NewDay() {
    for (Player* player : server_.Players()) {
      BossPlayerState& state = StateOf(*player);
      // Only the daily counts go back. Anger, a pending removal and the followed bosses carry over
      // midnight.
      state.tire_value = 0;
      state.dabao_enter_times = 0;
    }
  }

  // Keyed by boss id and shared by all players. Entries appear on first lookup and are not
  // removed.
  std::map<int, BossLife> lives_;
  // Newest first, and sent whole to whoever asks for the drop history.
  std::vector<BossDropHistoryItem> drop_history_;
  int drops_made_ = 0;
};

}  // namespace

REGISTER_FEATURE(Boss);

}  // namespace corvanth::practice
