#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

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

// A line of a ranking, in the server's order. `place` counts from 1.
struct RankLine {
  int place = 0;
  int64_t user_id = 0;
  std::string user_name;
  int server_id = 0;
  int prof = 0;
  int64_t rank_value = 0;
  int64_t flexible_ll = 0;
};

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

}  // namespace RankApi
}  // namespace corvanth
