#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/event_bus.h"
#include "base/seam.h"
#include "base/signal.h"
#include "base/singleton.h"

namespace corvanth {

// The server's kinds of ranking list. Within a kind, a list is named by the server's rank type.
enum class RankKind { Person = 1, Guild = 2, Cross = 3, Peakathletics = 4, MultiPlayer = 5 };

struct RankKey {
  RankKind kind = RankKind::Person;
  int type = 0;
  auto operator<=>(const RankKey&) const = default;
};

// A line of a ranking, in the server's order. `place` counts from 1, and is 0 on a list stored
// before the main role was known. A guild line names its leader as the user; a week record's
// score is its rank value.
struct RankLine {
  int place = 0;
  int64_t user_id = 0;
  std::string user_name;
  int plat_type = 0;
  int server_id = 0;
  int prof = 0;
  int sex = 0;
  int camp = 0;
  int vip_level = 0;
  int jingjie = 0;
  int level = 0;
  int64_t rank_value = 0;
  int flexible_int = 0;
  int64_t flexible_ll = 0;
  std::string flexible_name;
  int64_t avatar_key_big = 0;
  int64_t avatar_key_small = 0;
  int guild_id = 0;
  std::string guild_name;
  int guild_level = 0;
  int member_count = 0;
};

using RankLines = std::vector<RankLine>;

namespace OtherEventType {
// The server's world level has changed, with the new level.
inline constexpr Event<int> WORLD_LEVEL_CHANGE{"WORLD_LEVEL_CHANGE"};
}  // namespace OtherEventType

// Who keeps one kind of list: asks the server for a list, and reads what it stored.
struct RankSource {
  std::function<void(int type)> ask;
  std::function<std::vector<RankLine>(int type)> lines;
  std::function<std::optional<int>(int type)> my_place;
};

// The rankings' face. A feature asks for a list or the main role's place here, never of the rank
// controller; each kind is answered by whoever registers its source, and a kind nobody answers
// gives an empty list and no place.
class Ranks : public Singleton<Ranks> {
 public:
  Registry<RankKind, RankSource> sources{"rank_sources"};
  // After each list is stored, with its key.
  Signal<RankKey> list_arrived;
};

namespace RankApi {

// Asks the server for the list; list_arrived tells when it has come.
void AskList(RankKey key);
// The list last stored, empty before any.
std::vector<RankLine> Lines(RankKey key);
// The main role's place on the list, if it is on it.
std::optional<int> MyPlace(RankKey key);
// Hears each list of that key as it arrives.
[[nodiscard]] Token OnList(RankKey key, std::function<void()> listener);
// Asks for the list and hands the next one of that key to `on_list`, once, unless the token ends
// first.
[[nodiscard]] Token AskOnce(RankKey key, std::function<void(const RankLines&)> on_list);

}  // namespace RankApi
}  // namespace corvanth
