#include <algorithm>
#include <string>
#include <vector>

#include "framework/tables/combine_activity_table.h"
#include "practice/features/character/roles.h"
#include "practice/features/events/activities.h"
#include "practice/features/events/calendar.h"
#include "practice/features/events/combine_server.h"
#include "practice/features/inventory/bag.h"
#include "protocol/activity_type.h"
#include "protocol/combine_server.h"

namespace corvanth::practice {
namespace {

constexpr int64_t kDaySeconds = 86400;
constexpr int kRecordsKept = 20;
constexpr int kOneShare = 1;
// Other buyers, so that the list of winners has something in it from the start: names that the
// game lets a player take.
const char* const kBuyers[] = {"MeiLan", "ZhouJi", "Silver", "QingYu", "HaiLi"};

// The whole server's limited buying.
struct CloudBuyState {
  static constexpr std::string_view kSaveName = "lucky_buy";
  int batch = 0;
  int sold = 0;  // Shares of the batch.
  std::vector<CloudBuyRecord> records;
  CloudBuyRecord last_top;
  FIELDS(batch, sold, records, last_top)

  void Init(Server&) {
    sold = 37;
    for (size_t k = 0; k < std::size(kBuyers); ++k) {
      records.push_back({kBuyers[k], 51001 + static_cast<int>(k)});
    }
    last_top = {"Ysolde", 51101};
  }
};

struct CloudBuyRole {
  static constexpr std::string_view kSaveName = "lucky_buy_role";
  int bought = 0;
  FIELDS(bought)
};

// The limited buying of the merged-server celebration, open while the celebration runs. A share
// costs gold and wins one of the batch's prizes, and the batch's last share also wins its top
// prize.
class LuckyBuy : public Feature {
 public:
  explicit LuckyBuy(Server& server) : Feature(server) {
    On(&LuckyBuy::Operate);
    Use<CombineServer>().fill_lucky_buy = [this](Player& player, SCCSAActivityInfo& info,
                                                 SCCSARoleInfo& role) { Fill(player, info, role); };
  }

 private:
  void Operate(Player& player, const CSCSARoleOperaReq& request) {
    if (request.sub_type != CSActSubType::CSA_SUB_TYPE_LIMIT_BUY) return;
    if (!Use<Activities>().IsOpen(ACTIVITY_TYPE::COMBINE_SERVER)) {
      return player.Refuse("The lucky buy waits for the reunion.");
    }
    if (request.param_1 != kOneShare) return player.Refuse("One share at a time.");
    Buy(player);
  }

  void Buy(Player& player) {
    CloudBuyState& state = server_.Shared<CloudBuyState>();
    const std::vector<CloudBuyRow> prizes =
        RowsOf(Table<CombineActivityTable>().cloud_buy_item, state.batch);
    if (prizes.empty()) return player.Refuse("The treasury has nothing on sale.");
    const CloudBuyRow& prize = server_.Rng().Pick(prizes);
    if (!Use<Bag>().HasRoomFor(player, {prize.reward_item})) return player.Refuse("Bag full.");
    if (!Use<Roles>().Spend(player, Money::kGold, Other().cloud_buy_cost_gold)) return;
    Use<Bag>().GiveOrKeep(player, {prize.reward_item}, PUT_REASON_TYPE::PUT_REASON_CAS_CLOUD_BUY);
    ++player.State<CloudBuyRole>().bought;
    Record(state, {player.role.role_name, prize.reward_item.item_id});
    player.Send(SCCSACloudBuyResult{.reward_seq = prize.seq});
    if (++state.sold >= Other().cloud_buy_total_times) EndBatch(player, state);
    for (Player* each : server_.Players()) SendInfo(*each);
  }

  // The last buyer of a batch takes its top prize, and the next batch goes on sale.
  void EndBatch(Player& player, CloudBuyState& state) {
    const std::vector<CloudBuyRow> top =
        RowsOf(Table<CombineActivityTable>().cloud_buy_flush, state.batch);
    if (!top.empty()) {
      Use<Bag>().GiveOrKeep(player, {top.front().reward_item},
                            PUT_REASON_TYPE::PUT_REASON_CAS_CLOUD_BUY);
      state.last_top = {player.role.role_name, top.front().reward_item.item_id};
    }
    state.sold = 0;
    const bool has_next =
        !RowsOf(Table<CombineActivityTable>().cloud_buy_item, state.batch + 1).empty();
    state.batch = has_next ? state.batch + 1 : 0;
  }

  static void Record(CloudBuyState& state, CloudBuyRecord record) {
    state.records.insert(state.records.begin(), std::move(record));
    if (state.records.size() > kRecordsKept) state.records.resize(kRecordsKept);
  }

  CombineOtherRow Other() const {
    const std::vector<CombineOtherRow>& other = Table<CombineActivityTable>().other;
    return other.empty() ? CombineOtherRow{} : other.front();
  }

  // The batch's rows of the day group that the celebration began in.
  std::vector<CloudBuyRow> RowsOf(const std::vector<CloudBuyRow>& sheet, int batch) const {
    const int day = StartDay();
    const auto group = std::ranges::find_if(
        sheet, [day](const CloudBuyRow& row) { return row.opengame_day >= day; });
    std::vector<CloudBuyRow> rows;
    for (auto row = group; row != sheet.end(); ++row) {
      if (row->opengame_day == group->opengame_day && row->batch == batch) rows.push_back(*row);
    }
    return rows;
  }

  // The server day on which the celebration began; a part day counts as a whole one.
  int StartDay() const {
    const int64_t start =
        Use<Calendar>().CombineTime().value_or(static_cast<int64_t>(server_.Now()));
    const int64_t since_open = start - Use<Calendar>().OpenTime();
    return static_cast<int>((since_open + kDaySeconds - 1) / kDaySeconds);
  }

  void SendInfo(Player& player) { Use<CombineServer>().SendInfo(player); }

  void Fill(Player& player, SCCSAActivityInfo& info, SCCSARoleInfo& role) {
    const CloudBuyState& state = server_.Shared<CloudBuyState>();
    info.cloud_buy_batch = state.batch;
    info.server_cloud_buy_num = state.sold;
    info.role_cloud_buy_record_list = state.records;
    info.cloud_buy_record_count = static_cast<int>(state.records.size());
    info.cloud_buy_last_top_reward_role = state.last_top;
    role.csa_cloud_buy_times = player.State<CloudBuyRole>().bought;
  }
};

}  // namespace

REGISTER_FEATURE(LuckyBuy);

}  // namespace corvanth::practice
