// Mitama: spirits rise for incense, a mitama goes on one mission at a time and comes back when the
// server's clock says the mission's minutes have passed, its reward is claimed once, and the
// hot-spring score buys items.

#include <algorithm>

#include "base/maths.h"
#include "framework/tables/mitama_table.h"
#include "practice/feature.h"
#include "practice/features/character/roles.h"
#include "practice/features/inventory/bag.h"
#include "protocol/yuhun.h"
#include "protocol/yuhun_rows.h"

namespace corvanth::practice {
namespace {

constexpr int kMitama = 4;
constexpr int kSpirits = 5;
constexpr int kMaterialGold = 20;
constexpr int kMostExchanged = 99;
constexpr int64_t kSecondsPerMinute = 60;

struct MitamaState {
  static constexpr std::string_view kSaveName = "mitama";
  SCMitamaAllInfo info;
  FIELDS(info)

  void Init(Role& role, Server& server) {
    const double now = server.Now();
    for (int seq = 0; seq < kMitama; ++seq) {
      MitamaRecord& record = info.info_list[seq];
      // Each spirit position has to exist from the start: Upgrade looks it up with find and
      // refuses one that is missing.
      for (int spirit = 0; spirit < kSpirits; ++spirit) record.spirit_level_list[spirit] = 0;
    }
    if (!role.is_veteran) return;
    info.hotspring_score = 8000;
    info.info_list[0].level = 3;
    info.info_list[0].spirit_level_list = {{0, 2}, {1, 1}, {2, 0}, {3, 0}, {4, 0}};
    info.info_list[1].level = 1;
    // Two minutes from home on its three hours: its last minute counts down in seconds, and its
    // reward waits once it is back.
    MitamaRecord& soon = info.info_list[1];
    soon.task_status = MitamaTask::kAway;
    soon.task_seq = 0;
    soon.task_begin_timestamp = static_cast<int64_t>(now) - 178 * kSecondsPerMinute;
    // Back from its three hours a minute ago: its reward waits.
    MitamaRecord& back = info.info_list[2];
    back.level = 2;
    back.task_status = MitamaTask::kAway;
    back.task_seq = 0;
    back.task_begin_timestamp = static_cast<int64_t>(now) - 181 * kSecondsPerMinute;
  }
};

// A mitama's task_status moves in a ring: Send turns kFree into kAway, Settle turns kAway into
// kRewardWaits, and Claim pays and sets kFree again. Each step tests the status it starts from, so
// a request repeated out of turn does not move it.
class YuHun : public Feature {
 public:
  explicit YuHun(Server& server) : Feature(server) { On(&YuHun::OnRequest); }

  void OnEnter(Player& player) override {
    MitamaState& state = player.State<MitamaState>();
    // Runs first, so that the records sent already show missions that ended while the player was
    // gone. The returned list is not needed, as the whole info goes out.
    Settle(player);
    player.Send(state.info);
  }

  // An expedition whose minutes have passed comes back, told to its owner as it happens.
  void OnTick(double) override {
    for (const auto& [role_id, role] : server_.Db().Roles()) {
      // Roles without a player here are skipped. Their start time stays in the record, and Settle
      // in OnEnter catches up.
      if (Player* player = server_.FindPlayer(role_id)) {
        for (const int seq : Settle(*player)) Single(*player, seq);
      }
    }
  }

 private:
  void OnRequest(Player& player, const CSMitamaOperaReq& request) {
    switch (request.req_type) {
      case MITAMA_REQ_TYPE::MITAMA_REQ_TYPE_ALL_INFO:
        return OnEnter(player);
      case MITAMA_REQ_TYPE::MITAMA_REQ_TYPE_UPGRADE:
        return Upgrade(player, request.param_1, request.param_2, request.param_3 != 0);
      case MITAMA_REQ_TYPE::MITAMA_REQ_TYPE_TASK_FIGHTING:
        return Send(player, request.param_1, request.param_2);
      case MITAMA_REQ_TYPE::MITAMA_REQ_TYPE_TASK_AWARD:
        return Claim(player, request.param_1);
      case MITAMA_REQ_TYPE::MITAMA_REQ_TYPE_EXCHANGE_ITEM:
        return Exchange(player, request.param_1, request.param_2);
    }
  }

  // Looks up with find, because operator[] would add a record for an unknown seq. The pointer
  // leads into the stored state, so a change through it changes the role's own record.
  MitamaRecord* Mitama(Player& player, int seq) {
    auto& list = player.State<MitamaState>().info.info_list;
    const auto found = list.find(seq);
    return found == list.end() ? nullptr : &found->second;
  }

  void Single(Player& player, int seq) {
    if (const MitamaRecord* record = Mitama(player, seq))
      player.Send(SCMitamaSingleInfo{seq, *record});
  }

  const MitamaTaskRow* Task(int seq) const {
    const auto& rows = Table<MitamaTable>().task_info;
    const auto found = std::ranges::find(rows, seq, &MitamaTaskRow::seq);
    return found == rows.end() ? nullptr : &*found;
  }

