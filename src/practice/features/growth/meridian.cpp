// Meridians: training with its cool-down, root-bone refinement by the server's roll, and the
// formation that invited players join and that pools essence while it gathers qi.

#include <algorithm>
#include <optional>
#include <string>

#include "framework/tables/jie_zhen_table.h"
#include "framework/tables/jing_hua_table.h"
#include "framework/tables/mentality_table.h"
#include "practice/feature.h"
#include "practice/features/character/day_counters.h"
#include "practice/features/character/roles.h"
#include "practice/features/events/calendar.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/social/guild/guild.h"
#include "practice/features/social/society.h"
#include "practice/features/world/harvest.h"
#include "practice/notice_name.h"
#include "protocol/common_struct.h"
#include "protocol/day_counter.h"
#include "protocol/meridian.h"
#include "protocol/meridian_rows.h"
#include "protocol/role.h"
#include "protocol/role_vo.h"
#include "protocol/scene_vo.h"

namespace corvanth::practice {
namespace {

// The length of both mentality_list and kKindAttributes. A kind is its index in them, so the order
// of the pairs below must match the order the records are saved in.
constexpr int kKinds = 8;
constexpr int kTrainedKinds = 5;  // Training goes round the first five kinds.
constexpr int kMembers = 3;
constexpr int kMaterialGold = 20;  // A missing piece of material or charm, bought.
// Seconds, counted for each member's place separately.
constexpr int kBlessCoolDown = 60;
constexpr double kGatherSeconds = 600;
// The pool gains a tenth of the rate each second while the formation gathers.
constexpr double kFillPerRate = 0.1;
constexpr int kMaterial = 27491;
constexpr int kCommitReach = 6;  // Tiles from the keeper of the essence.
constexpr int kCarrying = 1;     // The status of a role that carries essence.
constexpr int kCharm = 27492;

// The column of the tables' rows that each kind reads, and the attribute it raises.
constexpr std::pair<int64_t MentalityValues::*, int64_t Attribute::*> kKindAttributes[kKinds] = {
    {&MentalityValues::maxhp, &Attribute::max_hp},
    {&MentalityValues::gongji, &Attribute::gong_ji},
    {&MentalityValues::fangyu, &Attribute::fang_yu},
    {&MentalityValues::fujia_shanghai, &Attribute::fujia_shanghai},
    {&MentalityValues::dikang_shanghai, &Attribute::dikang_shanghai},
    {&MentalityValues::mingzhong, &Attribute::ming_zhong},
    {&MentalityValues::shanbi, &Attribute::shan_bi},
    {&MentalityValues::min_gongji, &Attribute::fa_gong_ji}};

// The saved state is the very message the client gets, so a changed field goes out with the next
// SendTraining and needs no copying.
struct MeridianState {
  static constexpr std::string_view kSaveName = "meridian";
  SCJingmaiInfo info;
  FIELDS(info)

  void Init(Role& role) {
    info.mentality_list.assign(kKinds, {});
    if (!role.is_veteran) return;
    // Kind 0 gets the values 12, 8 and 10, and kind 7 gets 11, 29 and 31. The first five kinds are
    // one level ahead, as if training had just finished a round.
    for (int kind = 0; kind < kKinds; ++kind) {
      const int level = kind < kTrainedKinds ? 12 : 11;
      const int bone = 8 + kind * 3;
      info.mentality_list[kind] = {level, bone, bone + 2};
    }
  }
};

// The pool in fractions is the real amount. The whole total, the member count and the rate inside
// info are worked out from it and the member list each time SendFormation runs, so code that
// changes the pool or the members must end with that call.
struct FormationState {
  static constexpr std::string_view kSaveName = "formation";
  SCJiezhenInfo info;
  double pooled = 0;  // Kept in fractions, shown whole.
  int open_day = 0;   // The calendar's day that the day's gathering and blessings belong to.
  FIELDS(info, pooled, open_day)

