// Achievements: reached and fetched flags, progress counters fed by kills and levels, rewards on
// a claim, and the point milestones. Medals: levels raised for their material.

#include <algorithm>
#include <map>

#include "framework/tables/achievement_table.h"
#include "framework/tables/heshen_luoshu_table.h"
#include "framework/tables/medal_table.h"
#include "framework/tables/zodiac_table.h"
#include "practice/core/row_attributes.h"
#include "practice/feature.h"
#include "practice/features/character/roles.h"
#include "practice/features/combat/combat.h"
#include "practice/features/inventory/bag.h"
#include "protocol/achievement.h"
#include "protocol/chinese_zodiac.h"
#include "protocol/game_enum.h"
#include "protocol/heshen_luoshu.h"
#include "protocol/role.h"

namespace corvanth::practice {
namespace {

// 128 bytes of 8 bits hold the flags of ids 0 to 1023; AllInfo leaves out ids beyond them.
constexpr int kFlagBytes = 128;
constexpr int kBitsPerByte = 8;
constexpr int kKillCounter = 1;
constexpr int kLevelCounter = 2;
// Counter keys run from 1 to 19; a row whose progress_show is 0 has no counter.
constexpr int kCounters = 20;
// Rows of this counter state their target in units of ten thousand, while the counter itself holds
// the full amount.
constexpr int kTenThousandsKind = 17;
constexpr int64_t kTenThousand = 10000;
// One kill short of the second hunting achievement, so that it is reached in play.
constexpr int64_t kVeteranKills = 99;
constexpr int64_t kVeteranOtherCounter = 12;
constexpr int64_t kVeteranCoinPurses = 40;

constexpr int kCardSlots = HeShenLuoShuLimits::kSlots;
constexpr int kCardTopStar = HeShenLuoShuLimits::kTopStar;
constexpr int kSuitMaxLevel = HeShenLuoShuLimits::kMaxLevel;
// Experience of one copy of a card fed to its suit, by suit: the suits' cards are green, blue,
// purple and orange, and the table pays 20, 50, 100 and 200 for those colours.
constexpr int64_t kCopyExp[] = {20, 50, 100, 200};
// The veteran's first suit: stars by slot, two at the top; and spare copies of a few cards.
constexpr int kVeteranStars[kCardSlots] = {10, 10, 7, 5, 3, 2, 1, 0, 0, -1, -1, -1, -1, -1, -1, -1};
constexpr int kVeteranCopies = 12;

constexpr int kSigns = 12;
constexpr int kTopStarSoul = 12;
constexpr int kTenDraws = 10;
// The lottery's history keeps the newest draws only.
constexpr size_t kDrawsKept = 20;
constexpr int64_t kSecondsPerHour = 3600;
constexpr int kVeteranSignLevels[kSigns] = {8, 6, 7, 5, 9, 4, 6, 5, 7, 3, 6, 5};
constexpr int kVeteranStarSouls[kSigns] = {12, 7, 5, 4, 6, 3, 2, 5, 1, 0, 3, 2};
constexpr int kSignToken = 61640;
constexpr int kZodiacOre = 61660;
constexpr int kStarSoulCrystal = 61661;
constexpr int kVeteranZodiacStock = 40;
// Other players' draws, as the lottery's history shows them.
const std::vector<ZodiacDrawRecord> kVeteranHistory = {
    {.role_name = "Moonlit Wanderer", .item_id = 61661, .num = 10},
    {.role_name = "Lotus{Rain}", .item_id = 61644, .num = 3},
    {.role_name = "Ashwing", .item_id = 61660, .num = 5}};

constexpr int kMedalMaxLevel = 200;
constexpr int kMedalOre = 61600;
constexpr int64_t kVeteranOre = 60;
// One level short of a stage of 400 in all, so that a raise shows the stage move; the sixth medal
// stands at the top level, where it cannot be raised.
constexpr int kVeteranMedals[] = {45, 36, 40, 22, 31, kMedalMaxLevel, 25};

struct AchievementSave {
  static constexpr std::string_view kSaveName = "achievement";
  // Tells a save that State has filled from one that is still blank; it is saved too, so the
  // starting values are written once per role.
  bool made = false;
  std::map<int, int> active;
  std::map<int, int> fetched;
  std::map<int, int64_t> counters;
  std::vector<MedalRecord> medals;
  // Stars by type, suit and card index: -1 is a card not activated, 0 an activated one without
  // stars. Each suit also has an upgrade level and the experience left over towards the next. This
  // message and the next are changed in place and sent as they are.
  SCHeShenLuoShuAllInfo cards;
  // The sign levels are a list counted from 0, but the pieces and star souls are maps whose keys
  // count the signs from 1.
  SCChineseZodiacAllInfo zodiac;
  // Newest first, so cutting the tail drops the oldest.
  std::vector<ZodiacDrawRecord> draws;
  FIELDS(made, active, fetched, counters, medals, cards, zodiac, draws)
};

// Achievements, medals, cards and signs share one saved state, which State fills on first use.
// Kills and level changes move counters and go through Advance to Reach; the client's requests go
// to handlers that check, take the material, change the state and answer. Those that change
// attributes end with Recalculate, since Attributes works the bonus out from the saved levels and
// keeps no copy.
class Achievement : public Feature {
 public:
  explicit Achievement(Server& server) : Feature(server) {
    On(&Achievement::OnFetch);
    On(&Achievement::OnMedal);
    On(&Achievement::OnCard);
    On(&Achievement::OnUseSoul);
    On(&Achievement::OnPromoteEquip);
    On(&Achievement::OnPromoteXingHun);
    On(&Achievement::OnDraw);
    // Ore for the medals, copies of the first suit's top cards, of one to raise and one to wake.
    Use<Bag>().AddVeteranKit({{kMedalOre, kVeteranOre},
                              {CardItem(0, 0), kVeteranCopies},
                              {CardItem(0, 2), kVeteranCopies},
                              {CardItem(0, 9), 1},
                              {kSignToken, kVeteranZodiacStock},
                              {kZodiacOre, kVeteranZodiacStock},
                              {kStarSoulCrystal, kVeteranZodiacStock}});
    scope_ += Use<Roles>().AddPowerBonus(CapabilityType::kAchievement,
                                         [this](Player& player) { return Attributes(player); });
    scope_ += Use<Combat>().monster_killed.Connect([this](Player& player, MonsterKill) {
      ++State(player).counters[kKillCounter];
      Advance(player);
    });
    scope_ += Use<Roles>().level_changed.Connect([this](Player& player) {
      State(player).counters[kLevelCounter] = player.role.level;
      Advance(player);
    });
  }