  // The mitama whose missions ended by now.
  std::vector<int> Settle(Player& player) {
    std::vector<int> back;
    for (auto& [seq, record] : player.State<MitamaState>().info.info_list) {
      if (record.task_status != MitamaTask::kAway) continue;
      const MitamaTaskRow* task = Task(record.task_seq);
      // A mission whose row is not in the table gets length 0 and so ends at once, instead of
      // keeping the mitama away for good.
      const int64_t length = task ? int64_t{task->need_time} * kSecondsPerMinute : 0;
      // The mission ends on the exact second: begun at 1000 with a need_time of 3, it is due at
      // 1000 + 180 = 1180, still away at 1179 and back at 1180.
      if (record.task_begin_timestamp + length > server_.Now()) continue;
      record.task_status = MitamaTask::kRewardWaits;
      back.push_back(seq);
    }
    return back;
  }

  // Buys what the bag lacks only when the player let it.
  bool TakeOrBuy(Player& player, const ItemDataWrapper& item, bool auto_buy) {
    if (!auto_buy) return Use<Bag>().Take(player, item.item_id, item.num);
    return Use<Bag>().TakeOrBuy(player, item.item_id, item.num, kMaterialGold);
  }

  const MitamaLevelRow* LevelRow(int seq, int level) const {
    for (const MitamaLevelRow& row : Table<MitamaTable>().level) {
      if (row.seq == seq && row.level == level) return &row;
    }
    return nullptr;
  }

  void Upgrade(Player& player, int seq, int spirit, bool auto_buy) {
    MitamaRecord* record = Mitama(player, seq);
    if (!record) return player.Refuse("No such mitama.");
    const auto found = record->spirit_level_list.find(spirit);
    if (found == record->spirit_level_list.end()) return player.Refuse("No such spirit.");
    // The row of the present level holds the price of the next step, and a row for the level above
    // must exist too. With rows 0 to 10, a spirit at 9 pays by row 9 and reaches 10, where it is
    // refused as full.
    const MitamaLevelRow* row = LevelRow(seq, found->second);
    if (!row || !LevelRow(seq, found->second + 1)) return player.Refuse("The spirit is full.");
    for (const ItemDataWrapper& item : row->consume_item) {
      if (!TakeOrBuy(player, item, auto_buy)) return player.Refuse("Not enough incense.");
    }
    ++found->second;
    // The star level follows the lowest spirit.
    int lowest = found->second;
    for (const auto& [position, level] : record->spirit_level_list)
      lowest = std::min(lowest, level);
    // std::max keeps the level from falling: the veteran's first mitama has level 3 with spirits
    // at 2, 1, 0, 0 and 0, and raising the third to 1 leaves `lowest` at 0 and the level at 3.
    record->level = std::max(record->level, lowest);
    Single(player, seq);
  }

  void Send(Player& player, int seq, int task_seq) {
    MitamaRecord* record = Mitama(player, seq);
    if (!record || !Task(task_seq)) return player.Refuse("No such mission.");
    if (record->task_status != MitamaTask::kFree) return player.Refuse("The mitama is not free.");
    record->task_status = MitamaTask::kAway;
    record->task_seq = task_seq;
    record->task_begin_timestamp = static_cast<int64_t>(server_.Now());
    Single(player, seq);
  }

  // Pays once: the status leaves "reward waits" before the items go.
  void Claim(Player& player, int seq) {
    // Settles first, so that a mission which ended after the last tick can be claimed without
    // waiting for the next one.
    Settle(player);
    MitamaRecord* record = Mitama(player, seq);
    if (!record || record->task_status != MitamaTask::kRewardWaits) {
      return player.Refuse("No reward waits.");
    }
    std::vector<ItemDataWrapper> rewards;
    // A mission may have several reward rows; each row with its seq adds one item.
    for (const MitamaTaskRewardRow& row : Table<MitamaTable>().task_reward) {
      if (row.seq == record->task_seq) rewards.push_back(row.reward_item);
    }
    record->task_status = MitamaTask::kFree;
    Use<Bag>().GiveOrKeep(player, rewards);
    Single(player, seq);
  }

  void Exchange(Player& player, int seq, int count) {
    const auto& rows = Table<MitamaTable>().exchange;
    const auto found = std::ranges::find(rows, seq, &MitamaExchangeRow::seq);
    // The count is bounded before it is multiplied, so a zero or negative one cannot lead to a
    // free purchase or a gain in score.
    if (found == rows.end() || count < 1 || count > kMostExchanged) {
      return player.Refuse("Nothing to exchange.");
    }
    SCMitamaAllInfo& info = player.State<MitamaState>().info;
    const int64_t price = found->need_score * count;
    if (info.hotspring_score < price) return player.Refuse("Not enough hot-spring score.");
    // The score is taken only if the bag accepted the items, so a failed Give costs nothing. With
    // 8000 score and a need_score of 500, a count of 16 costs exactly 8000 and passes, leaving 0;
    // 17 would need 8500.
    if (!Use<Bag>().Give(player, found->exchange_item.item_id, found->exchange_item.num * count)) {
      return;
    }
    info.hotspring_score -= price;
    player.Send(SCMitamaHotSpringScore{info.hotspring_score});
  }
};

}  // namespace

REGISTER_FEATURE(YuHun);

}  // namespace corvanth::practice