  void Init(Role& role) {
    info.member_list.assign(kMembers, {});
    // A place's seq equals its index in the list. Code that overwrites a whole place has to write
    // seq again.
    for (int seq = 0; seq < kMembers; ++seq) info.member_list[seq].seq = seq;
    if (role.is_veteran) pooled = 2400;
  }
};

// The essence handed in today.
struct EscortState {
  static constexpr std::string_view kSaveName = "essence_escort";
  // Picks the reward row as well as being shown, so clearing it at the day's start also brings
  // back the first share.
  int commits = 0;
  int open_day = 0;  // The calendar's day that the commits belong to.
  FIELDS(commits, open_day)

  void Init(Role&) {}
};

// When the gathering's pool was last told, so that it is told once a second.
struct PoolPushes {
  // Starts at 0, so the first tick of a gathering is told at once.
  double last = 0;
};

// The invitations a player has had, by inviter, with the slot each would fill.
struct Invitations {
  // Keyed by inviter: a second invitation from the same player replaces the slot of the first. It
  // lives in the player's temporary data, and an entry is used up by the first attempt to accept
  // it.
  std::map<int64_t, int> slot_by_inviter;
  bool pen_friend_asked = false;
};

// Three systems share this class: training and root bones in MeridianState, the formation in
// FormationState and the essence escort in EscortState. Training reports and power go through
// SendGrowth. The formation's rate is refreshed by SendFormation and then read by OnTick. The
// formation and the escort count per day, and StartDayIfDue must run before those counts are read
// or raised.
class Meridian : public Feature {
 public:
  explicit Meridian(Server& server) : Feature(server) {
    On(&Meridian::OnOperate);
    On(&Meridian::OnFormation);
    // This request type carries many kinds of operation, so the ones that are not the essence
    // hand-in are passed over here.
    On<CSReqCommonOpreate>([this](Player& player, const CSReqCommonOpreate& request) {
      if (request.operate_type == COMMON_OPERATE_TYPE::COT_JINGHUA_HUSONG_COMMIT_OPE) {
        Commit(player);
      }
    });
    scope_ += Use<Harvest>().gathered.Connect(
        [this](Player& player, int gather_id) { OnGathered(player, gather_id); });
    // An essence gather tells the essence it holds, which its board shows.
    scope_ += Use<Harvest>().dressing.Connect([this](GatherVo& vo) {
      // The signal passes the object by reference and the handler edits it in place. Objects with
      // another gather id are left as they are.
      const JingHuaOtherRow* escort = Escort();
      if (!escort || vo.gather_id != escort->gather_id) return;
      vo.special_gather_type = SPECIAL_GATHER_TYPE::JINGHUA;
      vo.param = escort->gather_get_jinghua;
    });
    Use<Bag>().AddVeteranKit({{kMaterial, 40}, {kCharm, 20}});
    scope_ += Use<Roles>().AddPowerBonus(CapabilityType::kMeridian,
                                         [this](Player& player) { return Attributes(player); });
    // Covers the players who are online when the day turns. Only those whose counts were really
    // cleared are told.
    scope_ += Use<Calendar>().day_passed.Connect([this] {
      for (Player* player : server_.Players()) {
        if (StartDayIfDue(*player)) SendDay(*player);
      }
    });
  }

  void OnEnter(Player& player) override {
    // Comes first, so that the formation sent below shows the counts of today and not those of the
    // last visit.
    StartDayIfDue(player);
    SendTraining(player);
    SendFormation(player);
    if (player.role.is_veteran) AskVeteranIntoFormation(player);
  }

  // The pool grows on every tick by the time elapsed, but the client is told about once a second.
  // Roles without an online player are skipped, so their pools stand still.
  void OnTick(double elapsed) override {
    const double now = server_.Now();
    for (const auto& [role_id, role] : server_.Db().Roles()) {
      Player* player = server_.FindPlayer(role_id);
      if (!player) continue;
      FormationState& formation = player->State<FormationState>();
      if (formation.info.end_timestamp <= now) continue;
      // Uses the rate that the last SendFormation stored, which is why each change of members is
      // followed by that call.
      Fill(formation, elapsed);
      double& last = player->Temporary<PoolPushes>().last;
      if (now - last < 1) continue;
      last = now;
      SendFormation(*player);
    }
  }

 private:
  // ---- The day ---------------------------------------------------------------------------------

