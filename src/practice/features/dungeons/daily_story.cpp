#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/tables/story_fb_table.h"
#include "practice/features/character/roles.h"
#include "practice/features/combat/combat.h"
#include "practice/features/dungeons/guardian_runs.h"
#include "practice/features/events/calendar.h"
#include "practice/features/inventory/bag.h"
#include "protocol/fuben.h"
#include "protocol/scene_exit.h"
#include "protocol/scene_type.h"
#include "protocol/story_fb.h"

namespace corvanth::practice {
namespace {

// The veteran has reached the fifth chapter, and has played the first one out today.
constexpr int kVeteranOpenChapter = 4;
constexpr int kVeteranOpenLevel = 2;
constexpr int kDifficulties = 3;
constexpr int kFirstChapterEntries[kDifficulties] = {2, 1, 1};

// Each difficulty is one foe on the stone ring of its chapter's hollow, fought against the clock.
constexpr TilePos kFoeTile{40, 28};
constexpr int64_t kRunSeconds = 300;
// The sky guardians, from the weakest; each chapter's foes stand a step above the last.
constexpr int kFirstFoe = 2101;
constexpr int kLastFoe = 2115;
constexpr int kFoesPerChapter = 2;
constexpr int kBoughtEntry = 1;

// The server's best clears before anyone played here: each of the first chapters' difficulties is
// held by one of these, in a time that grows with the chapter and the difficulty.
constexpr int kChaptersWithRecords = 5;
constexpr std::array<std::string_view, 3> kEarlierHolders = {"Mirelle", "Oskar Brand",
                                                             "Ysolde Fen"};
constexpr int kRecordBase = 60;
constexpr int kRecordPerChapter = 12;
constexpr int kRecordPerLevel = 10;

int FoeOf(int chapter, int level) {
  return std::min(kFirstFoe + chapter * kFoesPerChapter + level / 2, kLastFoe);
}

// The server's best clear of one difficulty, for every role.
struct StoryRecord {
  std::string holder;
  int seconds = 0;
};

// One role's story progress, today's entries and its own best clears.
struct StoryState {
  static constexpr std::string_view kSaveName = "daily_story";
  int open_day = -1;
  int open_chapter = 0;
  int open_level = 0;
  std::vector<StoryFbLevelInfo> levels;
  FIELDS(open_day, open_chapter, open_level, levels)

  void Init(Role& role) {
    if (!role.is_veteran) return;
    open_chapter = kVeteranOpenChapter;
    open_level = kVeteranOpenLevel;
  }
};

// A difficulty below the furthest one open has been cleared.
bool IsCleared(const StoryState& state, int chapter, int level) {
  return chapter < state.open_chapter ||
         (chapter == state.open_chapter && level < state.open_level);
}

}  // namespace

// The story dungeon's record: how far the role has come and what it has played today.
class DailyStory : public Feature {
 public:
  explicit DailyStory(Server& server) : Feature(server), runs_(server) {
    SeedRecords();
    On(&DailyStory::OnSweep);
    On<CSEnterFB>([this](Player& player, const CSEnterFB& request) {
      if (request.fb_type == FBCT_STORYFB) Enter(player, request);
    });
    On<CSLeaveFB>([this](Player& player) { runs_.Leave(player); });
    scope_ += Use<Combat>().monster_killed.Connect(
        [this](Player& player, MonsterKill kill) { runs_.OnKill(player, kill.monster_id); });
    // Fells the foe of the story difficulty the player fights.
    OnGm("storyclear", [this](Player& player, const GmArguments&) { runs_.Win(player); });
  }

  void OnEnter(Player& player) override {
    StoryState& state = PlayerState(player);
    SendInfo(player, state);
  }
  void OnLeave(Player& player) override { runs_.Forget(player); }
  void OnTick(double) override { runs_.Tick(); }

 private:
  StoryState& PlayerState(Player& player) {
    StoryState& state = player.State<StoryState>();
    const int today = Use<Calendar>().OpenDay();
    if (state.open_day != today) {
      const bool first_day = state.open_day < 0;
      state.open_day = today;
      // A new day gives the entries back; the role's best clears stay.
      for (StoryFbLevelInfo& played : state.levels) {
        played.day_times = 0;
        played.buy_times = 0;
      }
      if (first_day && player.role.is_veteran) PlayFirstChapter(state);
    }
    return state;
  }

