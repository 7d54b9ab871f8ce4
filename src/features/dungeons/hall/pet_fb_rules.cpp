/*
 * Works out which pet levels are open, which one to show first, and what the buy dialog says and
 * does, all from the values handed in. No state is kept between calls, so an answer is only as
 * fresh as the record passed. Positions count from 1 and levels from 0, so the stars of level n
 * are those of position n + 1.
 */
#include "features/dungeons/hall/pet_fb_rules.h"

#include "base/maths.h"

#include "features/dungeons/hall/fu_ben_panel_data.h"
#include "player/vip/vip_data.h"

namespace corvanth::PetFbRules {
namespace {

constexpr int kFullStars = 3;

bool HasFullStars(const StarsOfPosition& stars, int position) {
  const std::optional<int> got = stars(position);
  return got.has_value() && *got >= kFullStars;
}

}  // namespace

int EntriesLeft(const SCNewPetFbOtherInfo& info, int free_times) {
  // Widening to 64 bits first keeps the sum from overflowing before it is clamped. With 2 free, 3
  // bought and 4 used, 1 is left.
  return ClampToInt(int64_t{free_times} + info.buy_times - info.day_times);
}

int EntriesOfTheDay(const SCNewPetFbOtherInfo& info, int free_times) {
  return ClampToInt(int64_t{free_times} + info.buy_times);
}

std::vector<bool> OpenFlags(const std::vector<PetFbTable::Level>& levels,
                            const StarsOfPosition& stars, int role_level) {
  std::vector<bool> open;
  open.reserve(levels.size());
  for (size_t k = 1; k <= levels.size(); ++k) {
    const PetFbTable::Level& row = levels[k - 1];
    // A row's own level, read as a position, names the level before it.
    const bool before_done = k == 1 || HasFullStars(stars, row.level);
    open.push_back(role_level >= row.role_level && before_done);
  }
  return open;
}

int DefaultPosition(const std::vector<PetFbTable::Level>& levels, int pass_max_level,
                    const StarsOfPosition& stars, int role_level) {
  const int count = static_cast<int>(levels.size());
  const int passed = pass_max_level;
  if (passed == count - 1) return count;
  // Level `passed` sits at position passed + 1, so the next one is at passed + 2. With 8 levels
  // and level 2 passed, three stars at position 3 and a high enough role give 4; otherwise the
  // answer is 3.
  const int after = passed + 2;
  const bool after_exists = after >= 1 && after <= count;
  // The stars of level `passed` are those of position passed + 1.
  if (after_exists && HasFullStars(stars, passed + 1) &&
      role_level >= levels[after - 1].role_level) {
    return after;
  }
  return passed + 1;
}

BuyLines ComputeBuyLines(const VipRightRow& row, int vip_level, int max_vip, int used) {
  BuyLines lines;
  const int own = row.AtLevel(vip_level);
  lines.allowance = own;
  lines.left = own - used;
  lines.next_vip = NextVipThatBuysMore(row, vip_level);
  lines.line2_allowance = own;
  const bool has_next = vip_level < max_vip && vip_level + 1 < static_cast<int>(row.params.size());
  if (!has_next) return lines;
  if (row.AtLevel(vip_level + 1) > own) {
    lines.line2_allowance = row.AtLevel(vip_level + 1);
    return lines;
  }
  // Reached when the next VIP level adds nothing. With allowances 0, 1, 1, 3 for VIP 0 to 3 and a
  // role at VIP 1, VIP 2 gives no more, so the search stops at VIP 3 with 3 entries.
  for (int level = 1; level <= max_vip; ++level) {
    if (row.AtLevel(level) > own) {
      lines.line2_allowance = row.AtLevel(level);
      lines.next_vip = level;
      return lines;
    }
  }
  return lines;
}

BuyStep OnBuy(BuyKind kind, bool once, int buys_left) {
  // These close after one request whatever buys_left says; a repeated pet buy stays open until its
  // last buy is sent.
  if (kind == BuyKind::kHighTeamEquip || once) return {.send = true, .close = true};
  if (buys_left <= 0) return {.send = false, .close = true};
  if (buys_left == 1) return {.send = true, .close = true};
  return {.send = true, .close = false};
}

}  // namespace corvanth::PetFbRules
