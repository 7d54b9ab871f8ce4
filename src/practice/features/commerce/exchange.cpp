// The exchange shops and the medicine counter: a score, gold or coin and a material turned into
// goods, within each offer's daily and weekly allowance, the cost rising with the exchanges made.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "base/json.h"
#include "base/maths.h"
#include "framework/tables/exchange_table.h"
#include "practice/features/character/roles.h"
#include "practice/features/events/calendar.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/social/guild/guild.h"
#include "protocol/exchange.h"

namespace corvanth::practice {
namespace {

constexpr int kDaysPerWeek = 7;
constexpr int kEveryProf = 5;
constexpr int kProfCodesPerTransfer = 10;
constexpr int kMostAtOnce = 999;

// What a role exchanged on one day and in one week of the calendar.
struct ExchangeRecords {
  static constexpr std::string_view kSaveName = "exchange_records";
  // The day and week that the two lists belong to; Records compares them with the calendar to drop
  // stale counts.
  int day = 0;
  int week = 0;
  std::vector<ConvertRecord> today;
  std::vector<ConvertRecord> this_week;
  FIELDS(day, week, today, this_week)
};

// The table gives prices as numbers or as text. Text must be a whole number to its last character:
// "120" gives 120, while "12a", an empty text or one too large gives 0. Negative prices become 0
// too, and Convert refuses a price of 0.
int64_t PriceOf(const Json& price) {
  if (price.IsNumber()) return std::max<int64_t>(std::llround(price.AsNumber()), 0);
  if (!price.IsString()) return 0;
  const std::string text = price.AsString();
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc{} && end == text.data() + text.size() ? std::max<int64_t>(value, 0) : 0;
}

// Finds the count or adds one at 0. The reference points into the vector, so use it before another
// record is added. Offers of the same kind and item share one count.
int& CountOf(std::vector<ConvertRecord>& records, int convert_type, int item_id) {
  for (ConvertRecord& record : records) {
    if (record.convert_type == convert_type && record.item_id == item_id)
      return record.convert_count;
  }
  return records.emplace_back(convert_type, item_id, 0).convert_count;
}

class Exchange : public Feature {
 public:
  explicit Exchange(Server& server) : Feature(server) {
    On(&Exchange::OnConvert);
    On(&Exchange::OnRecordRequest);
    On(&Exchange::OnPriceRequest);
    scope_ += Use<Calendar>().day_passed.Connect([this] {
      for (Player* player : server_.Players()) SendRecords(*player);
    });
  }

  void OnEnter(Player& player) override { SendRecords(player); }

 private:
  // Go through here for every read or write of the counts, since this is where those of a past day
  // or week are dropped.
  ExchangeRecords& Records(Player& player) {
    ExchangeRecords& records = player.State<ExchangeRecords>();
    const int day = Use<Calendar>().OpenDay();
    // Days 1 to 7 are week 0 and day 8 begins week 1; a day below 1 counts as day 1.
    const int week = (std::max(day, 1) - 1) / kDaysPerWeek;
    // Leaving out today empties it, while the week's list is carried over and judged by itself
    // below.
    if (records.day != day)
      records = {.day = day, .week = records.week, .this_week = records.this_week};
    if (records.week != week) records.this_week.clear();
    records.week = week;
    return records;
  }

  void SendRecords(Player& player) {
    const ExchangeRecords& records = Records(player);
    player.Send(SCConvertRecordInfo{records.today});
    player.Send(SCConvertWeekRecordInfo{records.this_week});
  }

  void OnRecordRequest(Player& player, const CSGetConvertRecordInfo&) { SendRecords(player); }

  // Gives the price multiple for the exchange with that place in the period. With bands 1 to 5 at
  // 1 and 6 to 10 at 2, the 7th costs double. The 12th, past the last band, still costs double,
  // because the highest multiple passed so far is kept. A group without bands gives 1.
  int64_t Multiple(int group, int ordinal) const {
    int multiple = 1;
    for (const MultipleCostRow& band : Table<ExchangeTable>().multiple_cost_cfg) {
      if (band.multiple_cost_id != group || band.times_min > ordinal) continue;
      multiple = std::max(multiple, band.price_multile);
      if (ordinal <= band.times_max) break;
    }
    return multiple;
  }

  // The cost of `num` more exchanges: each at the multiple of its place in the period, but
  // medicine at its plain price.
  int64_t Cost(Player& player, const ConvertOfferRow& row, int64_t per, int num) {
    if (row.conver_type == SCORE_TO_ITEM_TYPE::CS_MEDCHINE) return per * num;
    // Only the weekly kind counts its place from the week's start; the others begin again each
    // day.
    const int done = Done(player, row, row.conver_type == SCORE_TO_ITEM_TYPE::CS_WEEK_LIMIT);
    int64_t cost = 0;
    // Each exchange is priced by itself, as one request may cross bands. With the bands above, 4
    // done and a price of 10, three more cost 10 + 20 + 20 = 50.
    for (int i = 1; i <= num; ++i) cost += per * Multiple(row.multiple_cost_id, done + i);
    return cost;
  }

