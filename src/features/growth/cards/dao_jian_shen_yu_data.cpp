/*
 * Works out what the player holds and what it is worth by joining table rows with info_, the state
 * last reported by the server. SetCardzuInfo replaces that state and SetCardzuUpdateInfo merges a
 * change into it; the answers are computed on each call, so no derived value needs refreshing.
 * Combination levels give the count of active ones, which decides whether the next group is open,
 * and that in turn limits the glow.
 */
#include "features/growth/cards/dao_jian_shen_yu_data.h"

#include <algorithm>

#include "base/maths.h"
#include "framework/util/common_data_manager.h"
#include "player/role/role_data.h"

namespace corvanth {
namespace {

// An id the server has not listed reads as 0, so such a card counts as not held and such a
// combination as level 0.
int ValueOr0(const std::map<int, int>& map, int key) {
  const int* value = Find(map, key);
  return value ? *value : 0;
}

}  // namespace

// Stars repeat along the ids. With six stars, id 0 gives 1, id 4 gives 5, and id 5 leaves a
// remainder of 0, read as 6; id 6 starts again at 1. The result stays within 1 to kStars, which
// GetCardNum needs for its array index.
int CardStar(int card_id) {
  const int star = static_cast<int>(FloorMod(card_id + 1, DaoJianShenYuData::kStars));
  return star == 0 ? DaoJianShenYuData::kStars : star;
}

void DaoJianShenYuData::SetCardzuInfo(const SCCardzuAllInfo& msg) {
  info_ = {.lingli = msg.lingli,
           .today_coin_buy_card_times = msg.today_coin_buy_card_times,
           .all_card_count_list = msg.all_card_count_list,
           .all_zuhe_level_list = msg.all_zuhe_level_list,
           .free_times = msg.free_times};
}

void DaoJianShenYuData::SetCardzuUpdateInfo(const SCCardzuChangeNotify& msg) {
  info_.lingli = msg.lingli;
  info_.today_coin_buy_card_times = msg.today_coin_buy_card_times;
  // A negative id means no combination changed; storing it would add a stray entry to the map.
  if (msg.change_zuhe_id >= 0)
    info_.all_zuhe_level_list[msg.change_zuhe_id] = msg.change_zuhe_level;
  // These counts are new totals, not differences, and cards not in the list keep theirs.
  // GetChangeData must run before this, or it finds no gain.
  for (const CardCountRecord& card : msg.change_card_list) {
    info_.all_card_count_list[card.card_id] = card.count;
  }
  info_.free_times = msg.free_times;
}

int DaoJianShenYuData::GetCardCount(int card_id) const {
  return ValueOr0(info_.all_card_count_list, card_id);
}

int DaoJianShenYuData::GetCardzuLevel(int zuhe_idx) const {
  return ValueOr0(info_.all_zuhe_level_list, zuhe_idx);
}

int DaoJianShenYuData::GetCoinBuyLeftTimes(int group_id) const {
  return GetBuyLingLiInfoCfg().bind_gold_chouka_max_time -
         ValueOr0(info_.today_coin_buy_card_times, group_id);
}

void DaoJianShenYuData::SetCurSecCardzuIndex(int index) {
  cur_group_ = std::clamp(index, 1, kGroups);
}

const CardzuOtherRow& DaoJianShenYuData::GetBuyLingLiInfoCfg() const {
  // Static because a reference to it is returned and has to outlive the call.
  static const CardzuOtherRow kNone;
  return Rows().other.empty() ? kNone : Rows().other.front();
}

const CardInfoRow* DaoJianShenYuData::GetXianJianCardInfoCfg(int card_id) const {
  return FindBy(Rows().card_info, &CardInfoRow::card_idx, card_id);
}

const CardzuInfoRow* DaoJianShenYuData::GetXianJianCardzuCfg(int group_id) const {
  return FindBy(Rows().cardzu_info, &CardzuInfoRow::cardzu_id, group_id);
}

std::string DaoJianShenYuData::GetCardzuActiveName(int group_id) const {
  const CardzuInfoRow* row = GetXianJianCardzuCfg(group_id);
  return row ? row->cardzu_name : std::string();
}

std::vector<ZuheInfoRow> DaoJianShenYuData::GetXianJianCardJoinCfg(int group_id) const {
  std::vector<ZuheInfoRow> rows;
  for (const ZuheInfoRow& row : Rows().zuhe_info) {
    if (row.cardzu_id == group_id) rows.push_back(row);
  }
  std::ranges::stable_sort(rows, {}, &ZuheInfoRow::zuhe_idx);
  return rows;
}

const ZuheInfoRow* DaoJianShenYuData::GetCardJoinCfg(int zuhe_idx) const {
  return FindBy(Rows().zuhe_info, &ZuheInfoRow::zuhe_idx, zuhe_idx);
}

const CardzuUpgradeRow* DaoJianShenYuData::GetXianJianCardLvCfg(std::optional<int> zuhe_idx,
                                                                std::optional<int> level) const {
  if (!zuhe_idx || !level) return nullptr;
  return FindIf(Rows().cardzu_upgrade, [&](const CardzuUpgradeRow& row) {
    return row.zuhe_idx == *zuhe_idx && row.zuhe_level == *level;
  });
}

int DaoJianShenYuData::GetXianJianCardMaxLv(int zuhe_idx) const {
  int highest = 0;
  for (const CardzuUpgradeRow& row : Rows().cardzu_upgrade) {
    if (row.zuhe_idx == zuhe_idx) highest = std::max(highest, row.zuhe_level);
  }
  return highest;
}

int DaoJianShenYuData::GetXianJianCardActNum(std::optional<int> group_id) const {
  int count = 0;
  for (const ZuheInfoRow& row : Rows().zuhe_info) {
    if (group_id && row.cardzu_id != *group_id) continue;
    if (GetCardzuLevel(row.zuhe_idx) > 0) ++count;
  }
  return count;
}

CardzuAttr DaoJianShenYuData::GetXianJianCardAttr(int group_id) const {
  return GetXianJianCardAttr(group_id, info_.all_zuhe_level_list);
}

// Taking the levels as an argument lets a caller value levels other than the stored ones without
// touching info_.
CardzuAttr DaoJianShenYuData::GetXianJianCardAttr(int group_id,
                                                  const std::map<int, int>& levels) const {
  Attribute sum;
  for (const ZuheInfoRow& row : GetXianJianCardJoinCfg(group_id)) {
    const int level = ValueOr0(levels, row.zuhe_idx);
    if (level <= 0) continue;
    sum = CommonDataManager::AddAttributeAttr(
        sum, CommonDataManager::GetAttributteByClass(GetXianJianCardLvCfg(row.zuhe_idx, level)));
  }
  return {.attribute = sum, .capability = CommonDataManager::GetCapability(sum)};
}

// A group opens on the combinations active in the group before it: group 2 with need_active_count
// 3 opens once three of group 1 are above level 0. Group 0 has no predecessor, so its have is 0
// and it is open when its need is 0.
std::map<int, CardzuState> DaoJianShenYuData::GetCardzuActiveState() const {
  std::map<int, CardzuState> states;
  for (const CardzuInfoRow& row : Rows().cardzu_info) {
    const bool first = row.cardzu_id <= 0;
    const int have = first ? 0 : GetXianJianCardActNum(row.cardzu_id - 1);
    states[row.cardzu_id] = {
        .cardzu_id = row.cardzu_id,
        .is_active = row.need_active_count <= have,
        .former_name = first ? std::string() : GetCardzuActiveName(row.cardzu_id - 1),
        .need_active_count = row.need_active_count,
        .have_active_count = have,
        .capability = GetXianJianCardAttr(row.cardzu_id).capability};
  }
  return states;
}

bool DaoJianShenYuData::IsGroupOpen(int group_id) const {
  const std::map<int, CardzuState> states = GetCardzuActiveState();
  const CardzuState* state = Find(states, group_id);
  return state && state->is_active;
}

std::pair<int, int> DaoJianShenYuData::GetCardALLActiveCount() const {
  return {GetXianJianCardActNum(), static_cast<int>(Rows().zuhe_info.size())};
}

// Cards are taken by position: group g starts at row g * kCardsPerGroup, so card_info must keep
// its cards in group order. The product is 64-bit so that a large id can't overflow, and a table
// that ends early gives a shorter list.
std::vector<CardRecord> DaoJianShenYuData::GetCarDataList(int group_id) const {
  std::vector<CardRecord> cards;
  if (group_id < 0) return cards;
  const std::vector<CardInfoRow>& rows = Rows().card_info;
  for (int k = 0; k < kCardsPerGroup; ++k) {
    const CardInfoRow* row = At(rows, int64_t{group_id} * kCardsPerGroup + k);
    if (!row) break;
    cards.push_back({.card_id = row->card_idx, .num = GetCardCount(row->card_idx)});
  }
  return cards;
}

std::array<int64_t, DaoJianShenYuData::kStars> DaoJianShenYuData::GetCardNum() const {
  std::array<int64_t, kStars> totals{};
  for (const CardRecord& card : GetCarDataList(GetCurGroupId())) {
    totals[CardStar(card.card_id) - 1] += card.num;
  }
  return totals;
}

// The first card with this star answers for the rest, so cards of one star must pay alike.
int64_t DaoJianShenYuData::GetLingliNum(int star) const {
  const CardInfoRow* row = FindBy(Rows().card_info, &CardInfoRow::star_count, star);
  return row ? row->got_lingli : 0;
}

bool DaoJianShenYuData::CanGlow(int group_id) const {
  // IsGroupOpen rebuilds the state of every group, so it comes last, after the cheap tests.
  return RoleData::Instance().GetRoleInfo().bind_gold >= kGlowBindGold &&
         ValueOr0(info_.today_coin_buy_card_times, group_id) < kGlowDraws && IsGroupOpen(group_id);
}

// Counts groups, not draws: a group with several draws left adds 1.
int DaoJianShenYuData::GetFreeTimes() const {
  int count = 0;
  for (const auto& [group_id, draws] : info_.today_coin_buy_card_times) {
    if (draws < kGlowDraws && RoleData::Instance().GetRoleInfo().bind_gold > kGlowBindGold &&
        IsGroupOpen(group_id)) {
      ++count;
    }
  }
  return count;
}

std::vector<CardRecord> DaoJianShenYuData::GetChangeData(
    const std::vector<CardCountRecord>& changes) const {
  std::vector<CardRecord> gained;
  for (const CardCountRecord& change : changes) {
    // Holding 2 with 5 reported gives three records of one copy each; a count that fell gives a
    // negative d and no record. The cap covers the changes together, so cards late in the list may
    // be cut.
    const int64_t d = int64_t{change.count} - GetCardCount(change.card_id);
    for (int64_t i = 0; i < d && gained.size() < kMostGained; ++i) {
      gained.push_back({.card_id = change.card_id, .num = 1});
    }
  }
  return gained;
}

std::vector<CardRecord> DaoJianShenYuData::Needs(const ZuheInfoRow& row) {
  const std::array<std::pair<int, int>, ZuheInfoRow::kNeeds> needs = {
      std::pair{row.need_card1_id, row.need_card1_num},
      std::pair{row.need_card2_id, row.need_card2_num},
      std::pair{row.need_card3_id, row.need_card3_num}};
  std::vector<CardRecord> used;
  for (const auto& [card_id, num] : needs) {
    // A need of 0 marks an unused slot, whose card id must not be taken for a requirement.
    if (num > 0) used.push_back({.card_id = card_id, .num = num});
  }
  return used;
}

bool DaoJianShenYuData::NeedsMet(const ZuheInfoRow& row) const {
  // With no needs at all the list is empty and the answer is true.
  return std::ranges::all_of(Needs(row), [this](const CardRecord& need) {
    return GetCardCount(need.card_id) >= need.num;
  });
}

}  // namespace corvanth
