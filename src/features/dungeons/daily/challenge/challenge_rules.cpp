/*
 * Turns the day's challenge record, the challenge table and the VIP limits into yes-or-no answers
 * and ready-made words for the views. The functions keep no state, so a view calls them again at
 * every refresh. A purchase takes two calls: NextPurchase gives its number or refuses, and
 * BuyQuestion then prices that number.
 */
#include "features/dungeons/daily/challenge/challenge_rules.h"

#include "base/format.h"
#include "base/maths.h"
#include "features/dungeons/daily/daily_data.h"
#include "framework/language.h"
#include "player/vip/vip_data.h"
#include "protocol/vip.h"

namespace corvanth::ChallengeRules {
namespace {

constexpr std::string_view kShortColour = "#ff0000";
constexpr std::string_view kEnoughColour = "#00ff00";

}  // namespace

// The sum is made in 64 bits and clamped, so large counts cannot overflow: 2 bought and 1 free
// allow 3.
int Allowance(const SCChallengeFbInfo& info, int free_entries) {
  return ClampToInt(int64_t{info.buy_join_times} + free_entries);
}

// Reaching the allowance is already out: with 3 allowed, the third entry used leaves none.
bool IsOutOfEntries(const SCChallengeFbInfo& info, int free_entries) {
  return info.join_times >= Allowance(info, free_entries);
}

std::string EntryText(const SCChallengeFbInfo& info, int free_entries) {
  return Format("%d/%d", info.join_times, Allowance(info, free_entries));
}

const ChallengeFbChapter* ChapterAt(const SCChallengeFbInfo& info, int index) {
  return At(info.level_t, index);
}

// Only -1 means no run, so a run still at layer 0 counts as in progress.
bool IsRunInProgress(const ChallengeFbChapter& chapter) { return chapter.fight_layer != -1; }

std::string EnterTitle(const ChallengeFbChapter& chapter) {
  return Lang("Dungeon", IsRunInProgress(chapter) ? "QualityBtn2" : "QualityBtn1");
}

std::string SweepText(const DailyData& data, const SCChallengeFbInfo& info,
                      const ChallengeFbChapter& chapter) {
  if (chapter.is_pass != 1) return Lang("Dungeon", "ShowSwipeDes");
  // A VIP allowance of 3 with 1 used leaves 2. At zero or below, the line turns to the sweep items
  // instead.
  const int free_left =
      VipPower::GetParam(VipPowerId::lingyu_fb_free_times) - info.free_autofb_times;
  if (free_left > 0) return Lang("Daily", "FreeSaoTimes", free_left);
  const ChallengeFbTable::Other& other = data.GetChallengeOther();
  const int64_t held = DailyData::GetItemNumInBag(other.auto_item_id);
  // Holding exactly the number needed counts as enough.
  const std::string_view colour = held < other.auto_item_num ? kShortColour : kEnoughColour;
  return Lang("Dungeon", "ExpSwipeDes", colour, held, other.auto_item_num);
}

std::optional<int> NextPurchase(const SCChallengeFbInfo& info) {
  // Purchases count from 1: after 2 bought, the VIP check and the price are both for number 3.
  const int purchase = ClampToInt(int64_t{info.buy_join_times} + 1);
  if (!VipPower::GetHasPower(VipPowerId::lingyu_fb_buy_times, true, purchase)) return std::nullopt;
  return purchase;
}

std::string BuyQuestion(const DailyData& data, int purchase) {
  return Lang("Daily", "BuyTimesCostAddGold", data.GetLingyuFbBuyCost(purchase));
}

}  // namespace corvanth::ChallengeRules
