#pragma once

#include "base/token.h"

namespace corvanth {

class MarryData;

// The couple's own tabs of the marriage window, the rings and the love box, and the answers to
// what the items and equipment ask of the rings worn.
class MarryCouplePages {
 public:
  explicit MarryCouplePages(MarryData& data);

  // The lover asks the player to buy a love box; the question names its price.
  void OnLoverAsksForBox();

 private:
  Scope scope_;
  Token box_request_;
};

}  // namespace corvanth
