/*
 * Keeps the titles a player owns and wears, and the times at which some run out. Grant adds to the
 * owned list, sends both lists and has Roles recalculate, which draws on Bonus through the
 * callback given in the constructor. Wear checks a requested list against the owned one and stores
 * it, and ShowWorn copies what is stored into the role's record. On entering, expired titles go
 * first, so that the record is filled from what is left.
 */
#include "practice/features/character/titles.h"

#include <map>
#include <set>

#include "base/maths.h"
#include "framework/tables/title_table.h"
#include "practice/features/character/roles.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/world/world.h"

namespace corvanth::practice {
namespace {

struct LevelTitle {
  int level = 0;
  int title_id = 0;
};

constexpr LevelTitle kLevelTitles[] = {{10, 1000}, {30, 1001}, {100, 1002}, {300, 1003}};

// The veteran won this one in an event; it is theirs for three days from their first visit.
constexpr int kVeteransEventTitle = 3003;
constexpr double kEventTitleSeconds = 3 * 24 * 3600;

struct TitleState {
  static constexpr std::string_view kSaveName = "titles";
  std::vector<int> owned;
  // The list as Wear accepted it, a pet's title included; ShowWorn splits it on a copy.
  std::vector<int> worn;
  std::map<int, int64_t> expiry;  // Server seconds, by title; titles absent here never run out.
  // The veteran's event title has yet to start running out.
  bool is_event_title_pending = false;
  FIELDS(owned, worn, expiry, is_event_title_pending)

  void Init(Role& role) {
    if (!role.is_veteran) return;
    // 9001 is their pet's: it rides in the worn list and shows above the pet.
    owned = {1000, 1001, 1002, 1003, 2000, 2002, 3000, kVeteransEventTitle, 7002, 9001};
    worn = {1003, 9001};
    is_event_title_pending = true;
  }
};

void SendInfo(Player& player) {
  const TitleState& state = player.State<TitleState>();
  player.Send(SCTitleInfo{state.owned, state.worn});
}

}  // namespace

Titles::Titles(Server& server) : Feature(server) {
  Use<Bag>().AddVeteranKit({{24281, 6}, {24283, 4}, {24284, 1}});
  Roles& roles = Use<Roles>();
  On(&Titles::OnOperate);
  OnGm("addtitle",
       [this](Player& player, const GmArguments& words) { Grant(player, words.Int(0)); });
  scope_ +=
      roles.AddBonus(CapabilityType::kTitle, [this](Player& player) { return Bonus(player); });
  scope_ += roles.info_sent.Connect([](Player& player) { SendInfo(player); });
  scope_ += roles.level_changed.Connect([this](Player& player) { GrantForLevel(player); });
}

void Titles::OnEnter(Player& player) {
  TitleState& state = player.State<TitleState>();
  // The flag is read and cleared in one step, so later visits keep the first deadline instead of
  // moving it on.
  if (std::exchange(state.is_event_title_pending, false)) {
    state.expiry[kVeteransEventTitle] = FloorToInt64(server_.Now() + kEventTitleSeconds);
  }
  DropExpired(player);
  ShowWorn(player);
}

void Titles::DropExpired(Player& player) {
  TitleState& state = player.State<TitleState>();
  // A title goes as soon as its second is reached. The predicate erases from the two vectors and
  // leaves the entry of the map being walked to erase_if.
  std::erase_if(state.expiry, [&](const auto& entry) {
    if (entry.second > server_.Now()) return false;
    std::erase(state.owned, entry.first);
    std::erase(state.worn, entry.first);
    return true;
  });
}

std::vector<SavedTitle> Titles::SavedTitles(Player& player) const {
  std::vector<SavedTitle> saved;
  for (const auto& [title_id, expired_time] : player.State<TitleState>().expiry) {
    saved.push_back({.title_id = title_id, .expired_time = expired_time});
  }
  return saved;
}

void Titles::Grant(Player& player, int title_id) {
  std::vector<int>& owned = player.State<TitleState>().owned;
  if (Contains(owned, title_id)) return;
  if (!FindBy(Table<TitleTable>().title_list, &TitleRow::title_id, title_id)) return;
  owned.push_back(title_id);
  SendInfo(player);
  // Bonus reads the owned list, so the title has to be in it by now.
  Use<Roles>().Recalculate(player);
}

bool Titles::Owns(Player& player, int title_id) const {
  return Contains(player.State<TitleState>().owned, title_id);
}

// Walks the whole table, so a role that jumps from level 9 to 35 gets both 1000 and 1001; Grant
// passes over those it has.
void Titles::GrantForLevel(Player& player) {
  for (const auto& [level, title_id] : kLevelTitles) {
    if (player.role.level >= level) Grant(player, title_id);
  }
}

void Titles::OnOperate(Player& player, const CSTitleOperate& request) {
  if (request.operate == TITLE_OPERTYPE::REQ_USE) return Wear(player, request.used_title_list);
  SendInfo(player);
}

// The new list replaces the old one whole or not at all. An empty list passes the checks and takes
// everything off.
void Titles::Wear(Player& player, const std::vector<int>& title_ids) {
  TitleState& state = player.State<TitleState>();
  const bool owns_all =
      std::ranges::all_of(title_ids, [&](int title_id) { return Contains(state.owned, title_id); });
  // Two entries of 1003 make a set of one, which is smaller than the list, so they are refused.
  const bool has_repeats = std::set(title_ids.begin(), title_ids.end()).size() < title_ids.size();
  if (!owns_all || has_repeats || std::ssize(title_ids) > kMostWornTitles) {
    return player.Refuse("You cannot wear those titles.");
  }
  state.worn = title_ids;
  ShowWorn(player);
  World::PlaceOf(player).Broadcast(
      SCRoleUsedTitleChange{World::ObjectOf(player).obj_id, title_ids});
  player.Notify("Your titles are on show.");
}

// A pet's title is worn by the pet: the role's record names it apart from the role's own.
void Titles::ShowWorn(Player& player) {
  std::vector<int> worn = player.State<TitleState>().worn;
  RoleVo& vo = Use<Roles>().Vo(player);
  // Cleared first, or a pet's title that was taken off would stay in the record.
  vo.use_pet_titleid = 0;
  for (const TitleRow& row : Table<TitleTable>().title_list) {
    if (row.title_type == TITLE_TYPE::LINGPO && std::erase(worn, row.title_id) > 0) {
      vo.use_pet_titleid = row.title_id;
    }
  }
  // Pads with zeros, so that slots left from a longer list are overwritten. The record's list
  // needs room for kMostWornTitles entries.
  worn.resize(kMostWornTitles);
  std::ranges::copy(worn, vo.used_title_list.begin());
}

// Owned titles count whether worn or not. Going by the table's rows means that an owned id without
// a row adds nothing.
Attribute Titles::Bonus(Player& player) const {
  Attribute total;
  for (const TitleRow& row : Table<TitleTable>().title_list) {
    if (!Contains(player.State<TitleState>().owned, row.title_id)) continue;
    total += {.max_hp = row.maxhp,
              .gong_ji = row.gongji,
              .fang_yu = row.fangyu,
              .po_jia = row.pojia,
              .fa_fang_yu = row.fa_fangyu};
  }
  return total;
}

REGISTER_FEATURE(Titles);

}  // namespace corvanth::practice
