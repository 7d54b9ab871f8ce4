#include <algorithm>
#include <string>
#include <vector>

#include "base/text.h"
#include "practice/feature.h"
#include "practice/features/social/marriage/marry_state.h"
#include "practice/server.h"
#include "protocol/marry.h"

namespace corvanth::practice {
namespace {

constexpr int kNoticeCharacters = 30;
constexpr int64_t kBrideLoveValue = 1314;
constexpr int64_t kHourSeconds = 3600;

// The two who wait on the board from the start: one away, one about.
std::vector<MarriageSeekingEntry> BotSeekers(int64_t now) {
  return {{.role_id = 8'000'111,
           .gamename = "Halden",
           .sex = 1,
           .level = 190,
           .is_online = 0,
           .time_stamp = now - 5 * kHourSeconds,
           .marriage_seeking_notice = "A quiet soul seeks a partner for the couple dungeon."},
          {.role_id = 8'000'112,
           .gamename = "Sorrel",
           .sex = 0,
           .level = 240,
           .is_online = 1,
           .time_stamp = now - 2 * kHourSeconds,
           .marriage_seeking_notice = "Fond of fireworks and long walks by the hot spring."}};
}

}  // namespace

// The spouse-seeking board that every player shares, and the lover's love value. A married role
// cannot go on the board; a notice is kept to its first characters, and a second notice of the same
// role takes the place of the first.
class MarrySeeking : public Feature {
 public:
  explicit MarrySeeking(Server& server) : Feature(server) {
    On(&MarrySeeking::OnSeekingInfo);
    On<CSQingyuanMateValueQuery>([](Player& player) {
      if (player.State<MarryState>().lover_uid == 0) return player.Refuse("You are not married.");
      player.Send(SCQingyuanMateValueSend{kBrideLoveValue});
    });
  }

 private:
  void OnSeekingInfo(Player& player, const CSMarriageSeekingInfo& request) {
    if (board_.empty()) board_ = BotSeekers(Now());
    if (request.type == MarriageSeekingType::MARRIAGE_SEEKING_TYPE_INSERT) {
      if (player.State<MarryState>().lover_uid != 0) return player.Refuse("You are married.");
      const std::string notice(
          FirstCharacters(Trim(request.marriage_seeking_notice), kNoticeCharacters));
      if (notice.empty() || !IsValidUtf8(notice)) return player.Refuse("Write a few words first.");
      std::erase_if(board_, [&](const MarriageSeekingEntry& entry) {
        return entry.role_id == player.role.role_id;
      });
      board_.push_back({.role_id = player.role.role_id,
                        .gamename = player.role.role_name,
                        .sex = player.role.sex,
                        .level = player.role.level,
                        .time_stamp = Now(),
                        .marriage_seeking_notice = notice});
    } else if (request.type != MarriageSeekingType::MARRIAGE_SEEKING_TYPE_INFO) {
      return player.Refuse("No such request.");
    }
    player.Send(Board());
  }

  // Whether each player is online is told as the board is sent.
  SCMarriageSeekingInfo Board() const {
    SCMarriageSeekingInfo info{board_};
    for (MarriageSeekingEntry& entry : info.marriage_seeking_list) {
      if (server_.FindPlayer(entry.role_id)) entry.is_online = 1;
    }
    return info;
  }

  int64_t Now() const { return static_cast<int64_t>(server_.Now()); }

  std::vector<MarriageSeekingEntry> board_;
};

REGISTER_FEATURE(MarrySeeking);

}  // namespace corvanth::practice
