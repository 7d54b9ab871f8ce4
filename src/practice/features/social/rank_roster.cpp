/*
 * Makes up a fixed crowd of roles and guilds by arithmetic on each role's place, with no random
 * draw, so every run ranks the same crowd. Both lists are built on first call and stay unchanged
 * afterwards, so pointers into them may be kept. Building the roles reads the size of the guild
 * list, and a role's guild is a position in that list, not a guild id.
 */
#include "practice/features/social/rank_roster.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace corvanth::practice {
namespace {

// Also the number of distinct names: places that share a given name lie 12 apart, which moves the
// family name on by 4 of 5, so place 60 would repeat place 0's "Anselm Vale".
constexpr int kRankers = 60;
constexpr int64_t kTopTowerFloor = 90;
constexpr int64_t kFirstRankerId = 7'100'001;
// No given name is the veteran's own, so that a ranking never seems to hold the player twice.
constexpr std::array<std::string_view, 12> kGiven = {"Anselm", "Brenna", "Caelum", "Daria",
                                                     "Edrin",  "Fenna",  "Garrow", "Helia",
                                                     "Isolde", "Jorund", "Kesra",  "Lorcan"};
constexpr std::array<std::string_view, 5> kFamily = {"Vale", "Ashford", "Morrow", "Thorne",
                                                     "Quill"};
constexpr int kProfessions = 4;
constexpr int kCamps = 3;
constexpr int kTopStar = 201;

// Falls by place, so the crowd is ordered but not evenly spaced.
int64_t Falling(int64_t top, int place, int64_t step) { return top - step * place - place % 7; }

}  // namespace

const std::vector<RosterGuild>& RosterGuilds() {
  // Reordering these rows hands each moved guild's members to another guild.
  static const std::vector<RosterGuild> guilds = {
      {701, "Silver Lanterns", 1, 9}, {702, "Iron Wardens", 2, 8},  {703, "Jade Pavilion", 3, 8},
      {704, "Crimson Oath", 1, 7},    {705, "Ninefold Gate", 2, 6}, {706, "Moonlit Reeds", 3, 5}};
  return guilds;
}

const std::vector<Ranker>& Rankers() {
  static const std::vector<Ranker> rankers = [] {
    std::vector<Ranker> made;
    // First on power, and left out by every client.
    made.push_back({.role_id = kFilteredRankerId,
                    .name = "Warden of Tests",
                    .prof = 11,
                    .camp = 1,
                    .level = 500,
                    .capability = 99'000'000,
                    .guild = -1});
    const int guilds = static_cast<int>(RosterGuilds().size());
    // The multipliers taken modulo kRankers share no factor with 60, so each such field uses every
    // place once, in an order of its own. For k = 1, charm takes place 13: 9000 - 1560 - 6 = 7434.
    // Every eighth role has no guild: k = 7 gets -1, k = 8 gets 2.
    for (int k = 0; k < kRankers; ++k) {
      const auto given = kGiven[static_cast<size_t>(k) % kGiven.size()];
      const auto family = kFamily[static_cast<size_t>(k / 3) % kFamily.size()];
      Ranker ranker{
          .role_id = kFirstRankerId + k,
          .name = std::string(given) + " " + std::string(family),
          .prof = (k % 3) * 10 + k % kProfessions + 1,
          .sex = k % 2,
          .camp = k % kCamps + 1,
          .level = static_cast<int>(Falling(460, k, 3)),
          .vip_level = (k * 7) % 25,
          .jingjie = k % 5 == 0 ? 0 : 10 - k / 7,
          .capability = Falling(3'800'000, k, 41'000),
          .charm = Falling(9'000, (k * 13) % kRankers, 120),
          .hunting = Falling(2'400, (k * 7) % kRankers, 31),
          .mount_star =
              std::clamp(static_cast<int>(Falling(kTopStar, (k * 11) % kRankers, 3)), 1, kTopStar),
          .pet_star =
              std::clamp(static_cast<int>(Falling(190, (k * 17) % kRankers, 3)), 1, kTopStar),
          .fight_mount_star =
              std::clamp(static_cast<int>(Falling(180, (k * 19) % kRankers, 2)), 1, kTopStar),
          .lingqi_star =
              std::clamp(static_cast<int>(Falling(170, (k * 23) % kRankers, 2)), 1, kTopStar),
          .lingyi_star =
              std::clamp(static_cast<int>(Falling(160, (k * 29) % kRankers, 2)), 1, kTopStar),
          .wing_level = static_cast<int>(Falling(150, (k * 31) % kRankers, 2)),
          .fabao_level = static_cast<int>(Falling(140, (k * 37) % kRankers, 2)),
          .shenwu_level = static_cast<int>(Falling(130, (k * 41) % kRankers, 2)),
          // Within the sky pavilion's ninety floors, the top climbers at its last.
          .tower_floor = static_cast<int>(Falling(kTopTowerFloor, k, 1)),
          .guild = k % 8 == 7 ? -1 : k % guilds,
      };
      made.push_back(ranker);
    }
    // Pairs of neighbours are married.
    for (size_t k = 1; k + 1 < made.size(); k += 4) {
      // Index 0, the filtered role, stays single. Entries 1 and 2 marry, then 5 and 6, while 3 and
      // 4 stay single; both sides are set so that either leads to the other.
      made[k].spouse = made[k + 1].role_id;
      made[k + 1].spouse = made[k].role_id;
    }
    return made;
  }();
  return rankers;
}

const Ranker* FindRanker(int64_t role_id) {
  const std::vector<Ranker>& all = Rankers();
  const auto found = std::ranges::find(all, role_id, &Ranker::role_id);
  // Null when the id is not of the crowd; the filtered role is found like the rest.
  return found == all.end() ? nullptr : &*found;
}

}  // namespace corvanth::practice