  // The level counter is refreshed and Reach run before anything is sent, so the flags already
  // include whatever the role's level and the tables now satisfy. The ids that Reach answers are
  // not needed here, as AllInfo carries the flags of old and new alike.
  void OnEnter(Player& player) override {
    AchievementSave& state = State(player);
    state.counters[kLevelCounter] = player.role.level;
    Reach(player, state);
    Use<Roles>().Vo(player).chengjiu = Points(state);
    // The veteran has claimed the first one already, so every state of a row shows.
    if (player.role.is_veteran && state.fetched.empty() && state.active.contains(0)) {
      state.fetched[0] = 1;
    }
    player.Send(AllInfo(state));
    player.Send(SCMedalAllInfo{state.medals});
    player.Send(state.cards);
    player.Send(state.zodiac);
  }

 private:
  const AchievementTable& Rows() const { return Table<AchievementTable>(); }

  // The medals at their levels, and the signs, their pieces and their star souls.
  Attribute Attributes(Player& player) {
    const AchievementSave& state = State(player);
    Attribute total;
    for (const MedalRecord& medal : state.medals) {
      if (const MedalLevelRow* row = MedalRow(medal.type, medal.level))
        total += RowAttributes(*row);
    }
    const ZodiacTable& rows = Table<ZodiacTable>();
    const SCChineseZodiacAllInfo& zodiac = state.zodiac;
    // The shorter of the two lengths bounds the loop, so a saved list with fewer than twelve signs
    // is not read past its end.
    for (int seq = 0; seq < std::min<int>(kSigns, std::ssize(zodiac.zodiac_level_list)); ++seq) {
      if (const ZodiacSingleRow* sign = At(rows.single_info, seq))
        total += RowAttributes(*sign, zodiac.zodiac_level_list[seq]);
    }
    for (const auto& [index, slots] : zodiac.chinesezodiac_equip_list) {
      for (const auto& [slot, level] : slots) {
        if (const ZodiacEquipRow* row = FindBy(rows.equip, &ZodiacEquipRow::slot, slot))
          total += RowAttributes(*row, level);
      }
    }
    for (const auto& [index, level] : zodiac.xinghun_level_list) {
      for (const ZodiacStarSoulRow& row : rows.xinghun) {
        // Keys count from 1 and rows from 0: key 3 takes the row with seq 2. Star souls have a row
        // per level, so the level selects the row instead of being passed on.
        if (row.seq == index - 1 && row.level == level) total += RowAttributes(row);
      }
    }
    for (const auto& [type, suits] : state.cards.data) {
      for (const auto& [seq, stars] : suits) total += SuitAttributes(state, type, seq, stars);
    }
    return total;
  }

