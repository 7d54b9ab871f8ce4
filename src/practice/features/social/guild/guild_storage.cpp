/*
 * Handles a guild's shared store of equipment, the daily exchange of contribution for items, the
 * daily territory rewards and a member's star levels. Stored cells live in a vector in no fixed
 * order, with the full pieces in a map keyed by the same cell index, so both must change together.
 * Contents are seeded on first use, which is why each entry point checks the seeded flag before it
 * reads cells or score. Handlers check everything first, then move items through the bag, and
 * change guild or player state only once the bag call has succeeded. Changes to the store are then
 * pushed to the members who are online.
 */
#include <algorithm>
#include <array>
#include <map>
#include <string_view>
#include <vector>

#include "base/format.h"
#include "framework/tables/guild_config_table.h"
#include "framework/tables/lingyu_table.h"
#include "practice/features/character/day_counters.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/social/guild/guild.h"
#include "practice/server.h"

// The guild warehouse, the exchange and the territory welfare. Every request acts on the sender's
// own guild; a cell that a request names is range-checked and must still hold the item named.

namespace corvanth::practice {
namespace {

// Days are whole multiples of this in the server's clock, so every daily limit here turns over at
// the same moment.
constexpr int64_t kSecondsPerDay = 24 * 60 * 60;
// The cells a warehouse holds; how many of them are open grows with the guild's level.
constexpr int kMaxCells = 200;
// What the log calls each operation.
constexpr int kLogPut = 1;
constexpr int kLogDiscard = 2;
constexpr int kLogTake = 3;
// Putting in, taking out and discarding share this one event type; the log kinds above tell them
// apart.
constexpr int kStorageEvent = 10;
// Each donated piece earns the warehouse this much score, each taken one costs it.
constexpr int64_t kScorePerPiece = 40;
// The largest count a single exchange request may name, apart from the day's limit in the row.
constexpr int kMostExchanges = 99;
constexpr int kLeaderSeq = 0;
// Reward numbers run from 0 to 9, and each has its own bit in one day counter.
constexpr int kLingdiFlags = 10;

// The territory stars of a member: by slot, a level per colour.
struct GuildLingyuStars {
  static constexpr std::string_view kSaveName = "guild_lingyu";
  // Indexed by slot, then colour, with levels from 0 to 10. It is empty until the first request
  // sizes it.
  std::vector<std::vector<int>> levels;
  FIELDS(levels)
};
constexpr int kStarSlots = 10;
constexpr int kStarColors = 6;
constexpr int kTopStar = 10;
// One level per colour, so its length must equal kStarColors.
const std::vector<int> kVeteranFirstSlot = {kTopStar, 4, 2, 0, 0, 0};

// Today's exchanges of a member, by item.
struct GuildExchangeToday {
  static constexpr std::string_view kSaveName = "guild_exchange";
  // The day that the counts belong to; counts from another day are void.
  int64_t day = 0;
  std::map<int, int> counts;
  FIELDS(day, counts)
};

// What the veteran's guild keeps from the start: gear of several grades, colours and classes.
constexpr std::array<int, 14> kSeedItems = {512,  1113, 1214, 1315, 1416, 517,  2519,
                                            1120, 5221, 3522, 1125, 5226, 1427, 529};

// The pointer leads into the cells vector, so adding or erasing a cell makes it stale. Callers
// finish with it before they call EmptyCell.
GuildStorgeCell* CellAt(GuildStorage& storage, int index) {
  const auto found = std::ranges::find(storage.cells, index, &GuildStorgeCell::index);
  return found == storage.cells.end() ? nullptr : &*found;
}

// The usable cells at a guild level: the storage row of the highest level reached, or the
// table's default when no row is reached.
int OpenCells(const GuildConfigTable& table, int guild_level) {
  const GuildStorgeRow* reached = nullptr;
  for (const GuildStorgeRow& row : table.storge) {
    // Rows may stand in any order. With rows for levels 1, 5 and 10, a guild of level 7 gets the
    // row of level 5.
    if (row.level <= guild_level && (!reached || row.level > reached->level)) reached = &row;
  }
  return std::clamp(reached ? reached->open_count : GuildStorgeRow{}.open_count, 0, kMaxCells - 1);
}

std::optional<int> FreeCell(const GuildStorage& storage, int open_cells) {
  // Picks the lowest unused index: with cells 0, 1 and 3 taken it returns 2. An index freed by a
  // take or a discard is therefore used again.
  for (int index = 0; index < open_cells; ++index) {
    if (std::ranges::find(storage.cells, index, &GuildStorgeCell::index) == storage.cells.end())
      return index;
  }
  return std::nullopt;
}

// What a cell gives back: the piece that went in, or a plain one for a cell seeded bare.
ItemDataWrapper PieceIn(const GuildStorage& storage, const GuildStorgeCell& cell) {
  const auto piece = storage.pieces.find(cell.index);
  // The item ids are compared too, so a piece left under this index for a different item is never
  // handed out.
  if (piece != storage.pieces.end() && piece->second.item_id == cell.item_id) return piece->second;
  return {.item_id = cell.item_id, .num = 1, .is_bind = cell.is_bind};
}

// Drops the cell and its piece together; a piece left behind could come back with a later cell of
// the same index and item.
void EmptyCell(GuildStorage& storage, int index) {
  std::erase_if(storage.cells, [index](const auto& entry) { return entry.index == index; });
  storage.pieces.erase(index);
}

void Seed(GuildRecord& guild) {
  // Set before the guild is checked, so guilds that start empty are marked as well and no guild is
  // filled a second time.
  guild.storage.seeded = true;
  if (guild.guild_id != Guild::kVeteranGuild) return;
  // Enough for 32 pieces to be taken out at 40 each.
  guild.storage.score = 1'280;
  for (size_t place = 0; place < kSeedItems.size(); ++place) {
    guild.storage.cells.push_back(
        {.index = static_cast<int>(place), .item_id = kSeedItems[place], .num = 1});
  }
}

}  // namespace

void Guild::RegisterStorage() {
  On(&Guild::OnStorgeOperate);
  On(&Guild::OnStorgeDiscard);
  On(&Guild::OnGuildExchange);
  On(&Guild::OnLingdiReward);
  On(&Guild::OnLingyu);
}

// A star is raised with its material, one at a time, up to the tenth.
void Guild::OnLingyu(Player& player, const CSLingyuOperate& request) {
  GuildLingyuStars& stars = player.State<GuildLingyuStars>();
  // Runs on a member's first request, when the list is still empty, and makes the indexing below
  // valid.
  if (stars.levels.size() != kStarSlots) {
    stars.levels.assign(kStarSlots, std::vector<int>(kStarColors, 0));
    // The veteran's first slot has one colour raised to the top and two on their way.
    if (player.role.is_veteran) stars.levels.front() = kVeteranFirstSlot;
  }
  if (request.operate == EQUIP_GRID_OPERATE::EQUIPGRID_OPERATE_TYPE_LINGYU) {
    const int slot = request.param1;
    const int color = request.param2;
    if (slot < 0 || slot >= kStarSlots || color < 0 || color >= kStarColors)
      return player.Refuse("There is no such star.");
    int& level = stars.levels[static_cast<size_t>(slot)][static_cast<size_t>(color)];
    if (level >= kTopStar) return player.Refuse("That star is fully raised.");
    const auto& rows = Table<LingYuTable>().upstar;
    const auto row = std::ranges::find_if(rows, [&](const LingYuStarRow& star) {
      // Each row describes the step to its own level: a star at level 4 needs the row of level 5.
      return star.color == color && star.level == level + 1;
    });
    if (row == rows.end()) return player.Refuse("That star cannot be raised.");
    // The material is taken before the level rises, so a failed take leaves the star as it was.
    if (!Use<Bag>().Take(player, row->stuff_id, row->stuff_count)) return;
    ++level;
  }
  // Any other operation skips the raise and simply gets the current levels.
  player.Send(SCLingyuInfo{stars.levels});
}

void Guild::SendStorage(Player& player, GuildRecord& guild) {
  if (!guild.storage.seeded) Seed(guild);
  player.Send(
      SCGuildStorgeInfo{.open_grid_count = OpenCells(Table<GuildConfigTable>(), guild.level),
                        .item_list = guild.storage.cells,
                        .guild_storage_score = guild.storage.score});
}

// Sends the one changed cell and then the whole store, since the score changes along with the
// cells.
void Guild::PushStorageCell(GuildRecord& guild, const GuildStorgeCell& cell) {
  for (const GuildMemberEntry& member : guild.members) {
    if (Player* online = server_.FindPlayer(member.uid)) {
      online->Send(SCGuildStorgeChange{cell});
      SendStorage(*online, guild);
    }
  }
}

bool Guild::SpendStorageScore(Player& player, int64_t score) {
  GuildRecord* guild = MemberGuild(player);
  if (!guild) return false;
  if (!guild->storage.seeded) Seed(*guild);
  // A negative amount is refused because subtracting it would raise the score. Zero passes and
  // leaves the score alone.
  if (score < 0 || guild->storage.score < score) {
    player.Refuse("The warehouse score is too low.");
    return false;
  }
  guild->storage.score -= score;
  for (const GuildMemberEntry& member : guild->members) {
    if (Player* online = server_.FindPlayer(member.uid)) SendStorage(*online, *guild);
  }
  return true;
}

void Guild::OnStorgeOperate(Player& player, const CSGuildStorgeOperate& request) {
  GuildRecord* guild = MemberGuild(player);
  if (!guild) return;
  if (!guild->storage.seeded) Seed(*guild);
  using namespace GUILD_STORGE_OPERATE;
  switch (request.operate_type) {
    case GUILD_STORGE_OPERATE_REQ_INFO: {
      SendStorage(player, *guild);
      GuildExchangeToday& today = player.State<GuildExchangeToday>();
      // Only the counts are cleared here; the stored day stays old until the next exchange
      // replaces the whole record.
      if (today.day != static_cast<int64_t>(server_.Now()) / kSecondsPerDay) today.counts.clear();
      player.Send(SCExchangeInfo{today.counts});
      return;
    }
    case GUILD_STORGE_OPERATE_PUTON_ITEM:
      return PutIn(player, *guild, request.param1);
    case GUILD_STORGE_OPERATE_TAKE_ITEM:
      return TakeOut(player, *guild, request.param1, request.param2);
    default:
      return player.Refuse("That is no warehouse operation.");
  }
}

// Only unbound equipment goes in, one piece at a time.
void Guild::PutIn(Player& player, GuildRecord& guild, int bag_index) {
  const ItemDataWrapper* held = Bag::Grid(player, bag_index);
  const ItemConfig* config = held ? Use<Bag>().FindItem(held->item_id) : nullptr;
  if (!config || !config->IsEquipment() || held->is_bind == 1)
    return player.Refuse("Only unbound equipment can go into the warehouse.");
  const std::optional<int> free =
      FreeCell(guild.storage, OpenCells(Table<GuildConfigTable>(), guild.level));
  if (!free) return player.Refuse("The warehouse is full.");
  const GuildStorgeCell cell{.index = *free, .item_id = held->item_id, .num = 1};
  // Copied while the piece is still in the bag, because the next step removes it from the grid.
  // The copy keeps the piece's own properties for whoever takes it out later.
  ItemDataWrapper piece = *held;
  piece.num = 1;
  Use<Bag>().TakeFromGrid(player, bag_index, 1);
  guild.storage.cells.push_back(cell);
  guild.storage.pieces[cell.index] = piece;
  guild.storage.score += kScorePerPiece;
  AddEvent(guild, kStorageEvent, player.role.role_name, PostOf(player.role.role_id), kLogPut);
  // Writes to the newest log entry, so this must directly follow AddEvent.
  guild.events.back().param1 = cell.item_id;
  PushStorageCell(guild, cell);
}

// Moves all or nothing. If the two stores together exceed the target's open cells it returns false
// with every item still in place: with 40 open, 14 and 26 fit, 14 and 27 do not.
bool Guild::MoveStorage(GuildRecord& from, GuildRecord& into) {
  if (!from.storage.seeded) Seed(from);
  if (!into.storage.seeded) Seed(into);
  const int open_cells = OpenCells(Table<GuildConfigTable>(), into.level);
  if (into.storage.cells.size() + from.storage.cells.size() > static_cast<size_t>(open_cells))
    return false;
  for (const GuildStorgeCell& cell : from.storage.cells) {
    GuildStorgeCell moved = cell;
    // The size check above guarantees a free index for each cell, so value() cannot fail. Indexes
    // are assigned afresh because both stores may use the same ones.
    moved.index = FreeCell(into.storage, open_cells).value();
    into.storage.pieces[moved.index] = PieceIn(from.storage, cell);
    into.storage.cells.push_back(moved);
  }
  into.storage.score += from.storage.score;
  // Clears cells, pieces and score, but keeps the flag so that the emptied store is not seeded
  // again.
  from.storage = {.seeded = true};
  return true;
}

void Guild::TakeOut(Player& player, GuildRecord& guild, int cell, int item_id) {
  GuildStorgeCell* stored = cell >= 0 && cell < kMaxCells ? CellAt(guild.storage, cell) : nullptr;
  if (!stored || stored->item_id != item_id)
    return player.Refuse("That item has left the warehouse.");
  if (guild.storage.score < kScorePerPiece) return player.Refuse("The warehouse score is too low.");
  // The piece is given before the cell is emptied, so when the bag cannot take it the store and
  // the score stay unchanged.
  if (!Use<Bag>().Give(player, {PieceIn(guild.storage, *stored)})) return;
  guild.storage.score -= kScorePerPiece;
  EmptyCell(guild.storage, cell);
  AddEvent(guild, kStorageEvent, player.role.role_name, PostOf(player.role.role_id), kLogTake);
  guild.events.back().param1 = item_id;
  // Carries just the index, as the cell now holds nothing.
  PushStorageCell(guild, {.index = cell});
}

// The leader and deputy discard what still lies where they saw it; the rest is left alone.
void Guild::OnStorgeDiscard(Player& player, const CSGuildStorgeDiscardItem& request) {
  GuildRecord* guild = OfficerGuild(player);
  if (!guild) return;
  int discarded = 0;
  for (const GuildStorgeDiscardEntry& entry : request.item_list) {
    const int cell = entry.storge_index;
    GuildStorgeCell* stored =
        cell >= 0 && cell < kMaxCells ? CellAt(guild->storage, cell) : nullptr;
    // An entry named twice counts once, since its cell is already empty the second time.
    // Discarding leaves the score alone.
    if (!stored || stored->item_id != entry.item_id) continue;
    EmptyCell(guild->storage, cell);
    AddEvent(*guild, kStorageEvent, player.role.role_name, PostOf(player.role.role_id),
             kLogDiscard);
    guild->events.back().param1 = entry.item_id;
    PushStorageCell(*guild, {.index = cell});
    ++discarded;
  }
  if (discarded == 0) return player.Refuse("Nothing of that is in the warehouse now.");
  player.Notify(Format("%d items were discarded.", discarded));
}

void Guild::OnGuildExchange(Player& player, const CSGuildExchange& request) {
  GuildRecord* guild = MemberGuild(player);
  if (!guild) return;
  const auto& rows = Table<GuildConfigTable>().exchange_config;
  const auto row = std::ranges::find(rows, request.item_id, &GuildExchangeRow::item_id);
  // The lower bound also keeps the cost from turning negative, which would add contribution.
  if (row == rows.end() || request.item_num < 1 || request.item_num > kMostExchanges)
    return player.Refuse("That cannot be exchanged.");
  if (guild->level < row->guild_level_limit) return player.Refuse("The guild's level is too low.");
  GuildExchangeToday& today = player.State<GuildExchangeToday>();
  const int64_t day = static_cast<int64_t>(server_.Now()) / kSecondsPerDay;
  // Must come before the reference to the count is taken, as replacing the record destroys the old
  // map entries.
  if (today.day != day) today = {.day = day};
  int& count = today.counts[row->item_id];
  // With a limit of 5 and 3 already exchanged, a request for 2 passes and one for 3 is refused
  // whole.
  if (count + request.item_num > row->max_day_times)
    return player.Refuse("No exchanges of that are left today.");
  GuildMemberEntry* member = guild->FindMember(player.role.role_id);
  const int64_t cost = row->cost_gongxian * request.item_num;
  if (member->gongxian < cost) return player.Refuse("Your contribution is too low.");
  if (!Use<Bag>().Give(player, row->item_id, request.item_num)) return;
  member->gongxian -= cost;
  count += request.item_num;
  player.Send(SCExchangeInfo{today.counts});
  PushMembership(player);
}

// seq 0 is the leader's; the members' rows ask for the day's contribution.
void Guild::OnLingdiReward(Player& player, const CSGuildLingdiReward& request) {
  GuildRecord* guild = MemberGuild(player);
  if (!guild) return;
  const auto& rows = Table<GuildConfigTable>().guild_lingdi_reward;
  const auto row = std::ranges::find(rows, request.seq, &GuildLingdiRewardRow::seq);
  if (row == rows.end() || request.seq < 0 || request.seq >= kLingdiFlags)
    return player.Refuse("There is no such reward.");
  if (request.seq == kLeaderSeq && PostOf(player.role.role_id) != GuildPost::kLeader)
    return player.Refuse("Only the guild leader takes that reward.");
  if (request.seq != kLeaderSeq && MeritToday(player).day_longhun < row->need_gongxian)
    return player.Refuse("Your contribution today is too low.");
  DayCounters& counters = Use<DayCounters>();
  const int taken = counters.Get(player, DAYCOUNT_ID_GUILD_LINGDI_REWARD);
  // Reward 3 uses bit 8; with reward 1 also taken, the counter reads 10.
  const int bit = 1 << request.seq;
  // Counting from 1 keeps a stored 0 from ever matching today.
  const int64_t today = static_cast<int64_t>(server_.Now()) / kSecondsPerDay + 1;
  const bool leaders = request.seq == kLeaderSeq;
  // The leader's reward is also marked on the guild, so a new leader cannot take it again on the
  // day the post changes hands.
  if ((taken & bit) || (leaders && guild->leader_reward_day == today))
    return player.Refuse("That reward is taken today.");
  if (!Use<Bag>().Give(player, {row->reward_item})) return;
  counters.Set(player, DAYCOUNT_ID_GUILD_LINGDI_REWARD, taken | bit);
  if (leaders) guild->leader_reward_day = today;
}

}  // namespace corvanth::practice
