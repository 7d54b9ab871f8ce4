// The closed test: the role's days logged in and its time online, ticking while it plays, and
// its rewards, each paid once in gold (the guild's and the wedding's in items) to a role that has
// earned it. The closed beta runs through the server's first thirty days, by the calendar;
// "/gm closedbeta:1" opens it for thirty days from now and "/gm closedbeta:0" ends it, and after
// either the calendar no longer moves it; "/gm betajoin:SEQ" marks an activity of the test joined.

#include <algorithm>
#include <map>

#include "base/bit.h"
#include "framework/tables/closed_beta_table.h"
#include "practice/features/character/roles.h"
#include "practice/features/events/activities.h"
#include "practice/features/events/calendar.h"
#include "practice/features/inventory/bag.h"
#include "protocol/activity_type.h"
#include "protocol/server_activity.h"

namespace corvanth::practice {
namespace {

constexpr int64_t kRunSeconds = 30 * 86400;
constexpr int kOtherKey = 1;
constexpr int64_t kVeteranOnline = 5400;

// The role's record of the closed test.
struct ClosedBetaRole {
  static constexpr std::string_view kSaveName = "closed_beta";
  std::vector<int> login_days;  // The calendar days it came in.
  int64_t online_before = 0;    // Seconds online before this entry.
  int login_claimed_at = 0;     // The count of days whose login reward was claimed; 0 for none.
  int guild_claimed = 0;
  int marry_claimed = 0;
  int64_t online_flag = 0;    // Bit k: online row k claimed.
  int64_t uplevel_flag = 0;   // Bit k: level row k claimed.
  int64_t joined_flag = 0;    // Bit seq: that activity joined.
  int64_t activity_flag = 0;  // Bit seq: its reward claimed.
  // The veteran has joined the first of the test's activities and played an hour and a half.
  void Init(Role& role) {
    joined_flag = role.is_veteran ? 1 : 0;
    online_before = role.is_veteran ? kVeteranOnline : 0;
  }
  FIELDS(login_days, online_before, login_claimed_at, guild_claimed, marry_claimed, online_flag,
         uplevel_flag, joined_flag, activity_flag)
};

bool IsSet(int64_t flags, int bit) {
  return bit >= 0 && bit < bit::kFlagBits && (flags >> bit) & 1;
}

}  // namespace

class ClosedBeta : public Feature {
 public:
  explicit ClosedBeta(Server& server) : Feature(server) {
    On(&ClosedBeta::Operate);
    OnGm("closedbeta", [this](Player&, const GmArguments& words) {
      by_hand_ = true;
      if (words.Int(0) == 0) return Use<Activities>().ForceOpen(ACTIVITY_TYPE::CLOSE_BETA, 0);
      Open();
    });
    OnGm("betajoin", [this](Player& player, const GmArguments& words) {
      const int seq = words.Int(0);
      if (seq < 0 || seq >= bit::kFlagBits) return player.Refuse("No such activity.");
      player.State<ClosedBetaRole>().joined_flag |= int64_t{1} << seq;
      SendInfo(player);
    });
    scope_ += Use<Calendar>().day_passed.Connect([this] {
      FollowCalendar();
      for (Player* player : server_.Players()) CountLogin(*player);
    });
    FollowCalendar();
  }

  void OnEnter(Player& player) override {
    entered_at_[player.role.role_id] = server_.Now();
    CountLogin(player);
  }

  void OnLeave(Player& player) override {
    const auto entered = entered_at_.find(player.role.role_id);
    if (entered == entered_at_.end()) return;
    player.State<ClosedBetaRole>().online_before +=
        static_cast<int64_t>(server_.Now() - entered->second);
    entered_at_.erase(entered);
  }

 private:
  void Open() {
    const auto now = static_cast<int64_t>(server_.Now());
    Use<Activities>().OpenBetween(ACTIVITY_TYPE::CLOSE_BETA, now, now + kRunSeconds);
  }

  // The days of the test count from the server's opening, which a GM day jump moves. A test that
  // runs on runs with the times it was opened with: telling them anew would close it first.
  void FollowCalendar() {
    if (by_hand_) return;
    const int64_t opened = Use<Calendar>().OpenTime();
    const bool runs = server_.Now() < static_cast<double>(opened + kRunSeconds);
    Activities& activities = Use<Activities>();
    if (runs == activities.IsOpen(ACTIVITY_TYPE::CLOSE_BETA)) return;
    activities.OpenBetween(ACTIVITY_TYPE::CLOSE_BETA, opened, opened + kRunSeconds);
  }

  void CountLogin(Player& player) {
    std::vector<int>& days = player.State<ClosedBetaRole>().login_days;
    const int today = Use<Calendar>().OpenDay();
    if (std::ranges::find(days, today) == days.end()) days.push_back(today);
  }

  int64_t OnlineTime(Player& player) {
    const auto entered = entered_at_.find(player.role.role_id);
    const double since = entered == entered_at_.end() ? server_.Now() : entered->second;
    return player.State<ClosedBetaRole>().online_before +
           static_cast<int64_t>(server_.Now() - since);
  }