  // A suit of the card collection: its cards at their stars and the highest tier of its bonus
  // that its activated cards reach, raised by the share that the suit's upgrade level adds.
  Attribute SuitAttributes(const AchievementSave& state, int type, int seq,
                           const std::map<int, int>& stars) const {
    const HeShenLuoShuTable& rows = Table<HeShenLuoShuTable>();
    Attribute suit;
    int active = 0;
    for (const auto& [index, star] : stars) {
      // A card at star 0 does count towards the suit; only -1 is left out.
      if (star < 0) continue;
      ++active;
      for (const HeShenStarRow& row : rows.upgrade_star) {
        if (row.type == type && row.seq == seq && row.index == index && row.star_level == star)
          suit += RowAttributes(row);
      }
    }
    const HeShenSuitAttrRow* tier = nullptr;
    for (const HeShenSuitAttrRow& row : rows.suite_attr) {
      // The largest tier within reach wins and tiers do not add up: with tiers at 3, 5 and 8 cards
      // and 6 active, the one at 5 is used.
      if (row.type != type || row.seq != seq || row.suit_num > active) continue;
      if (!tier || row.suit_num > tier->suit_num) tier = &row;
    }
    if (tier) suit += RowAttributes(*tier);
    const HeShenLuoShuUpgrade* upgrade = nullptr;
    // Qualified because the member function Find hides the free one of the same name inside this
    // class.
    if (const auto* of_type = ::corvanth::Find(state.cards.upgrade_data, type))
      upgrade = ::corvanth::Find(*of_type, seq);
    if (!upgrade || upgrade->level <= 0) return suit;
    const HeShenUpgradeRow* level = FindIf(rows.shenhua_add, [&](const HeShenUpgradeRow& row) {
      return row.type == type && row.seq == seq && row.level == upgrade->level;
    });
    if (!level) return suit;
    Attribute raised = suit;
    // per_add counts ten-thousandths: with 500, an attribute of 1200 gains 1200 * 500 / 10000 = 60
    // and ends at 1260.
    for (const auto& [name, member] : AttributeFields()) {
      raised.*member += suit.*member * level->per_add / kTenThousand;
    }
    return raised;
  }

  // The way in to the save for the whole feature: the first call for a role fills the medals,
  // cards, signs and counters, and later calls return it untouched. Code that went to the player's
  // state directly could meet lists that are still empty.
  AchievementSave& State(Player& player) {
    AchievementSave& state = player.State<AchievementSave>();
    if (!state.made) {
      state.made = true;
      for (size_t type = 0; type < std::size(kVeteranMedals); ++type) {
        state.medals.push_back({.type = static_cast<int>(type),
                                .level = player.role.is_veteran ? kVeteranMedals[type] : 0});
      }
      for (const HeShenStarRow& row : Table<HeShenLuoShuTable>().upgrade_star) {
        const bool first = player.role.is_veteran && row.type == 0 && row.seq == 0;
        state.cards.data[row.type][row.seq][row.index] = first ? kVeteranStars[row.index] : -1;
        state.cards.upgrade_data[row.type][row.seq] = {.level = first ? 3 : 0,
                                                       .exp = first ? 400 : 0};
      }
      const ZodiacTable& zodiac = Table<ZodiacTable>();
      for (int seq = 0; seq < kSigns; ++seq) {
        const bool veteran = player.role.is_veteran;
        state.zodiac.zodiac_level_list.push_back(veteran ? kVeteranSignLevels[seq] : 0);
        state.zodiac.xinghun_level_list[seq + 1] = veteran ? kVeteranStarSouls[seq] : 0;
        // For the veteran the level is (seq + slot) % 6, so 0 to 5: seq 4 with slot 3 gives 7 % 6
        // = 1. The table's slots also decide which entries exist in the save, and OnPromoteEquip
        // accepts no others.
        for (const ZodiacEquipRow& slot : zodiac.equip) {
          state.zodiac.chinesezodiac_equip_list[seq + 1][slot.slot] =
              veteran ? (seq + slot.slot) % 6 : 0;
        }
      }
      // The veteran's free draw is due.
      state.zodiac.last_free_choujiang_timestamp = Now() - 1;
      if (player.role.is_veteran) state.draws = kVeteranHistory;
      if (player.role.is_veteran) {
        state.counters[kKillCounter] = kVeteranKills;
        state.counters[kTenThousandsKind] = kVeteranCoinPurses * kTenThousand;
        // Starts at 3 because the kills are set above and the level comes from the role in
        // OnEnter.
        for (int counter = 3; counter < kCounters; ++counter) {
          if (counter != kTenThousandsKind) state.counters[counter] = kVeteranOtherCounter;
        }
      }
    }
    return state;
  }

