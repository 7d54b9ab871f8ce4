/*
 * Answers what the dungeon tab and the in-scene windows ask, from the day's counts, the run record
 * in `scene` and the games table. It stores no answer, so each call follows the newest messages.
 * The counts are held by reference and belong to the caller, who must keep them alive as long as
 * this object.
 */
#include "features/social/marriage/marry_fb.h"
#include "base/maths.h"

#include <algorithm>

namespace corvanth {

int MarryFb::RemainingEntries() const {
  const SCQingyuanInfo& counts = *counts_;
  // With 2 free, 1 bought and 3 joined, 0 are left. A purchase raises this count and lowers
  // RemainingPurchases.
  return ClampToInt(int64_t{GetMarryOtherCfg().fb_free_times_limit} + counts.buy_fb_join_times -
                    counts.join_fb_times);
}

int MarryFb::RemainingPurchases() const {
  return ClampToInt(int64_t{GetMarryOtherCfg().fb_buy_times_limit} -
                    counts_->self_buy_jion_fb_times);
}

bool MarryFb::ReopensTabOnLeaving() const {
  return CountsArrived() && (RemainingPurchases() > 0 || RemainingEntries() > 0);
}

std::optional<std::string_view> MarryFb::CallRefusal(const FbCallState& state) const {
  // The order decides which tip shows when several apply. The null test must also stay ahead of
  // the online test, which reads the friend record.
  if (RemainingEntries() == 0) return "MarryFbLimitTips";
  if (state.lover_uid <= 0) return "FbCallPartner";
  if (state.lover == nullptr) return "FbNotFriends";
  if (!state.lover->is_online) return "FbFriendsOnline";
  if (state.team_size >= 2) return "FbCallBeyond";
  return std::nullopt;
}

FbBuyWay MarryFb::BuyWay(int64_t bind_gold, int64_t gold) const {
  const CoupleGamesOtherRow& other = GetMarryOtherCfg();
  // The limit outranks money, so a player at the limit hears of that even without gold. At a price
  // of 50 with 20 bound, 30 gold leads to kAsk and 29 to kNoGold.
  if (counts_->self_buy_jion_fb_times >= other.fb_buy_times_limit) return FbBuyWay::kLimitReached;
  const int64_t price = other.fb_buy_times_gold_cost;
  if (bind_gold >= price) return FbBuyWay::kAtOnce;
  if (price <= bind_gold + gold) return FbBuyWay::kAsk;
  return FbBuyWay::kNoGold;
}

std::optional<int> MarryFb::WordTipKills() const {
  if (table_->lovers_fb_monster.empty()) return std::nullopt;
  return table_->lovers_fb_monster.front().num;
}

bool MarryFb::ShowsWordTip() const {
  const std::optional<int> kills = WordTipKills();
  return kills && scene->kill_monster_num >= *kills;
}

int MarryFb::GetMaxWaveNum(int intimacy) const {
  int waves = 0;
  for (const FbWavesRow& row : table_->waves_count) {
    // Rows of intimacy 100, 200 and 150 in that order give a couple of 160 the waves of the 100
    // row: the 200 row ends the search before 150 is seen.
    if (row.intimacy > intimacy) break;
    waves = row.waves_num;
  }
  return waves;
}

std::vector<FbWavesRow> MarryFb::GetFbTipsList() const {
  std::vector<FbWavesRow> tips;
  for (const FbWavesRow& row : table_->waves_count) {
    const auto same = std::ranges::find(tips, row.intimacy, &FbWavesRow::intimacy);
    if (same == tips.end()) {
      tips.push_back(row);
    } else {
      // Only the wave number is raised; the place in the list stays that of the first row. Rows
      // (100, 3), (200, 5), (100, 4) become (100, 4), (200, 5).
      same->waves_num = std::max(same->waves_num, row.waves_num);
    }
  }
  return tips;
}

const std::vector<ItemDataWrapper>& MarryFb::RewardFor(bool same) const {
  return same ? GetMarryOtherCfg().lovers_fb_item1 : GetMarryOtherCfg().lovers_fb_item2;
}

std::optional<int> MarryFb::MarkAt(int place) const {
  const std::vector<int>& marks = scene->rand_num_list;
  if (place < 0 || place >= static_cast<int>(marks.size())) return std::nullopt;
  return marks[static_cast<size_t>(place)];
}

bool MarryFb::WaitsForChoice() const {
  const SCQingyuanFBInfo& run = *scene;
  return run.is_pass == 1 && run.is_choose_finish == 0 && run.choose_end_timestamp > 0;
}

}  // namespace corvanth
