#pragma once

#include <vector>

#include "practice/server.h"
#include "protocol/attribute.h"
#include "protocol/common_struct.h"
#include "protocol/marry.h"
#include "protocol/marry_ring.h"

namespace corvanth::practice {

// The four couple rings of a role, by slot; an item id of 0 is an empty slot.
struct CoupleRingState {
  static constexpr std::string_view kSaveName = "couple_rings";
  std::vector<ItemDataWrapper> rings = std::vector<ItemDataWrapper>(4);
  FIELDS(rings)

  // The veteran's first ring is three hearts on, and the second is worn too.
  void Init(Role& role);
};

// The couple rings on the server's side: a step feeds one material and may light a heart or make
// a finer ring; a slot's ring is bought for gold once the rings before it reach its level sum.
class CoupleRings {
 public:
  explicit CoupleRings(Server& server) : server_(server) {}

  SCQingyuanEquipInfo Info(Player& player, int64_t lover_uid);
  void OnUpLevel(Player& player, const CSQingyuanUpLevel& request, int64_t lover_uid);
  void BuyAndPutOn(Player& player, int64_t slot, int64_t lover_uid);
  // A new couple's first ring.
  void GiveFirstRing(Player& player);
  // What the worn rings add, while married.
  Attribute Attributes(Player& player, int64_t lover_uid);

 private:
  Server& server_;
};

}  // namespace corvanth::practice