  // A milestone is measured by achievement points, with the points needed in param1, instead of by
  // a counter.
  bool IsMilestone(const AchieveInfoRow& row) const {
    return row.type_sort == Rows().other.max_type;
  }

  int64_t Target(const AchieveInfoRow& row) const {
    // A param1 of 50 on this counter becomes a target of 500000; elsewhere it is the target
    // itself.
    return row.progress_show == kTenThousandsKind ? row.param1 * kTenThousand : row.param1;
  }

  // Worked out afresh from the reached flags, so the save holds no second total to keep in step.
  // Milestones give no points; if they did, reaching one could carry the role to the next.
  int64_t Points(const AchievementSave& state) const {
    int64_t points = 0;
    for (const AchieveInfoRow& row : Rows().achieve_info) {
      if (!IsMilestone(row) && state.active.contains(row.id)) points += row.chengjiu;
    }
    return points;
  }

  // Marks whatever the counters reach; answers the ids newly reached.
  std::vector<int> Reach(Player&, AchievementSave& state) {
    // Works in two passes. Counted rows are marked first, since the points of the second pass come
    // from them; one pass over the milestones is then enough, because they add no points. Rows
    // already active are skipped, so an id is answered once and stays reached even if its counter
    // falls.
    std::vector<int> reached;
    for (const AchieveInfoRow& row : Rows().achieve_info) {
      if (IsMilestone(row) || row.progress_show <= 0 || state.active.contains(row.id)) continue;
      if (state.counters[row.progress_show] >= Target(row)) {
        state.active[row.id] = 1;
        reached.push_back(row.id);
      }
    }
    const int64_t points = Points(state);
    for (const AchieveInfoRow& row : Rows().achieve_info) {
      if (IsMilestone(row) && !state.active.contains(row.id) && points >= row.param1) {
        state.active[row.id] = 1;
        reached.push_back(row.id);
      }
    }
    return reached;
  }

  void Advance(Player& player) {
    AchievementSave& state = State(player);
    std::vector<int> changed = Reach(player, state);
    // The role's record keeps the points too, and hears of each rise.
    const int64_t points = Points(state);
    int64_t& known = Use<Roles>().Vo(player).chengjiu;
    if (points != known) {
      known = points;
      player.Send(SCRoleChengJiu{points});
    }
    // Counters move the progress of what is not reached yet too.
    for (const AchieveInfoRow& row : Rows().achieve_info) {
      if (row.progress_show > 0 && !state.active.contains(row.id) &&
          std::find(changed.begin(), changed.end(), row.id) == changed.end()) {
        changed.push_back(row.id);
      }
    }
    SendChange(player, state, changed);
  }

  // Builds an entry per id from the current state, so callers change the state before calling it.
  // Ids without a row are dropped, and an empty list sends nothing. Rows without a counter report
  // progress 0.
  void SendChange(Player& player, AchievementSave& state, const std::vector<int>& ids) {
    SCAchievementInfoChange change;
    for (int id : ids) {
      const AchieveInfoRow* row = Find(id);
      if (!row) continue;
      change.item_list.push_back(
          {.achievement_id = id,
           .has_active = state.active.contains(id) ? 1 : 0,
           .has_fetch_reward = state.fetched.contains(id) ? 1 : 0,
           .progress_value = row->progress_show > 0 ? state.counters[row->progress_show] : 0});
    }
    change.item_count = static_cast<int>(change.item_list.size());
    if (change.item_count > 0) player.Send(change);
  }