  // The day's gathering, blessings and commits start again at the calendar's midnight; a role
  // that was away finds them cleared when it enters. True when they have just been cleared.
  bool StartDayIfDue(Player& player) {
    // The two states carry their own day, as either may have been saved on a different one. A
    // second call on the same day changes nothing, so it can be called ahead of any use of the
    // counts. The pool and a running gathering are not reset.
    const int today = Use<Calendar>().OpenDay();
    FormationState& formation = player.State<FormationState>();
    EscortState& escort = player.State<EscortState>();
    // Worked out before the blocks below write today's number; afterwards both comparisons would
    // be false.
    const bool is_new_day = formation.open_day != today || escort.open_day != today;
    if (formation.open_day != today) {
      formation.info.day_jiqi_count = 0;
      formation.info.day_bless_times = 0;
      formation.open_day = today;
    }
    if (escort.open_day != today) {
      escort.commits = 0;
      escort.open_day = today;
    }
    return is_new_day;
  }

  void SendDay(Player& player) {
    SendFormation(player);
    SendEscort(player);
  }

  // ---- Training --------------------------------------------------------------------------------

  void SendTraining(Player& player) { player.Send(player.State<MeridianState>().info); }

  // A trained level or a refined root bone: the new values, then the power they add.
  void SendGrowth(Player& player) {
    SendTraining(player);
    Use<Roles>().Recalculate(player);
  }

  // Each kind adds its own column of its training row and of its root-bone row.
  Attribute Attributes(Player& player) const {
    // One column serves both sheets: kind 1 reads gongji from its training row and again from its
    // root-bone row, and adds both to gong_ji. A level without a row adds nothing, and the loop
    // stops at the shorter of the kinds and the saved records.
    const MentalitySheets& sheets = Table<MentalityTable>();
    const std::vector<MentalityRecord>& records = player.State<MeridianState>().info.mentality_list;
    Attribute total;
    for (int kind = 0; kind < std::min<int>(kKinds, std::ssize(records)); ++kind) {
      const auto [column, attribute] = kKindAttributes[kind];
      if (const auto* row = At(sheets.mentality_list, records[kind].mentality_level))
        total.*attribute += row->*column;
      if (const auto* row = At(sheets.gengu_list, records[kind].gengu_level))
        total.*attribute += row->*column;
    }
    return total;
  }

  void OnOperate(Player& player, const CSJingmaiOperate& request) {
    switch (request.operate) {
      case JINGMAI_OPERATE::TRAIN:
        return Train(player);
      case JINGMAI_OPERATE::KEY_TRAIN:
        return KeyTrain(player);
      case JINGMAI_OPERATE::CLEARCD:
        return ClearCoolDown(player, request.param1 == 1);
      case JINGMAI_OPERATE::GENGU_UPLEVEL:
        return RaiseRootBone(player, request);
    }
  }

  const MentalityLevelRow* TrainingRow(int level) const {
    return At(Table<MentalityTable>().mentality_list, level);
  }
  // The last row is the top: with 13 rows, level 12 is the top and level 11 can still rise. A
  // level that is not the top has a row, which the callers rely on when they use TrainingRow
  // without a null check.
  bool IsTop(int level) const {
    return level + 1 >= std::ssize(Table<MentalityTable>().mentality_list);
  }

  void Train(Player& player) {
    SCJingmaiInfo& info = player.State<MeridianState>().info;
    // The stored end time counts only while the cool-down has not been removed for good.
    if (info.is_clear_cd == 0 && info.cd_next_time > server_.Now()) {
      return player.Refuse("The meridians are still settling.");
    }
    MentalityRecord* record = At(info.mentality_list, info.curr_train_type);
    if (!record || IsTop(record->mentality_level)) return player.Refuse("Fully trained.");
    // The row of the present level holds the price and the cool-down of the step to the next one.
    const MentalityLevelRow& row = *TrainingRow(record->mentality_level);
    // The payment is the last thing that can refuse. Level, cool-down and turn change only after
    // it has gone through.
    if (!Use<Roles>().Spend(player, COMMON_CONSTS::VIRTUAL_ITEM_YUANLI, row.need_yuanli)) {
      return player.Refuse("Not enough primal force.");
    }
    ++record->mentality_level;
    info.cd_next_time = static_cast<int64_t>(server_.Now()) + row.cd_time;
    // Runs 0, 1, 2, 3, 4 and back to 0. A refused attempt does not reach this line, so the same
    // kind stays next.
    info.curr_train_type = (info.curr_train_type + 1) % kTrainedKinds;
    SendGrowth(player);
  }

