/*
 * Runs two kinds of single-guardian fights on the shared guardians_: challenge chapters, fought
 * one layer at a time, and wushuang floors, taken in order. Both entries check the request, start
 * a fight and leave a callback for its end. That callback sends the result and then tells the
 * owner, through changed after any challenge layer or through passed after a won floor. A
 * challenge entry pays for a whole pass through the chapter, since fight_layer remembers where to
 * go on.
 */
#include "practice/features/dungeons/daily_chal_runs.h"

#include <algorithm>
#include <vector>

#include "practice/features/character/roles.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/world/inhabitants.h"
#include "practice/features/world/world.h"
#include "protocol/fuben.h"

namespace corvanth::practice {
namespace {

constexpr TilePos kGuardianTile{50, 36};

// Every challenge layer and wushuang floor is a private copy of one of these.
constexpr int kChallengeScene = 912;
constexpr int kWushuangScene = 911;
constexpr int64_t kChallengeLayerSeconds = 180;
constexpr int64_t kWushuangFloorSeconds = 300;
constexpr int kChallengeLayers = 10;
// The guardian of chapter n is this plus n.
constexpr int kChallengeGuardian = 3960;
constexpr int kOpen = 1;
constexpr int kNotYetOpen = -1;
// In fight_layer, this means the chapter has no pass under way, so the next entry is a new one.
constexpr int kNoRun = -1;

// Reads item, amount and an optional bind flag, split by colons: "22010:3:1" gives three of item
// 22010, bound. Text that is empty, too short or not positive in its first two parts gives no
// reward.
std::vector<ItemDataWrapper> KillReward(const std::string& text) {
  std::vector<int> parts;
  size_t from = 0;
  while (from <= text.size()) {
    // Without another colon, find returns npos; the cap at the text's end makes the rest the last
    // part, and from then passes the size and ends the loop.
    const size_t colon = std::min(text.find(':', from), text.size());
    parts.push_back(std::atoi(text.substr(from, colon - from).c_str()));
    from = colon + 1;
  }
  if (parts.size() < 2 || parts[0] <= 0 || parts[1] <= 0) return {};
  return {{.item_id = parts[0], .num = parts[1], .is_bind = parts.size() > 2 ? parts[2] : 0}};
}

}  // namespace

// ---- Challenge ----

void DailyChalRuns::EnterChallenge(Player& player, ChallengeRecord record, const CSEnterFB& request,
                                   std::function<void()> changed) {
  const int chapter = request.param_1;
  // The chapter comes from the client's request, so its range is tested before it is used as an
  // index.
  if (chapter < 0 || chapter >= static_cast<int>(record.chapters.size()) ||
      record.chapters[chapter].open_type != kOpen) {
    return player.Refuse("That chapter is not open.");
  }
  const bool buys = request.param_2 == 1;
  // Buying comes before the count, so the new entry is already part of allowed below.
  if (buys && !BuyEntry(player, record)) return;
  ChallengeFbChapter& progress = record.chapters[chapter];
  const bool new_run = progress.fight_layer == kNoRun;
  const int allowed = server_.Table<ChallengeFbTable>().other.canchallenge_num + record.bought;
  if (new_run && record.joined >= allowed) {
    // The gold is spent by now, so the purchase is reported even though the entry is refused.
    if (buys) changed();
    return player.Refuse("No entries left today.");
  }
  // A pass under way resumes at its stored layer and is not held to the entry limit.
  const int layer = new_run ? 0 : progress.fight_layer;
  const bool started = guardians_.Start(
      player,
      {.scene_id = kChallengeScene,
       .monster_id = kChallengeGuardian + chapter,
       .spot = kGuardianTile,
       .seconds = kChallengeLayerSeconds},
      [this, record, chapter, layer, changed](Player& who, bool passed, int seconds) {
        EndLayer(who, record, chapter, layer, passed, seconds);
        changed();
      });
  if (started) {
    player.Send(SCFbCanEnterResult{.can_enter = 1, .fb_type = FBCT_LINGYUFB});
    // Only the first layer of a pass uses an entry. Setting fight_layer to 0 marks the pass as
    // begun, so losing a layer lets the player retry it without another entry.
    if (new_run) {
      ++record.joined;
      progress.fight_layer = 0;
    }
    player.Send(SCChallengeSceneInfo{.level = chapter, .layer = layer});
  }
  changed();
}

bool DailyChalRuns::BuyEntry(Player& player, ChallengeRecord& record) {
  const std::vector<ChallengeFbTable::BuyCost>& costs = server_.Table<ChallengeFbTable>().buy_cost;
  // Purchases are numbered from 1: with two bought already, the row with buy_times 3 sets the
  // price, and no such row means the day's limit is reached.
  const auto cost =
      std::ranges::find(costs, record.bought + 1, &ChallengeFbTable::BuyCost::buy_times);
  if (cost == costs.end()) {
    player.Refuse("No more purchases today.");
    return false;
  }
  if (!server_.Use<Roles>().Spend(player, Money::kGold, cost->gold_cost)) {
    player.Refuse("Not enough gold.");
    return false;
  }
  ++record.bought;
  return true;
}

// A won layer moves the run on; the last one clears the chapter and opens the next.
void DailyChalRuns::EndLayer(Player& player, ChallengeRecord record, int chapter, int layer,
                             bool passed, int seconds) {
  player.Send(SCChallengeSceneInfo{.level = chapter,
                                   .layer = layer,
                                   .is_finish = 1,
                                   .is_pass = passed ? 1 : 0,
                                   .pass_time_s = seconds});
  if (!passed || chapter >= static_cast<int>(record.chapters.size())) return;
  ChallengeFbChapter& progress = record.chapters[chapter];
  // Layers count from 0, so winning layer 8 leads to layer 9, and winning layer 9 clears the
  // chapter.
  if (layer + 1 < kChallengeLayers) {
    progress.fight_layer = layer + 1;
    return;
  }
  progress.fight_layer = kNoRun;
  progress.is_pass = 1;
  const int next = chapter + 1;
  // Only a chapter marked as not yet open is changed; any other state is kept, and the last
  // chapter has no next one.
  if (next < static_cast<int>(record.chapters.size()) &&
      record.chapters[next].open_type == kNotYetOpen) {
    record.chapters[next].open_type = kOpen;
  }
}

// ---- Wushuang ----

void DailyChalRuns::EnterWushuang(Player& player, int passed_level,
                                  std::function<void(int floor)> passed) {
  const std::vector<WushuangLevelRow>& floors = server_.Table<WushuangTable>().fb_level_cfg;
  const int floor = passed_level + 1;
  // Floors are found by number, so a missing row is taken as the end of the climb.
  const auto row = std::ranges::find(floors, floor, &WushuangLevelRow::fb_level);
  if (row == floors.end()) return player.Refuse("Every floor is conquered.");
  if (server_.Use<Roles>().Vo(player).level < row->need_role_level) {
    return player.Refuse("Your level is too low for this floor.");
  }
  // The reward is worked out now and captured by copy, so the callback does not depend on the row.
  const std::vector<ItemDataWrapper> reward = KillReward(row->reward_kill);
  const bool started = guardians_.Start(
      player,
      {.scene_id = kWushuangScene,
       .monster_id = row->monster_id,
       .spot = kGuardianTile,
       .seconds = kWushuangFloorSeconds},
      [this, passed_level, floor, reward, passed](Player& who, bool won, int seconds) {
        // The level sent is the one passed before this fight, not the floor just fought; the owner
        // learns of the new floor through passed.
        who.Send(SCWushuangSceneInfo{
            .level = passed_level, .is_finish = 1, .is_pass = won ? 1 : 0, .pass_time_s = seconds});
        if (!won) return;
        server_.Use<Bag>().GiveOrKeep(who, reward);
        passed(floor);
      });
  if (!started) return;
  player.Send(SCFbCanEnterResult{.can_enter = 1, .fb_type = WUSHUANGFB});
  player.Send(SCWushuangSceneInfo{.level = passed_level});
}

}  // namespace corvanth::practice