  const AchieveInfoRow* Find(int id) const {
    for (const AchieveInfoRow& row : Rows().achieve_info) {
      if (row.id == id) return &row;
    }
    return nullptr;
  }

  // Takes the state as mutable because reading a counter that does not exist yet adds it with the
  // value 0.
  SCAchievementAllInfo AllInfo(AchievementSave& state) const {
    SCAchievementAllInfo info;
    info.achieve_has_active_flag.assign(kFlagBytes, 0);
    info.achieve_has_fatch_reward_flag.assign(kFlagBytes, 0);
    const auto set = [](std::vector<int>& bytes, int id) {
      if (id < 0 || id >= kFlagBytes * kBitsPerByte) return;
      // The highest bit of a byte is its first id: id 0 sets 128 in byte 0, and id 10 sets 1 << 5
      // = 32 in byte 1.
      bytes[id / kBitsPerByte] |= 1 << (kBitsPerByte - 1 - id % kBitsPerByte);
    };
    for (const auto& [id, on] : state.active) set(info.achieve_has_active_flag, id);
    for (const auto& [id, on] : state.fetched) set(info.achieve_has_fatch_reward_flag, id);
    for (int counter = 1; counter < kCounters; ++counter) {
      info.achieve_progress_value.push_back(state.counters[counter]);
    }
    return info;
  }

  // Pays once: a claim for what is not reached, or already fetched, is refused.
  void OnFetch(Player& player, const CSAchievementFetchReward& request) {
    AchievementSave& state = State(player);
    const AchieveInfoRow* row = Find(request.achievement_id);
    if (!row || !state.active.contains(row->id) || state.fetched.contains(row->id)) return;
    // The flag is set only after the bag took the reward; if Give fails, the claim stays open and
    // can be repeated.
    if (!Use<Bag>().Give(player, row->reward_item)) return;
    state.fetched[row->id] = 1;
    SendChange(player, state, {row->id});
  }

  // Matches the level exactly, so null means there is no such level; Attributes then adds nothing
  // and OnMedal refuses the raise.
  const MedalLevelRow* MedalRow(int type, int level) const {
    for (const MedalLevelRow& row : Table<MedalTable>().medal_level) {
      if (row.medal_type == type && row.level == level) return &row;
    }
    return nullptr;
  }

  // One level for the next level's material; refused at the top or without it.
  void OnMedal(Player& player, const CSMedalOperaReq& request) {
    AchievementSave& state = State(player);
    auto medal = std::find_if(state.medals.begin(), state.medals.end(),
                              [&](const MedalRecord& m) { return m.type == request.medal_type; });
    if (medal == state.medals.end() || medal->level >= kMedalMaxLevel) return;
    // The cost stands in the row of the level being reached: a medal at 25 pays what row 26 asks.
    const MedalLevelRow* next = MedalRow(medal->type, medal->level + 1);
    if (!next || !Use<Bag>().Take(player, next->stuff_id, next->stuff_num)) return;
    ++medal->level;
    player.Send(SCMedalAllInfo{state.medals});
    Use<Roles>().Recalculate(player);
  }

  int64_t Now() const { return static_cast<int64_t>(server_.Now()); }

  void OnUseSoul(Player& player, const CSChineseZodiacUseSoul& request) {
    AchievementSave& state = State(player);
    const ZodiacTable& rows = Table<ZodiacTable>();
    if (request.zodiac_type < 0 || request.zodiac_type >= kSigns) return;
    const ZodiacSingleRow* sign = At(rows.single_info, request.zodiac_type);
    if (!sign || !Use<Bag>().Take(player, sign->item_id, sign->item_num)) return;
    ++state.zodiac.zodiac_level_list[request.zodiac_type];
    player.Send(state.zodiac);
    Use<Roles>().Recalculate(player);
  }