  // The role's own record of each difficulty, with the server's best clear beside it; a difficulty
  // that only has a server record is listed unplayed.
  void SendInfo(Player& player, const StoryState& state) const {
    std::vector<StoryFbLevelInfo> levels = state.levels;
    for (const auto& [key, record] : records_) {
      const auto found = std::ranges::find_if(levels, [&key](const StoryFbLevelInfo& info) {
        return info.chapter == key.first && info.level == key.second;
      });
      StoryFbLevelInfo& info =
          found != levels.end()
              ? *found
              : levels.emplace_back(StoryFbLevelInfo{.chapter = key.first, .level = key.second});
      info.winner_name = record.holder;
      info.global_min_time = record.seconds;
    }
    player.Send(SCStoryFbInfo{.open_chapter = state.open_chapter,
                              .open_level = state.open_level,
                              .level_list = std::move(levels)});
  }

  void SeedRecords() {
    for (int chapter = 0; chapter < kChaptersWithRecords; ++chapter) {
      for (int level = 0; level < kDifficulties; ++level) {
        const auto holder =
            kEarlierHolders[static_cast<size_t>(chapter + level) % kEarlierHolders.size()];
        records_[{chapter, level}] = {
            .holder = std::string(holder),
            .seconds = kRecordBase + chapter * kRecordPerChapter + level * kRecordPerLevel};
      }
    }
  }

  // A clear faster than the server's best, or the first clear of a difficulty, takes the record.
  void TakeRecord(const Player& player, int chapter, int level, int seconds) {
    StoryRecord& record = records_[{chapter, level}];
    if (record.seconds > 0 && seconds >= record.seconds) return;
    record = {.holder = player.role.role_name, .seconds = seconds};
  }

  // A quick pass of a cleared difficulty: one of the day's entries, and its drops at once.
  void OnSweep(Player& player, const CSStoryFBAutoReq& request) {
    StoryState& state = PlayerState(player);
    const StoryFbTable::Level* row = Row(request.chapter, request.level);
    if (row == nullptr || !IsCleared(state, request.chapter, request.level)) {
      return player.Refuse("Clear that difficulty before sweeping it.");
    }
    StoryFbLevelInfo& played = Played(state, request.chapter, request.level);
    if (played.day_times >= row->day_times + played.buy_times) {
      return player.Refuse("No entries left today.");
    }
    ++played.day_times;
    Use<Bag>().GiveOrKeep(player, row->Drops());
    SendInfo(player, state);
  }

  // A difficulty is open up to the furthest one reached, to a role of its level. An entry is one of
  // the day's, or one bought when the player agreed to pay for it.
  void Enter(Player& player, const CSEnterFB& request) {
    StoryState& state = PlayerState(player);
    const StoryFbTable::Level* row = Row(request.param_1, request.param_2);
    const bool reached =
        row != nullptr && (IsCleared(state, row->chapter, row->level) ||
                           (row->chapter == state.open_chapter && row->level == state.open_level));
    if (!reached || Use<Roles>().Vo(player).level < row->role_level) {
      return player.Refuse("That difficulty is not open to you yet.");
    }
    StoryFbLevelInfo& played = Played(state, row->chapter, row->level);
    const bool none_left = played.day_times >= row->day_times + played.buy_times;
    if (none_left && request.param_3 != kBoughtEntry) {
      return player.Refuse("No entries left today.");
    }
    const int64_t price = EntryPrice(played.buy_times);
    if (none_left && Roles::Balance(player, Money::kGold) < price) {
      return player.Refuse("Not enough gold.");
    }
    const StoryFbTable::Level level = *row;
    const bool started = runs_.Start(
        player,
        {.scene_id = level.scene_id,
         .monster_id = FoeOf(level.chapter, level.level),
         .spot = kFoeTile,
         .seconds = kRunSeconds},
        [this, level](Player& who, bool passed, int seconds) { End(who, level, passed, seconds); });
    if (!started) return;
    // Looked up again: the state may have moved while the player changed scenes.
    StoryFbLevelInfo& entered = Played(PlayerState(player), level.chapter, level.level);
    if (none_left && Use<Roles>().Spend(player, Money::kGold, price)) ++entered.buy_times;
    ++entered.day_times;
    player.Send(SCFbCanEnterResult{.can_enter = 1, .fb_type = FBCT_STORYFB});
    SendRun(player, runs_.TimeOut(player), {});
    SendInfo(player, PlayerState(player));
  }