  void SendInfo(Player& player) {
    const ClosedBetaRole& state = player.State<ClosedBetaRole>();
    const int days = static_cast<int>(state.login_days.size());
    player.Send(
        SCCloseBetaActivityInfo{.has_fetch_login_reward = state.login_claimed_at == days ? 1 : 0,
                                .has_fetch_guild_reward = state.guild_claimed,
                                .has_fetch_marry_reward = state.marry_claimed,
                                .has_fetch_online_reward = state.online_flag,
                                .fetch_uplevel_reward_flag = state.uplevel_flag,
                                .join_activity_flag = state.joined_flag,
                                .fetch_activity_reward_flag = state.activity_flag,
                                .total_login_days = days,
                                .online_time = OnlineTime(player)});
  }

  void Operate(Player& player, const CSCloseBetaActivityOperaReq& request) {
    if (request.opera_type != CBA_OPERA_TYPE::REQ_INFO) {
      if (!Use<Activities>().IsOpen(ACTIVITY_TYPE::CLOSE_BETA)) {
        player.Refuse("The closed beta has ended.");
      } else if (const char* refusal = Claim(player, request)) {
        player.Refuse(refusal);
      }
    }
    SendInfo(player);
  }

  // Pays the claim, or says why not.
  const char* Claim(Player& player, const CSCloseBetaActivityOperaReq& request) {
    ClosedBetaRole& state = player.State<ClosedBetaRole>();
    const int seq = request.param_1;
    switch (request.opera_type) {
      case CBA_OPERA_TYPE::FETCH_UPLEVEL_REWARD: {
        const CloseBetaLevelRow* row = RowOf(Rows().uplevel_reward, seq);
        if (!row || IsSet(state.uplevel_flag, seq)) return "That reward is not yours to claim.";
        if (player.role.level < row->need_level) return "Your level is not high enough yet.";
        return Pay(player, state.uplevel_flag, seq, row->reward_gold);
      }
      case CBA_OPERA_TYPE::FETCH_ONLINE_REWARD: {
        const CloseBetaOnlineRow* row = RowOf(Rows().online_time_s_reward, seq);
        if (!row || IsSet(state.online_flag, seq)) return "That reward is not yours to claim.";
        if (OnlineTime(player) < row->need_online_time_s) return "Stay online a little longer.";
        return Pay(player, state.online_flag, seq, row->reward_gold);
      }
      case CBA_OPERA_TYPE::FETCH_JOIN_ACTIVITY_REWARD: {
        const auto row = std::ranges::find_if(
            Rows().join_activity_reward, [seq](const auto& kv) { return kv.second.seq == seq; });
        if (row == Rows().join_activity_reward.end() || IsSet(state.activity_flag, seq)) {
          return "That reward is not yours to claim.";
        }
        if (!IsSet(state.joined_flag, seq)) return "Join that activity first.";
        return Pay(player, state.activity_flag, seq, row->second.reward_gold);
      }
      case CBA_OPERA_TYPE::FETCH_LOING_REWARD: {
        const int days = static_cast<int>(state.login_days.size());
        if (state.login_claimed_at == days) return "You have claimed today's login reward.";
        state.login_claimed_at = days;
        Use<Roles>().Give(player, Money::kGold, LoginGold(days));
        return nullptr;
      }
      case CBA_OPERA_TYPE::FETCH_GUILD_REWARD:
        if (Use<Roles>().Vo(player).guild_id == 0) return "Join a guild first.";
        return GiveOnce(player, state.guild_claimed, &CloseBetaOtherRow::guild_item);
      case CBA_OPERA_TYPE::FETCH_MARRY_REWARD:
        if (Use<Roles>().Vo(player).last_marry_time <= 0) return "Marry first.";
        return GiveOnce(player, state.marry_claimed, &CloseBetaOtherRow::marry_item);
      default:
        return "That reward is not handed out in this test.";
    }
  }

  const ClosedBetaTable& Rows() { return Table<ClosedBetaTable>(); }

  template <typename Row>
  static const Row* RowOf(const std::map<int, Row>& rows, int key) {
    const auto found = rows.find(key);
    return found == rows.end() ? nullptr : &found->second;
  }

  const char* Pay(Player& player, int64_t& flags, int bit, int64_t gold) {
    flags |= int64_t{1} << bit;
    Use<Roles>().Give(player, Money::kGold, gold);
    return nullptr;
  }

  const char* GiveOnce(Player& player, int& claimed, ItemDataWrapper CloseBetaOtherRow::*item) {
    if (claimed != 0) return "That reward has been claimed.";
    const CloseBetaOtherRow* other = RowOf(Rows().other, kOtherKey);
    if (!other) return "That reward is not handed out in this test.";
    const std::vector<ItemDataWrapper> items = {other->*item};
    if (!Use<Bag>().HasRoomFor(player, items)) return "Bag full.";
    claimed = 1;
    Use<Bag>().GiveOrKeep(player, items);
    return nullptr;
  }

  // The day's row, or the last one past the sheet.
  int64_t LoginGold(int days) {
    const auto& rows = Rows().login_reward;
    const auto day =
        std::ranges::find_if(rows, [days](const auto& kv) { return kv.second.logn_day == days; });
    if (day != rows.end()) return day->second.reward_gold;
    return rows.empty() ? 0 : rows.rbegin()->second.reward_gold;
  }

  std::map<int64_t, double> entered_at_;  // By role id: when the role came in.
  bool by_hand_ = false;                  // A GM command has opened or ended it.
};

REGISTER_FEATURE(ClosedBeta);

}  // namespace corvanth::practice
