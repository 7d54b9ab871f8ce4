/*
 * Rolls a number and puts it, with its colour, into the "DiceWord" text.
 */
#include "features/social/chat/chat_dice.h"

#include "base/random.h"
#include "framework/language.h"

namespace corvanth {
namespace {

constexpr int kDiceSides = 100;

// 100 is tested first, as it is also above 80; then come 81 to 99, 51 to 80, and the rest.
std::string_view DiceColor(int roll) {
  if (roll == kDiceSides) return "ff0000";
  if (roll > 80) return "a335ee";
  return roll > 50 ? "36c4ff" : "1eff00";
}

}  // namespace

std::string RollDiceLine() {
  const int roll = SharedRandom::Instance().Int(1, kDiceSides);
  return Lang("Chat", "DiceWord", DiceColor(roll), roll);
}

}  // namespace corvanth