  // Each entry bought costs one step more than the one before it.
  int64_t EntryPrice(int bought) const {
    const std::vector<StoryFbTable::Other>& other = Table<StoryFbTable>().other;
    return other.empty() ? 0 : other.front().buy_times_cost_add_gold * (int64_t{bought} + 1);
  }

  struct RunEnd {
    bool finished = false;
    bool passed = false;
    int seconds = 0;
  };

  static void SendRun(Player& player, int64_t time_out, RunEnd end) {
    player.Send(SCFBSceneLogicInfo{.time_out_stamp = time_out,
                                   .scene_type = static_cast<int>(SceneType::StoryFB),
                                   .is_finish = end.finished ? 1 : 0,
                                   .is_pass = end.passed ? 1 : 0,
                                   .total_boss_num = 1,
                                   .total_allmonster_num = 1,
                                   .kill_boss_num = end.passed ? 1 : 0,
                                   .kill_allmonster_num = end.passed ? 1 : 0,
                                   .pass_time_s = end.seconds});
  }

  // A win gives the difficulty's drops, keeps the best time and, on the furthest difficulty, opens
  // the next one, or the next chapter's first. A loss, by the clock or by leaving, gives nothing.
  void End(Player& player, const StoryFbTable::Level& level, bool passed, int seconds) {
    StoryState& state = PlayerState(player);
    if (passed) {
      StoryFbLevelInfo& played = Played(state, level.chapter, level.level);
      if (played.min_time == 0 || seconds < played.min_time) played.min_time = seconds;
      TakeRecord(player, level.chapter, level.level, seconds);
      if (level.chapter == state.open_chapter && level.level == state.open_level) Advance(state);
      player.Send(SCFbPickInfo{.scene_type = static_cast<int>(SceneType::StoryFB),
                               .item_list = level.Drops()});
      Use<Bag>().GiveOrKeep(player, level.Drops());
    }
    SendRun(player, 0, {.finished = true, .passed = passed, .seconds = seconds});
    SendInfo(player, state);
  }

  void Advance(StoryState& state) const {
    const int last_chapter = static_cast<int>(Table<StoryFbTable>().chapter.size()) - 1;
    if (state.open_level + 1 < kDifficulties || state.open_chapter >= last_chapter) {
      ++state.open_level;
      return;
    }
    ++state.open_chapter;
    state.open_level = 0;
  }

  const StoryFbTable::Level* Row(int chapter, int level) const {
    const std::vector<StoryFbTable::Level>& rows = Table<StoryFbTable>().level;
    const auto row = std::ranges::find_if(rows, [&](const StoryFbTable::Level& candidate) {
      return candidate.chapter == chapter && candidate.level == level;
    });
    return row == rows.end() ? nullptr : &*row;
  }

  static StoryFbLevelInfo& Played(StoryState& state, int chapter, int level) {
    const auto found = std::ranges::find_if(state.levels, [&](const StoryFbLevelInfo& info) {
      return info.chapter == chapter && info.level == level;
    });
    if (found != state.levels.end()) return *found;
    return state.levels.emplace_back(StoryFbLevelInfo{.chapter = chapter, .level = level});
  }

  static void PlayFirstChapter(StoryState& state) {
    for (int level = 0; level < kDifficulties; ++level) {
      state.levels.push_back(
          {.chapter = 0, .level = level, .day_times = kFirstChapterEntries[level], .min_time = 95});
    }
  }

  GuardianRuns runs_;
  std::map<std::pair<int, int>, StoryRecord> records_;  // By chapter and difficulty.
};

REGISTER_FEATURE(DailyStory);

}  // namespace corvanth::practice