  int Done(Player& player, const ConvertOfferRow& row, bool this_week) {
    ExchangeRecords& records = Records(player);
    return CountOf(this_week ? records.this_week : records.today, row.conver_type, row.item_id);
  }

  // The currency that a kind is paid in: its client row's, coin for medicine, gold otherwise.
  int Currency(int convert_type) const {
    if (convert_type == SCORE_TO_ITEM_TYPE::CS_MEDCHINE) return Money::kCoin;
    const ExchangeClientRow* client =
        FindBy(Table<ExchangeTable>().client_cfg, &ExchangeClientRow::conver_type, convert_type);
    return client && client->vir_item_id != 0 ? client->vir_item_id : Money::kGold;
  }

  const ConvertOfferRow* Offer(int convert_type, int seq) const {
    return FindIf(Table<ExchangeTable>().convert_shop, [&](const ConvertOfferRow& row) {
      return row.conver_type == convert_type && row.seq == seq;
    });
  }

  bool MaySee(Player& player, const ConvertOfferRow& row) {
    const RoleVo& vo = Use<Roles>().Vo(player);
    // Only the last digit counts: prof 23 is matched as 3.
    const int prof = vo.prof % kProfCodesPerTransfer;
    return (row.show_limit == kEveryProf || row.show_limit == prof) &&
           vo.level >= row.require_value && vo.level >= row.role_level &&
           vo.level <= row.role_level_2;
  }

  void OnPriceRequest(Player& player, const CSConvertItemPriceInfo& request) {
    const ConvertOfferRow* row = Offer(request.scoretoitem_type, request.index);
    // Clamped and not refused, as this only quotes a price; the upper limit also bounds the loop
    // in Cost.
    const int num = std::clamp(request.num, 1, kMostAtOnce);
    player.Send(SCConvertItemPriceInfo{row ? Cost(player, *row, PriceOf(row->price), num) : 0});
  }

  void OnConvert(Player& player, const CSScoreToItemConvert& request) {
    Convert(player, request);
    // Sent after a refusal too, so the client's counts agree with the server's either way.
    SendRecords(player);
  }

  void Convert(Player& player, const CSScoreToItemConvert& request) {
    const ConvertOfferRow* row = Offer(request.scoretoitem_type, request.index);
    if (!row || !MaySee(player, *row)) return player.Refuse("That cannot be exchanged now.");
    const int num = request.num;
    if (num <= 0 || num > kMostAtOnce) return player.Refuse("Enter another amount.");
    const int daily = row->limit_convert_count;
    const int weekly = row->week_limit_convert_count;
    // A limit of 0 means none. A request that would pass a limit is refused whole: with 8 of 10
    // used, asking for 3 gives nothing.
    if ((daily > 0 && Done(player, *row, false) + num > daily) ||
        (weekly > 0 && Done(player, *row, true) + num > weekly))
      return player.Refuse("You have exchanged all that you may.");
    const int64_t per = PriceOf(row->price);
    if (per <= 0) return player.Refuse("That cannot be exchanged now.");
    // Both costs depend on the exchanges already made, so they are worked out before the counts go
    // up below.
    const int64_t cost = Cost(player, *row, per, num);
    const int64_t stuff = Cost(player, *row, row->need_stuff_count, num);
    const ItemDataWrapper goods{row->item_id, num, row->is_bind};
    if (!Use<Bag>().HasRoomFor(player, {goods}))
      return player.Refuse("There is not enough room in your bag.");
    // Checked before Pay, because nothing further down gives the payment back.
    if (row->need_stuff_id != 0 && Bag::Count(player, row->need_stuff_id) < stuff)
      return player.Refuse("You lack the materials.");
    if (!Pay(player, *row, cost)) return;
    if (row->need_stuff_id != 0 && !Use<Bag>().Take(player, row->need_stuff_id, stuff)) return;
    // Both lists are raised whatever the offer's kind, since its limits and its price may each
    // read a different one.
    CountOf(Records(player).today, row->conver_type, row->item_id) += num;
    CountOf(Records(player).this_week, row->conver_type, row->item_id) += num;
    Use<Bag>().GiveOrKeep(player, {goods});
  }

  bool Pay(Player& player, const ConvertOfferRow& row, int64_t cost) {
    if (row.conver_type == SCORE_TO_ITEM_TYPE::CS_GUILD_STORAGE) {
      return Use<Guild>().SpendStorageScore(player, cost);
    }
    const int currency = Currency(row.conver_type);
    // The client row may name an ordinary item in place of a currency; that is then taken from the
    // bag.
    if (Roles::IsCurrency(currency)) return Use<Roles>().Spend(player, currency, cost);
    return Use<Bag>().Take(player, currency, cost);
  }
};

}  // namespace

REGISTER_FEATURE(Exchange);

}  // namespace corvanth::practice