  // Once the cool-down is gone for good, one press trains every kind a level.
  void KeyTrain(Player& player) {
    SCJingmaiInfo& info = player.State<MeridianState>().info;
    if (info.is_clear_cd == 0) return player.Refuse("The cool-down still binds the training.");
    int64_t cost = 0;
    // Adds up one step for each kind below its top, including the three that single training does
    // not visit. Payment is for all or nothing. The loop that raises the levels uses the same
    // IsTop test, so just the kinds that were paid for rise.
    for (const MentalityRecord& record : info.mentality_list) {
      if (!IsTop(record.mentality_level)) cost += TrainingRow(record.mentality_level)->need_yuanli;
    }
    if (cost == 0) return player.Refuse("Fully trained.");
    if (!Use<Roles>().Spend(player, COMMON_CONSTS::VIRTUAL_ITEM_YUANLI, cost)) {
      return player.Refuse("Not enough primal force.");
    }
    for (MentalityRecord& record : info.mentality_list) {
      if (!IsTop(record.mentality_level)) ++record.mentality_level;
    }
    SendGrowth(player);
  }

  void ClearCoolDown(Player& player, bool forever) {
    SCJingmaiInfo& info = player.State<MeridianState>().info;
    const MentalityOtherRow* prices = At(Table<MentalityTable>().other, 0);
    if (!prices || info.is_clear_cd != 0) return player.Refuse("Nothing to clear.");
    // A single clear needs a cool-down that is still running, while the lasting one can be bought
    // at any time until it is owned.
    if (!forever && info.cd_next_time <= server_.Now()) return player.Refuse("Nothing to clear.");
    const int price = forever ? prices->buy_forever_clearcd : prices->clear_cd_cost;
    if (!Use<Roles>().Spend(player, Money::kGold, price)) return player.Refuse("Not enough gold.");
    if (forever) info.is_clear_cd = 1;
    // Also ends the cool-down now running, for both kinds of purchase.
    info.cd_next_time = 0;
    SendTraining(player);
  }

  // Takes one piece, or its price in gold when the player asked to buy what is missing.
  bool TakeOrBuy(Player& player, int item_id, int num, bool buys) {
    // Without leave to buy, the count is checked here, because the bag's own TakeOrBuy makes up a
    // shortage with gold. With enough pieces in the bag nothing is missing and no gold is needed.
    if (!buys && Bag::Count(player, item_id) < num) return false;
    return Use<Bag>().TakeOrBuy(player, item_id, num, kMaterialGold);
  }

  // The roll is the server's; without the charm a failure costs a level.
  void RaiseRootBone(Player& player, const CSJingmaiOperate& request) {
    SCJingmaiInfo& info = player.State<MeridianState>().info;
    MentalityRecord* record = At(info.mentality_list, request.param1);
    if (!record) return player.Refuse("No such meridian.");
    const auto& rows = Table<MentalityTable>().gengu_list;
    const GenguLevelRow* row = At(rows, record->gengu_level);
    // The last row has no level after it, so it ends the refinement even though it exists.
    if (!row || record->gengu_level + 1 >= std::ssize(rows)) {
      return player.Refuse("This root bone is at its highest.");
    }
    // Asking for protection counts only where the row names a number of charms. On other rows the
    // attempt is unprotected and no charm is taken.
    const bool charmed = request.param3 == 1 && row->protect_item_num > 0;
    // Looks at the charms before any material is taken, so a player who is short and has not
    // agreed to buy loses nothing.
    if (charmed && Bag::Count(player, row->protect_item_id) < row->protect_item_num &&
        request.param4 != 1) {
      return player.Refuse("Not enough charms.");
    }
    if (!TakeOrBuy(player, row->item_id, 1, request.param2 == 1)) {
      return player.Refuse("Not enough material.");
    }
    // Buying can be allowed outright here: the check above has let through only players with
    // enough charms or with param4 set.
    if (charmed && !TakeOrBuy(player, row->protect_item_id, row->protect_item_num, true)) {
      return player.Refuse("Not enough charms.");
    }
    constexpr int kRollTop = 100;
    // The rate is in percent. At a rate of 30, a roll of 30 succeeds and a roll of 31 fails.
    if (server_.Rng().Int(1, kRollTop) <= row->succ_rate) {
      ++record->gengu_level;
      // Keeps the highest level reached; the fall below lowers the present level and leaves this
      // one.
      record->gengu_max_level = std::max(record->gengu_max_level, record->gengu_level);
      player.Notify("The root bone is refined.");
    } else if (!charmed && record->gengu_level > 0) {
      --record->gengu_level;
      player.Tell("The refinement failed, and the root bone fell a level.");
    } else {
      player.Tell("The refinement failed.");
    }
    SendGrowth(player);
  }

