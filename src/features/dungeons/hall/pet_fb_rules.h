#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "features/dungeons/hall/pet_fb_table.h"
#include "protocol/fuben_panel.h"

namespace corvanth {

struct VipRightRow;

// The pet dungeon's rules over the day's record, the table and the VIP row, kept free of windows
// so that the tab, its dialogs and the win panel's again button all answer alike.
namespace PetFbRules {

// The stars of a list position (the level before it); none when unknown.
using StarsOfPosition = std::function<std::optional<int>(int position)>;

// Entries left today: free plus bought less used; may go below 0.
int EntriesLeft(const SCNewPetFbOtherInfo& info, int free_times);
int EntriesOfTheDay(const SCNewPetFbOtherInfo& info, int free_times);

// For each list position from 1: whether the level may be chosen. A level opens at its role
// level once the level before it has all three stars; the first needs only the role level.
std::vector<bool> OpenFlags(const std::vector<PetFbTable::Level>& levels,
                            const StarsOfPosition& stars, int role_level);

// The list position chosen when the tab opens: the last level when the last is passed, the one
// after the highest passed when that has three stars and the role may enter it, else the highest
// passed level's own position.
int DefaultPosition(const std::vector<PetFbTable::Level>& levels, int pass_max_level,
                    const StarsOfPosition& stars, int role_level);

// What the buy dialog shows: entries still to buy at the role's VIP level out of that level's
// allowance, the allowance that the second line names, and the VIP level shown beside the role's.
struct BuyLines {
  int left = 0;
  int allowance = 0;
  int line2_allowance = 0;
  int next_vip = 0;
};
BuyLines ComputeBuyLines(const VipRightRow& row, int vip_level, int max_vip, int used);

// The two kinds that the pet buy dialog serves.
enum class BuyKind { kPet, kHighTeamEquip };

// What a tap on Buy does, with `buys_left` the pet buys left before it.
struct BuyStep {
  bool send = false;
  bool close = false;
};
BuyStep OnBuy(BuyKind kind, bool once, int buys_left);

// The sweep dialog's OK: buy one entry first when none is left and one may be bought.
inline bool SweepBuysFirst(int buys_left, bool entries_left) {
  return buys_left > 0 && !entries_left;
}

}  // namespace PetFbRules
}  // namespace corvanth
