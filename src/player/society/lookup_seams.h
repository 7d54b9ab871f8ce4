#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

#include "base/seam.h"
#include "base/singleton.h"
#include "base/token.h"
#include "protocol/role_vo.h"

namespace corvanth {

// A callback for another player's record that keeps its identity: its copies are one callback,
// so a lookup can tell that it already waits.
class RecordCallback {
 public:
  RecordCallback() = default;
  template <typename F>
    requires(std::invocable<F&, const RoleVo&> &&
             !std::same_as<std::remove_cvref_t<F>, RecordCallback>)
  RecordCallback(F&& on_record)  // NOLINT(google-explicit-constructor): lambdas convert in place
      : on_record_(std::make_shared<const Fn>(std::forward<F>(on_record))) {
    if (!*on_record_) on_record_.reset();
  }

  explicit operator bool() const { return on_record_ != nullptr; }
  void operator()(const RoleVo& record) const { (*on_record_)(record); }
  bool operator==(const RecordCallback&) const = default;

 private:
  using Fn = std::function<void(const RoleVo&)>;
  std::shared_ptr<const Fn> on_record_;
};

// What windows ask of the player lookup and the rankings, which answer for every window that
// shows another player or a ranking. Neutral until those features plug in. They live with the
// player services, before any controller.
struct LookupSeams : Singleton<LookupSeams> {
  static constexpr int kLastPage = -1;

  // Another player's full record, handed to `on_record` when it has come; never, until the
  // player lookup answers. A callback already waiting for that role is not queued again.
  Seam<Token(int64_t role_id, RecordCallback on_record)> brow_role_info{"brow_role_info"};
  // Opens another player's profile on the page given (1 for the attributes, -1 for the one shown
  // last); nothing until the player lookup answers.
  Seam<void(int64_t role_id, int page)> open_with_uid{"open_with_uid"};
  // Asks for a ranking of guilds (0 by level, 1 by territory); the answer goes to the guild's
  // controller.
  Seam<void(int rank_type)> send_guild_rank_list_req{"send_guild_rank_list_req"};
};

}  // namespace corvanth