  // ---- The essence escort --------------------------------------------------------------------

  const JingHuaOtherRow* Escort() const { return At(Table<JingHuaTable>().other, 0); }

  // The day's gathers are counted; one more is refused, and so is one while carrying.
  void OnGathered(Player& player, int gather_id) {
    // The signal fires for gathers of other kinds too, so the id is compared before anything is
    // counted.
    const JingHuaOtherRow* escort = Escort();
    if (!escort || gather_id != escort->gather_id) return;
    RoleVo& vo = Use<Roles>().Vo(player);
    DayCounters& counters = Use<DayCounters>();
    if (vo.jinghua_husong_status > 0) return player.Refuse("You already carry essence.");
    if (counters.Get(player, DAYCOUNT_ID_JINGHUA_GATHER_COUNT) >= escort->gather_day_count) {
      return player.Refuse("You have gathered all the essence you may today.");
    }
    // Counted when the essence is picked up, not when it is handed in. Both refusals above return
    // before this, so they use up none of the day's gathers.
    counters.Add(player, DAYCOUNT_ID_JINGHUA_GATHER_COUNT);
    SetCarrying(player, kCarrying);
  }

  // Sets the status on the role's own object and tells the place, so that the stored value and
  // what those around see stay the same. It serves both picking up and handing in.
  void SetCarrying(Player& player, int status) {
    RoleVo& vo = Use<Roles>().Vo(player);
    vo.jinghua_husong_status = status;
    World::PlaceOf(player).Broadcast(
        SCJinghuaHusongViewChange{.obj_id = vo.obj_id, .jinghua_husong_status = status});
  }

  bool NearKeeper(Player& player, int npc_id) {
    const Place& place = World::PlaceOf(player);
    const TilePos here = World::ObjectOf(player).Tile();
    return std::ranges::any_of(place.Config().npcs, [&](const ScenePlacement& npc) {
      // Compares squares and so needs no root. With a reach of 6 the limit is 36: an offset of 3
      // and 5 gives 34 and is near, 5 and 4 gives 41 and is not. If the place has several keepers
      // with this id, one within reach is enough.
      return npc.id == npc_id &&
             DistanceSquared(here, TilePos{npc.x, npc.y}) <= kCommitReach * kCommitReach;
    });
  }

  // Beside the keeper the essence is handed in for primal force; anywhere, the counters answer.
  void Commit(Player& player) {
    const JingHuaOtherRow* escort = Escort();
    if (!escort) return;
    // A hand-in just after midnight must count as the first of the new day, so the old count is
    // cleared before it is raised.
    StartDayIfDue(player);
    EscortState& state = player.State<EscortState>();
    const bool carrying = Use<Roles>().Vo(player).jinghua_husong_status > 0;
    if (carrying && NearKeeper(player, escort->commit_npcid)) {
      // Raised before the share is looked up, so the first hand-in of the day asks for the row of
      // 1, not 0.
      ++state.commits;
      const int share = RewardShare(state.commits);
      SetCarrying(player, 0);
      // An essence of 500 at a share of 80 gives 400. The factor is widened before the product,
      // and the division comes last and drops the fraction: 155 at 50 gives 77.
      Use<Roles>().Give(player, COMMON_CONSTS::VIRTUAL_ITEM_YUANLI,
                        int64_t{escort->gather_get_jinghua} * share / 100);
      player.Notify("The essence is handed in.");
    }
    // Sent whether or not something was handed in, so the same request also serves to ask for the
    // counters.
    SendEscort(player);
  }

