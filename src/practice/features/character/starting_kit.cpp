// What a newcomer owns at first, and what the veteran owns before the features add their parts.

#include "practice/core/database.h"
#include "practice/features/inventory/bag.h"
#include "protocol/knapsack.h"

namespace corvanth::practice {
namespace {

using namespace GameEnum;

constexpr int kMainPartCount = EQUIP_INDEX_HUFU;
constexpr int kPlainPiece = 99;
// A played veteran has opened his bag all but its dearest grid, and keeps well clear of its end.
constexpr int kVeteranClosedGrids = 1;
// The veteran wears the imp that fetches drops, a month from its end.
constexpr int kVeteranImpType = 1;
constexpr int kVeteranImp = 10100;
constexpr int64_t kVeteranImpSeconds = 30 * 86400;
// The magic treasure the veteran wears beside his pieces, gained a week ago.
constexpr int kVeteranTreasure = 11004;
constexpr int64_t kVeteranTreasureAge = 7 * 86400;

struct Stack {
  int item_id = 0;
  int num = 0;
  int is_bind = 0;
};

constexpr Stack kNewcomerBag[] = {{28000, 1, 1}, {22001, 5, 1}};
// What the leader account's role carries before the newcomer's goods, each a way into a window of
// its own: the guild's name scroll, the seeker's compass, the mirror of rebirth and a boss horn.
constexpr Stack kLeaderTools[] = {{26917, 1, 1}, {26919, 1, 1}, {26920, 1, 1}, {22675, 1, 1}};
// After the newcomer's goods the leader carries two-hour rest stones, more than its nearly full
// offline rest takes.
constexpr Stack kLeaderRestStones[] = {{22536, 2, 1}};
// The veteran's everyday goods; each feature adds its own part (Bag::AddVeteranKit).
constexpr Stack kVeteranBag[] = {
    {22003, 25}, {22000, 12, 1}, {26100, 240}, {28555, 1},     {22021, 6},  {22010, 3},
    {26914, 40}, {28002, 2},     {26101, 36},  {22009, 5},     {28003, 3},  {22011, 8},
    {22012, 2},  {26915, 40},    {28004, 4},   {22000, 30, 1}, {22903, 30}, {22902, 50}};
constexpr Stack kVeteranStorage[] = {{26100, 500}, {26412, 12}, {22738, 8},
                                     {27010, 2},   {22002, 60}, {26218, 1}};

// The equipment table's numbering.
int EquipId(int part, int prof, int number) {
  const bool is_per_prof = part == EQUIP_INDEX_YIFU || part == EQUIP_INDEX_WUQI;
  return part * 1000 + (is_per_prof ? prof % 10 : kAnyProf) * 100 + number;
}

ItemDataWrapper Piece(int part, int prof, int order, int color, int stars = 0) {
  ItemDataWrapper item{
      .item_id = EquipId(part, prof, 6 * (order - 1) + color - 1), .num = 1, .has_param = 1};
  item.param.star_level = stars;
  const int first_legend = part >= EQUIP_INDEX_WUQI ? 1 : 7;
  for (int star = 0; star < stars; ++star)
    item.param.xianpin_type_list.push_back(first_legend + star);
  return item;
}

// A spare for each part. Four serve synthesis instead: three one-star red pieces that make a
// two-star one, and an orange pendant that turns the worn one pink. The boots are plain purple:
// the gear that the spirit pet's feeding takes unasked. None beats what is worn.
ItemDataWrapper Spare(int part, int prof) {
  switch (part) {
    case EQUIP_INDEX_TOUKUI:
    case EQUIP_INDEX_KUZI:
      return Piece(EQUIP_INDEX_TOUKUI, prof, 11, EQUIP_COLOR_RED, 1);
    case EQUIP_INDEX_YIFU:
      return Piece(EQUIP_INDEX_HUWAN, prof, 11, EQUIP_COLOR_RED, 1);
    case EQUIP_INDEX_XIANZHUI:
      return Piece(EQUIP_INDEX_XIANZHUI, prof, 10, EQUIP_COLOR_ORANGE, 2);
    case EQUIP_INDEX_XIEZI:
      return Piece(EQUIP_INDEX_XIEZI, prof, 3 + part / 2, EQUIP_COLOR_PURPLE);
    default:
      return Piece(part, prof, 3 + part / 2, 1 + part % 4);
  }
}

void Append(std::map<int, ItemDataWrapper>& grids, int first_index, ItemDataWrapper item) {
  item.index = first_index;
  while (grids.contains(item.index)) ++item.index;
  grids[item.index] = item;
}

void Append(std::map<int, ItemDataWrapper>& grids, int first_index, std::span<const Stack> stacks) {
  for (const Stack& stack : stacks)
    Append(grids, first_index, {stack.item_id, stack.num, stack.is_bind});
}

void EquipVeteran(BagState& state, int prof, const Bag& bag, double now) {
  state.storage_size = 40;
  state.imp = {kVeteranImpType,
               {.item_id = kVeteranImp,
                .num = 1,
                .is_bind = 1,
                .index = GameEnum::EQUIP_TYPE_XIAOGUI,
                .invalid_time = static_cast<int64_t>(now) + kVeteranImpSeconds}};
  state.treasure = {kVeteranTreasure, static_cast<int64_t>(now) - kVeteranTreasureAge};
  for (int part = 0; part < kMainPartCount; ++part) {
    Append(state.worn, part,
           Piece(part, prof, 11, part % 3 == 0 ? EQUIP_COLOR_RED : EQUIP_COLOR_ORANGE, 2));
    state.worn[part].is_bind = 1;
  }
  Append(state.grids, 0, Piece(EQUIP_INDEX_WUQI, prof, 12, EQUIP_COLOR_RED, 3));
  Append(state.grids, 0, kVeteranBag);
  for (const ItemDataWrapper& item : bag.VeteranKit()) Append(state.grids, 0, item);
  // Spares to sell and smelt, and a weapon of another profession.
  for (int part = 0; part < kMainPartCount; ++part) Append(state.grids, 0, Spare(part, prof));
  Append(state.grids, 0, Piece(EQUIP_INDEX_WUQI, prof % 10 % 4 + 1, 9, EQUIP_COLOR_PINK, 1));
  // Every feature's kit leaves him the room of his runs; when they fill it, the bag-full question,
  // counted against the largest bag, leads him to the quick sell.
  state.bag_size = COMMON_CONSTS::MAX_BAG_COUNT - kVeteranClosedGrids;
  Append(state.grids, COMMON_CONSTS::MAX_BAG_COUNT, kVeteranStorage);
}

}  // namespace

void BagState::Init(Role& role, Server& server) {
  if (role.is_veteran) return EquipVeteran(*this, role.prof, server.Use<Bag>(), server.Now());
  bag_size = 40;
  storage_size = 20;
  for (const int part : {EQUIP_INDEX_YIFU, EQUIP_INDEX_WUQI}) {
    Append(worn, part, {.item_id = EquipId(part, role.prof, kPlainPiece), .num = 1, .is_bind = 1});
  }
  if (role.account == Database::kLeaderAccount) Append(grids, 0, kLeaderTools);
  Append(grids, 0, kNewcomerBag);
  if (role.account == Database::kLeaderAccount) Append(grids, 0, kLeaderRestStones);
}

}  // namespace corvanth::practice