  void OnPromoteEquip(Player& player, const CSChineseZodiacPromoteEquip& request) {
    AchievementSave& state = State(player);
    if (request.zodiac_type < 0 || request.zodiac_type >= kSigns) return;
    if (state.zodiac.zodiac_level_list[request.zodiac_type] == 0) return;
    auto& slots = state.zodiac.chinesezodiac_equip_list[request.zodiac_type + 1];
    // Using find instead of [] keeps a slot number the table does not know from adding an entry to
    // the save.
    const auto slot = slots.find(request.equip_slot);
    if (slot == slots.end() || slot->second >= GameEnum::SHENGXIAO_EQUIP_MAX_LEVEL) return;
    for (const ZodiacEquipRow& row : Table<ZodiacTable>().equip) {
      if (row.slot != request.equip_slot) continue;
      if (!Use<Bag>().Take(player, row.consume_stuff_id, row.consume_stuff_num)) return;
      ++slot->second;
      // Only the one piece is sent, with the sign counted from 0 and the slot one lower than its
      // key: slot 3 goes out as 2.
      player.Send(SCChineseZodiacEquipInfo{.zodiac_type = request.zodiac_type,
                                           .equip_type = request.equip_slot - 1,
                                           .equip_level = slot->second});
      Use<Roles>().Recalculate(player);
      return;
    }
  }

  void OnPromoteXingHun(Player& player, const CSChineseZodiacPromoteXingHun& request) {
    AchievementSave& state = State(player);
    if (request.zodiac_type < 0 || request.zodiac_type >= kSigns) return;
    int& level = state.zodiac.xinghun_level_list[request.zodiac_type + 1];
    if (level >= kTopStarSoul) return;
    for (const ZodiacStarSoulRow& row : Table<ZodiacTable>().xinghun) {
      // Here the cost stands in the row of the present level, unlike the medals: going from 4 to 5
      // pays what row 4 asks.
      if (row.seq != request.zodiac_type || row.level != level) continue;
      if (!Use<Bag>().Take(player, row.consume_stuff_id, row.consume_stuff_num)) return;
      ++level;
      player.Send(state.zodiac);
      Use<Roles>().Recalculate(player);
      return;
    }
  }

  // One draw is free when due, then moves the free time on; otherwise draws are paid in gold.
  void OnDraw(Player& player, const CSChineseZodiacChouJiangOpera& request) {
    AchievementSave& state = State(player);
    const ZodiacTable& rows = Table<ZodiacTable>();
    if (state.draws.size() > kDrawsKept) state.draws.resize(kDrawsKept);
    if (request.choujiang_type == CHINESE_ZODIAC_CHOUJIANG_TYPE_GET_RECORD) {
      player.Send(SCChineseZodiacChouJiangRecordInfo{state.draws});
      return;
    }
    const bool ten = request.choujiang_type == CHINESE_ZODIAC_CHOUJIANG_TYPE_TEN;
    if (!ten && request.choujiang_type != CHINESE_ZODIAC_CHOUJIANG_TYPE_ONE) return;
    // With no prizes there is nothing to pick, so this stands before any payment or use of the
    // free draw.
    if (rows.choujiangcfg.empty()) return;
    // Despite its name the timestamp is the moment the next free draw falls due. Ten draws at once
    // are paid even when it has come.
    const bool free = !ten && state.zodiac.last_free_choujiang_timestamp <= Now();
    if (free) {
      state.zodiac.last_free_choujiang_timestamp =
          Now() + rows.other.choujiang_free_cd_h * kSecondsPerHour;
    } else if (!Use<Roles>().Spend(player, Money::kGold,
                                   ten ? rows.other.choujiang_ten_times_need_gold
                                       : rows.other.choujiang_one_times_need_gold)) {
      return;
    }
    SCChineseZodiacChouJiangResultInfo result;
    for (int draw = 0; draw < (ten ? kTenDraws : 1); ++draw) {
      const ZodiacPrizeRow& prize =
          rows.choujiangcfg[server_.Rng().Int(0, static_cast<int>(rows.choujiangcfg.size()) - 1)];
      result.index_list.push_back(prize.seq);
      Use<Bag>().GiveOrKeep(player, {prize.reward_item});
      // Put at the front to keep the newest first. The list may grow past the limit here and is
      // cut after the loop: 20 kept and 10 new make 30, then 20 again.
      state.draws.insert(state.draws.begin(), {.role_name = player.role.role_name,
                                               .item_id = prize.reward_item.item_id,
                                               .num = static_cast<int>(prize.reward_item.num),
                                               .timestamp = Now()});
    }
    if (state.draws.size() > kDrawsKept) state.draws.resize(kDrawsKept);
    player.Send(result);
    player.Send(SCChineseZodiacChouJiangRecordInfo{state.draws});
    // Only a free draw changes the zodiac message, by moving its timestamp.
    if (free) player.Send(state.zodiac);
  }

