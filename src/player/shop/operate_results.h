#pragma once

#include <functional>

#include "base/seam.h"
#include "base/singleton.h"
#include "protocol/operate_result.h"

namespace corvanth {

// Hands the server's generic operation results to whoever listens for that operation: the feature
// that started an automatic run hears each step's outcome, until its token ends. A code that
// nobody listens for is accepted and dropped. OtherCtrl receives the message and dispatches.
class OperateResults : public Singleton<OperateResults> {
 public:
  using Handler = std::function<void(const SCOperateResult&)>;

  static Token Listen(MODULE_OPERATE_TYPE operate, Handler handler,
                      Origin origin = Origin::current()) {
    return Instance().listeners_.Add(operate, std::move(handler), origin);
  }

  // An operation that nobody listens for is dropped.
  void Dispatch(const SCOperateResult& result) const {
    const auto* found = listeners_.Find(result.operate);
    if (found == nullptr) return;
    found->ForEach([&](Handler& handler) { handler(result); });
  }

 private:
  KeyedLists<MODULE_OPERATE_TYPE, Handler> listeners_{"operate_results"};
};

// Whether the quick-buy window may buy a missing material without asking. Off until the player
// turns it on there.
class QuickBuy : public Singleton<QuickBuy> {
 public:
  static bool GetAutoBuyFlag() { return Instance().auto_buy_; }
  static void SetAutoBuyFlag(bool auto_buy) { Instance().auto_buy_ = auto_buy; }

  // Offers a missing growth item to a role that has topped up too little for the quick-buy: the
  // item, the count wanted and the growth line. One window answers it, so it is no list.
  Seam<void(int item_id, int count, int line)> open_no_recharge_item{"open_no_recharge_item"};

 private:
  bool auto_buy_ = false;
};

}  // namespace corvanth
