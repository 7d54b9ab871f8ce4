#pragma once

#include <cstdint>
#include <vector>

namespace corvanth::exchange {

// An offer of one exchange kind that the role may take now, at its plain price.
struct Offer {
  int seq = 0;
  int product_id = 0;
  int is_bind = 0;
  int64_t price = 0;
};

// The offers of a kind (SCORE_TO_ITEM_TYPE), in table order; empty before the table loads.
std::vector<Offer> Offers(int convert_type);
// Asks the server for `num` exchanges of the offer; it judges the funds and the bag.
void Convert(int convert_type, int seq, int num);

}  // namespace corvanth::exchange