  int CardItem(int seq, int index) const {
    for (const HeShenStarRow& row : Table<HeShenLuoShuTable>().upgrade_star) {
      if (row.type == 0 && row.seq == seq && row.index == index) return row.item_id;
    }
    return 0;
  }

  // Without a star, the first row of the item is enough to tell its type, suit and index. With
  // one, null means the card has no such star, and that is what stops OnCard from raising a card
  // past the table's last.
  const HeShenStarRow* CardRow(int item_id, std::optional<int> star = {}) const {
    for (const HeShenStarRow& row : Table<HeShenLuoShuTable>().upgrade_star) {
      if (row.item_id == item_id && (!star || row.star_level == *star)) return &row;
    }
    return nullptr;
  }

  int64_t NeedOf(int type, int seq, int level) const {
    for (const HeShenUpgradeRow& row : Table<HeShenLuoShuTable>().shenhua_add) {
      if (row.type == type && row.seq == seq && row.level == level) return row.exp;
    }
    return 0;
  }

  // Activation takes one copy, a star its row's copies, feeding one copy of a top card raises
  // the suit; each answers with the card and its suit.
  void OnCard(Player& player, const CSHeShenLuoShuReq& request) {
    AchievementSave& state = State(player);
    const HeShenStarRow* card = CardRow(request.param1);
    if (!card) return;
    // References into the save: the steps below change it in place, and the answer after the
    // switch reads the new values through them.
    int& star = state.cards.data[card->type][card->seq][card->index];
    HeShenLuoShuUpgrade& suit = state.cards.upgrade_data[card->type][card->seq];
    Bag& bag = Use<Bag>();
    switch (request.opera_type) {
      case HESHENLUOSHU_REQ_TYPE_ACTIVATION:
        if (star >= 0 || !bag.Take(player, card->item_id, 1)) return;
        star = 0;
        break;
      case HESHENLUOSHU_REQ_TYPE_UPGRADELEVEL: {
        // A card not activated has no next star. The copies to pay stand in the row of the star
        // being reached, so going from 7 to 8 reads row 8.
        const HeShenStarRow* next = star >= 0 ? CardRow(card->item_id, star + 1) : nullptr;
        if (!next || !bag.Take(player, card->item_id, next->consume_jinghua)) return;
        ++star;
        break;
      }
      case HESHENLUOSHU_REQ_TYPE_DECOMPOSE:
        if (star < kCardTopStar || suit.level >= kSuitMaxLevel) return;
        if (!bag.Take(player, card->item_id, 1)) return;
        // Indexed by the suit number: suit 2 gains 100 per copy, and the clamp gives suits past 3
        // the last value, 200.
        suit.exp += kCopyExp[std::clamp<size_t>(card->seq, 0, std::size(kCopyExp) - 1)];
        // One copy may raise several levels, and what is left over stays. If the next two levels
        // need 250 and 300, 600 experience gives both and leaves 50. The test for a need above 0
        // matters: NeedOf answers 0 for a level the table lacks, which any experience would meet,
        // so the suit would climb to the top for nothing.
        while (suit.level < kSuitMaxLevel && NeedOf(card->type, card->seq, suit.level + 1) > 0 &&
               suit.exp >= NeedOf(card->type, card->seq, suit.level + 1)) {
          suit.exp -= NeedOf(card->type, card->seq, suit.level + 1);
          ++suit.level;
        }
        break;
      default:
        return;
    }
    player.Send(SCHeShenLuoShuChangeInfo{.param1 = card->type,
                                         .param2 = card->seq,
                                         .param3 = card->index,
                                         .param4 = star,
                                         .param5 = suit.level,
                                         .param6 = suit.exp});
    Use<Roles>().Recalculate(player);
  }
};

}  // namespace

REGISTER_FEATURE(Achievement);

}  // namespace corvanth::practice