  void SendEscort(Player& player) {
    const JingHuaOtherRow* escort = Escort();
    if (!escort) return;
    player.Send(SCCommonInfo{.info_type = SC_COMMON_INFO_TYPE::SCIT_JINGHUA_HUSONG_INFO,
                             .param1 = player.State<EscortState>().commits,
                             .param2 = escort->husong_timeout});
  }

  int RewardShare(int commits) const {
    const auto& rows = Table<JingHuaTable>().reward;
    // Takes the first row whose commit_times reaches the count, which needs the rows in rising
    // order. With rows 1, 3 and 5 paying 100, 80 and 50, the second hand-in gets 80. The seventh
    // is past the end and gets the last row's 50.
    for (const JingHuaRewardRow& row : rows) {
      if (row.commit_times >= commits) return row.reward_per;
    }
    return rows.empty() ? 0 : rows.back().reward_per;
  }

  // ---- The formation ---------------------------------------------------------------------------

  static void Fill(FormationState& formation, double seconds) {
    // A rate of 30 over 10 seconds adds 30 * 0.1 * 10 = 30. The limit is not applied here but in
    // SendFormation.
    formation.pooled += formation.info.cur_rate * kFillPerRate * seconds;
  }

  // Brings the derived fields up to date before sending, so it changes state as well as reporting
  // it. This is also where the pool is held to the table's limit.
  void SendFormation(Player& player) {
    FormationState& formation = player.State<FormationState>();
    SCJiezhenInfo& info = formation.info;
    const JieZhenOtherRow* other = At(Table<JieZhenTable>().other, 0);
    const int64_t limit = other ? other->jinghua_limit : 0;
    formation.pooled = std::clamp(formation.pooled, 0.0, static_cast<double>(limit));
    info.total_jinghua = static_cast<int64_t>(formation.pooled);
    // The count has to be set before the rate, which is looked up from it. Empty places have a
    // friend_uid of 0.
    info.cur_member_count = static_cast<int>(std::ranges::count_if(
        info.member_list, [](const JiezhenMember& member) { return member.friend_uid > 0; }));
    info.cur_rate = RateOf(info.cur_member_count);
    player.Send(info);
  }

  int RateOf(int members) const {
    int rate = 0;
    // The last row that fits wins, so the rows must rise by people_num. With rows for 0, 1 and 3
    // members, two members get the rate of the row for 1. With no fitting row the rate is 0.
    for (const JieZhenRateRow& row : Table<JieZhenTable>().jiezhen_cfg) {
      if (row.people_num <= members) rate = row.add_rate;
    }
    return rate;
  }

  void OnFormation(Player& player, const CSJiezhenOperaReq& request) {
    using Type = JIEZHEN_OPERA_TYPE;
    // Done for each type of request, so gathering and blessing below can trust that the day's
    // counts belong to today.
    StartDayIfDue(player);
    switch (request.type) {
      case Type::JIEZHEN_OPERA_TYPE_ALL_INFO:
        return SendFormation(player);
      case Type::JIEZHEN_OPERA_TYPE_INVITE_REQ:
        return Invite(player, request);
      case Type::JIEZHEN_OPERA_TYPE_ACCEPT_INVITE:
        return Accept(player, request.target_uid);
      case Type::JIEZHEN_OPERA_TYPE_JIQI_REQ:
        return Gather(player);
      case Type::JIEZHEN_OPERA_TYPE_FETCH_REWARD:
        return Collect(player);
      case Type::JIEZHEN_OPERA_TYPE_KICKOUT_REQ:
        return Kick(player, request);
      case Type::JIEZHEN_OPERA_TYPE_BLESS_REQ:
        return Bless(player, request);
    }
  }

  // Points into the saved list, so writing through it changes the formation. It is null for an
  // index without a place; the index comes from the client, and callers have to check.
  static JiezhenMember* Slot(FormationState& formation, int seq) {
    return At(formation.info.member_list, seq);
  }

