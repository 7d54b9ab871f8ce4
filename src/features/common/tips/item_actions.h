#pragma once

#include "features/common/tips/item_tip_parts.h"

namespace corvanth {

// The buttons that item tips have of their own: Use, Wear, Take Off and Sell.
class ItemActions {
 public:
  ItemActions();

  // Asks how many of a stack in the bag, unless it is a single piece. `then` does not run if the
  // grid holds something else by the time of the answer.
  void AskCount(const ItemDataWrapper& item, std::function<void(int64_t count)> then);
  // The same for a question.
  void Confirm(const ItemDataWrapper& item, std::string question, std::function<void()> then);

 private:
  void Use(const TipItem& tip);
  void ChooseFromGift(const ItemDataWrapper& gift, const ItemConfig& config);
  void Sell(const TipItem& tip);

  Token keypad_;
  Token question_;
  Scope scope_;
};

}  // namespace corvanth
