/*
 * Turns the exchange table and the server's records into what the role is offered and at what
 * cost. The offer list filters the table by level and profession, then finds how often an item was
 * exchanged and passes that count plus one to the price bands. Unit price and multiple stay
 * separate in the result, so code that shows a cost has to multiply them. No result is cached: a
 * call reads the tables and records as they stand, so a list built before a new record arrives
 * must be built again.
 */
#include "features/commerce/exchange/exchange_data.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/maths.h"
#include "player/items/equip_data.h"
#include "player/items/item_data.h"
#include "player/role/role_data.h"
#include "protocol/game_enum.h"
#include "ui/controls/common_bar.h"

namespace corvanth {
namespace {

// An offer whose `show_limit` is 5 is open to all professions; another value must equal the role's
// base profession.
constexpr int kEveryProf = 5;
// Equipment with this search type gets neither a xianpin list nor the lucky mark, yet still gets a
// parameter block.
constexpr int kNoXianpinSearchType = 31;
constexpr int kWeaponXianpin[] = {1, 2, 3, 4, 5, 6};
constexpr int kArmourXianpin[] = {7, 8, 9, 10, 11, 12};

// Searches from the back: with counts 2 and then 5 for one kind and item, the answer is 5. An item
// without a record counts as 0.
int CountIn(const std::vector<ConvertRecord>& records, int convert_type, int item_id) {
  const auto last = std::ranges::find_if(records.rbegin(), records.rend(), [&](const auto& each) {
    return each.convert_type == convert_type && each.item_id == item_id;
  });
  return last == records.rend() ? 0 : last->convert_count;
}

}  // namespace

// Reads as 0 while the balances do not exist, so callers need no check of their own.
int64_t ExchangeData::RoleBalance(const std::string& name) {
  const RoleBalances* balances = RoleBalances::TryInstance();
  return balances ? balances->value(name) : 0;
}

// A number is rounded, so 2.6 reads as 3. Text must be digits to its very end: "120" gives 120,
// while "120a", an empty text or a value too large for 64 bits gives 0. Negative prices become 0
// in both forms.
int64_t ExchangeData::PriceOf(const Json& price) {
  if (price.IsNumber()) return std::max<int64_t>(std::llround(price.AsNumber()), 0);
  if (!price.IsString()) return 0;
  const std::string text = price.AsString();
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc{} && end == text.data() + text.size() ? std::max<int64_t>(value, 0) : 0;
}

std::vector<ExchangeOffer> ExchangeData::GetExchangeConfigByType(int convert_type) const {
  const int level = RoleData::Vo().level;
  const int prof = RoleData::BaseProf();
  // Without a client row the score cost stays at item 0 and count 0, which the offer's row in the
  // window takes as no cost to show.
  const ExchangeClientRow* client = ClientRow(convert_type);
  std::vector<ExchangeOffer> offers;
  for (const ConvertOfferRow& row : table_->convert_shop) {
    if (row.conver_type != convert_type) continue;
    if (row.show_limit != prof && row.show_limit != kEveryProf) continue;
    if (row.require_value > level) continue;
    // Both ends of the level range are included.
    if (level < row.role_level || level > row.role_level_2) continue;
    const int64_t price = PriceOf(row.price);
    // The band is asked about the coming exchange: after 5 exchanges, the multiple is that of the
    // sixth.
    const PriceBand band = GetCurMultipleAndNextDoubleTime(
        GetExchangeRecord(convert_type, row.item_id) + 1, row.multiple_cost_id);
    offers.push_back({.producd_seq = row.seq,
                      .conver_type = row.conver_type,
                      .product_id = row.item_id,
                      .is_bind = row.is_bind,
                      .price = price,
                      .stuff_id_1 = row.need_stuff_id,
                      .stuff_count_1 = row.need_stuff_count,
                      .stuff_id_2 = client ? client->vir_item_id : 0,
                      .stuff_count_2 = client ? price : 0,
                      .limit_convert_count = row.limit_convert_count,
                      .multiple_cost_id = row.multiple_cost_id,
                      .role_level = row.role_level,
                      .role_level_2 = row.role_level_2,
                      .cur_multiple = band.multiple,
                      .next_double_times = band.left});
  }
  return offers;
}

// Takes the group's rows in table order and stops at the first band that holds `next`, so bands
// must be listed from low to high. With 1 to 5 at multiple 1 and 6 to 10 at multiple 2, `next` 6
// gives multiple 2 and 11 - 6 = 5 left, the sixth itself included. For `next` 11 no band holds it:
// the highest multiple passed, 2, stays and `left` is 0.
PriceBand ExchangeData::GetCurMultipleAndNextDoubleTime(int next, int group) const {
  PriceBand band;
  for (const MultipleCostRow& row : table_->multiple_cost_cfg) {
    if (row.multiple_cost_id != group || row.times_min > next) continue;
    band.multiple = std::max(band.multiple, row.price_multile);
    if (next <= row.times_max) {
      band.left = row.times_max + 1 - next;
      break;
    }
  }
  return band;
}

int ExchangeData::GetExchangeRecord(int convert_type, int item_id) const {
  const bool weekly = convert_type == SCORE_TO_ITEM_TYPE::CS_WEEK_LIMIT;
  return CountIn(weekly ? week_records->convert_record : day_records->convert_record, convert_type,
                 item_id);
}

std::optional<int> ExchangeData::GetTabIndexByStuffId(int item_id) const {
  const ConvertOfferRow* row =
      FindBy(table_->convert_shop, &ConvertOfferRow::need_stuff_id, item_id);
  // Item 0 is refused even if a row matches, since an id of 0 stands for no material.
  return row && item_id != 0 ? std::optional(row->conver_type) : std::nullopt;
}

const ExchangeClientRow* ExchangeData::ClientRow(int convert_type) const {
  return FindBy(table_->client_cfg, &ExchangeClientRow::conver_type, convert_type);
}

std::vector<ExchangeClientRow> ExchangeData::GetClientCfgByType(int page) const {
  std::vector<ExchangeClientRow> rows;
  for (const ExchangeClientRow& row : table_->client_cfg)
    if (row.show_type == page) rows.push_back(row);
  // The rows are copies, so the swap leaves the table alone. Title positions follow this swapped
  // order: with kinds A, B, C in the table, position 2 is C.
  if (rows.size() >= 3) std::swap(rows[1], rows[2]);
  return rows;
}

std::optional<ItemParamData> ExchangeData::GetEquipMentParam(int item_id, int convert_type) const {
  const ItemConfig* config = ItemData::GetItemConfig(item_id);
  if (!config || config->big_type != GameEnum::ITEM_BIGTYPE_EQUIPMENT) return std::nullopt;
  ItemParamData param;
  // This sub type gets only a strengthen level; the lists and the lucky mark below belong to other
  // equipment.
  if (config->sub_type == GameEnum::EQUIP_TYPE_JINGLING) {
    param.strengthen_level = 1;
  } else if (config->search_type != kNoXianpinSearchType) {
    const bool first_kinds =
        EquipData::IsWQType(config->sub_type) || EquipData::IsSPType(config->sub_type);
    if (first_kinds) {
      param.xianpin_type_list.assign(std::begin(kWeaponXianpin), std::end(kWeaponXianpin));
    } else {
      param.xianpin_type_list.assign(std::begin(kArmourXianpin), std::end(kArmourXianpin));
    }
    if (convert_type == SCORE_TO_ITEM_TYPE::CS_EQUIP1) param.has_lucky = 1;
  }
  return param;
}

const ConvertOfferRow* ExchangeData::GetExchangeItemConfig(int convert_type, int item_id) const {
  return FindIf(table_->convert_shop, [&](const ConvertOfferRow& row) {
    return row.conver_type == convert_type && row.item_id == item_id;
  });
}

int64_t ExchangeData::GetMaxExchangeTimes(int item_id, int convert_type) const {
  const ExchangeClientRow* client = ClientRow(convert_type);
  const int64_t owned = client && !client->role_attr_name.empty()
                            ? RoleBalance(client->role_attr_name)
                            : RoleBalance("gold");
  const ConvertOfferRow* row = GetExchangeItemConfig(convert_type, item_id);
  const int64_t price = row ? PriceOf(row->price) : 0;
  // Also covers a missing offer, whose price is 0. Past this line `row` is not null and the
  // division is by a positive price.
  if (owned <= 0 || price <= 0) return 1;
  // With 1000 owned at a price of 150, `per` is 6. A weekly limit of 5 with 2 already recorded
  // leaves 3, and 3 is returned.
  const int64_t per = owned / price;
  if (row->week_limit_convert_count <= 0) return per;
  // An allowance used up, or past its end by the server's count, leaves 0 rather than a count
  // below nothing that a caller would offer as a choice.
  const int64_t left = row->week_limit_convert_count - GetExchangeRecord(convert_type, item_id);
  return std::max<int64_t>(std::min(per, left), 0);
}

}  // namespace corvanth