  void Invite(Player& player, const CSJiezhenOperaReq& request) {
    JiezhenMember* slot = Slot(player.State<FormationState>(), request.index);
    if (!slot || slot->friend_uid != 0) return player.Refuse("That place is taken.");
    Player* invitee = server_.FindPlayer(request.target_uid);
    // No player object by that id: it is either a companion who can join without being asked or an
    // id that JoinAtOnce refuses.
    if (!invitee) return JoinAtOnce(player, *slot, request);
    if (invitee == &player) return player.Refuse("Nobody by that id is online.");
    // The invitation is kept with the invitee, but the place is not reserved. Several players may
    // be invited to the same one, and the first to accept gets it.
    invitee->Temporary<Invitations>().slot_by_inviter[player.role.role_id] = request.index;
    invitee->Send(
        SCInviteInfo{.invite_uid = player.role.role_id, .invite_name = player.role.role_name});
    player.Tell("The invitation is sent.");
  }

  // The name of an online friend or guild member who plays nowhere: the pen friend, a bot, a
  // stand-in companion or a seeded guild member.
  std::optional<std::string> StandIn(Player& player, int64_t role_id) {
    // Society is asked first. A role it knows but shows as offline is still looked up in the
    // player's own guild, so either source can vouch for it.
    if (const std::optional<FriendInfo> role = Use<Society>().Describe(role_id)) {
      if (role->is_online) return role->gamename;
    }
    if (GuildRecord* guild = Use<Guild>().GuildOf(player.role.role_id)) {
      const GuildMemberEntry* member = guild->FindMember(role_id);
      if (member && member->is_online == 1) return member->role_name;
    }
    return std::nullopt;
  }

  // Those who play nowhere take their place at once, as they accept a friendship; so a player
  // alone sees a formation with its members.
  void JoinAtOnce(Player& player, JiezhenMember& slot, const CSJiezhenOperaReq& request) {
    const std::optional<std::string> name = StandIn(player, request.target_uid);
    if (!name) return player.Refuse("Nobody by that id is online.");
    // Checks the whole list and not just the chosen place, so that one role cannot fill two places
    // and raise the rate twice.
    const bool joined = std::ranges::any_of(
        player.State<FormationState>().info.member_list,
        [&](const JiezhenMember& member) { return member.friend_uid == request.target_uid; });
    if (joined) return player.Refuse("That role is in your formation already.");
    // Assigning a whole record resets the fields not named here, so nothing of an earlier member
    // remains. The add_rate is the gain of a first member and is only stored with the place; the
    // formation's rate comes from the member count.
    slot = {
        .friend_uid = request.target_uid, .seq = request.index, .add_rate = RateOf(1) - RateOf(0)};
    player.Notify(NameForNotice(*name) + " joined your formation.");
    SendFormation(player);
  }

  // Once a session the pen friend, who is always online, asks the veteran into a formation.
  void AskVeteranIntoFormation(Player& player) {
    Invitations& invitations = player.Temporary<Invitations>();
    if (invitations.pen_friend_asked) return;
    const std::optional<FriendInfo> pen_friend = Use<Society>().Describe(Society::kPenFriendId);
    if (!pen_friend) return;
    // Set only once the pen friend has been found, so an entry without one does not use up the
    // session's invitation.
    invitations.pen_friend_asked = true;
    // Leaves the same kind of entry as a real invitation, which Accept needs in order to recognise
    // the answer.
    invitations.slot_by_inviter[Society::kPenFriendId] = 0;
    player.Send(
        SCInviteInfo{.invite_uid = Society::kPenFriendId, .invite_name = pen_friend->gamename});
  }

  // Only an invitation that this player has had fills a slot, and only while it is free.
  void Accept(Player& player, int64_t inviter_id) {
    auto& invitations = player.Temporary<Invitations>().slot_by_inviter;
    const auto found = invitations.find(inviter_id);
    if (found == invitations.end()) return player.Refuse("Nobody invited you.");
    // Copied out first, because erasing the entry makes the iterator invalid.
    const int seq = found->second;
    // The invitation is spent before the later checks, so one that fails them cannot be tried
    // again without a new invitation.
    invitations.erase(found);
    // The pen friend keeps no formation here: joining it only tells the player so.
    if (inviter_id == Society::kPenFriendId) return player.Notify("You joined the formation.");
    Player* inviter = server_.FindPlayer(inviter_id);
    if (!inviter) return player.Refuse("The inviter has left.");
    FormationState& formation = inviter->State<FormationState>();
    // Time has passed since the invitation: the place may have been filled, or the player may have
    // joined through another one. Both are therefore checked against the inviter's list as it is
    // now.
    const bool joined = std::ranges::any_of(formation.info.member_list, [&](const auto& member) {
      return member.friend_uid == player.role.role_id;
    });
    JiezhenMember* slot = Slot(formation, seq);
    if (joined || !slot || slot->friend_uid != 0) return player.Refuse("That place is taken.");
    *slot = {.friend_uid = player.role.role_id, .seq = seq, .add_rate = RateOf(1) - RateOf(0)};
    inviter->Notify(NameForNotice(player.role.role_name) + " joined your formation.");
    player.Notify("You joined the formation.");
    // The inviter's formation is the one that changed, so the report goes to the inviter. The
    // accepting player's own formation is untouched.
    SendFormation(*inviter);
  }

  void Gather(Player& player) {
    FormationState& formation = player.State<FormationState>();
    // One gathering a day. The count is cleared by StartDayIfDue, which has already run for this
    // request.
    if (formation.info.day_jiqi_count > 0) return player.Refuse("You gathered today already.");
    ++formation.info.day_jiqi_count;
    // From here OnTick fills the pool until this time, 600 seconds ahead. The send below also
    // refreshes the rate that those ticks use.
    formation.info.end_timestamp = static_cast<int64_t>(server_.Now() + kGatherSeconds);
    SendFormation(player);
  }

  // The pooled essence becomes primal force.
  void Collect(Player& player) {
    FormationState& formation = player.State<FormationState>();
    // Only whole essence is paid out, and the pool is then set to 0: 120.7 gives 120 and the
    // remaining 0.7 is gone. A pool below 1 counts as empty.
    const auto essence = static_cast<int64_t>(formation.pooled);
    if (essence <= 0) return player.Refuse("The pool is empty.");
    formation.pooled = 0;
    Use<Roles>().Give(player, COMMON_CONSTS::VIRTUAL_ITEM_YUANLI, essence);
    SendFormation(player);
  }

  // A player removes members from its own formation only.
  void Kick(Player& player, const CSJiezhenOperaReq& request) {
    JiezhenMember* slot = Slot(player.State<FormationState>(), request.index);
    // The request must name both the place and who stands in it. If the place has changed hands
    // since the client last saw it, the ids differ and nobody is removed.
    if (!slot || slot->friend_uid == 0 || slot->friend_uid != request.target_uid) {
      return player.Refuse("Nobody stands there.");
    }
    *slot = {.seq = request.index};
    SendFormation(player);
  }

  void Bless(Player& player, const CSJiezhenOperaReq& request) {
    FormationState& formation = player.State<FormationState>();
    JiezhenMember* slot = Slot(formation, request.index);
    const JieZhenOtherRow* other = At(Table<JieZhenTable>().other, 0);
    if (!slot || !other || slot->friend_uid == 0 || slot->friend_uid != request.target_uid) {
      return player.Refuse("Nobody stands there.");
    }
    // The limit is optional in the table; when it is absent, blessings are bounded only by the
    // cool-down.
    if (other->max_bless_times && formation.info.day_bless_times >= *other->max_bless_times) {
      return player.Refuse("No blessings are left today.");
    }
    // The cool-down belongs to the place, so another member can be blessed straight away. A place
    // written afresh starts without the old one's time.
    if (slot->cd_end_time > server_.Now()) return player.Refuse("Wait a little to bless again.");
    ++formation.info.day_bless_times;
    slot->cd_end_time = static_cast<int64_t>(server_.Now()) + kBlessCoolDown;
    // The reward row is chosen by the place's index, not by who stands there. Without a row the
    // blessing still counts and starts the cool-down.
    const JieZhenBlessRow* reward = At(Table<JieZhenTable>().bless_reward, request.index);
    if (reward) {
      formation.pooled += reward->reward_jinghua;
      // A row may give essence alone; an item id of 0 means there is no item to hand over.
      if (reward->reward_item.item_id > 0) Use<Bag>().GiveOrKeep(player, {reward->reward_item});
    }
    // Holds the raised pool to the limit before the client sees it.
    SendFormation(player);
  }
};

}  // namespace

REGISTER_FEATURE(Meridian);

}  // namespace corvanth::practice
