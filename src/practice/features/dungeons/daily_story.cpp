#include <algorithm>
#include <optional>
#include <vector>

#include "framework/tables/story_fb_table.h"
#include "practice/features/events/calendar.h"
#include "practice/features/inventory/bag.h"
#include "protocol/fuben.h"
#include "protocol/story_fb.h"

namespace corvanth::practice {
namespace {

// The veteran has reached the fifth chapter, and has played the first one out today.
constexpr int kVeteranOpenChapter = 4;
constexpr int kVeteranOpenLevel = 2;
constexpr int kDifficulties = 3;
constexpr int kFirstChapterEntries[kDifficulties] = {2, 1, 1};

// One role's story progress and today's entries.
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
  explicit DailyStory(Server& server) : Feature(server) { On(&DailyStory::OnSweep); }

  void OnEnter(Player& player) override {
    StoryState& state = PlayerState(player);
    SendInfo(player, state);
  }

 private:
  StoryState& PlayerState(Player& player) {
    StoryState& state = player.State<StoryState>();
    const int today = Use<Calendar>().OpenDay();
    if (state.open_day != today) {
      const bool first_day = state.open_day < 0;
      state.open_day = today;
      state.levels.clear();
      if (first_day && player.role.is_veteran) PlayFirstChapter(state);
    }
    return state;
  }

  static void SendInfo(Player& player, const StoryState& state) {
    player.Send(SCStoryFbInfo{.open_chapter = state.open_chapter,
                              .open_level = state.open_level,
                              .level_list = state.levels});
  }

  // A quick pass of a cleared difficulty: one of the day's entries, and its drops at once.
  void OnSweep(Player& player, const CSStoryFBAutoReq& request) {
    StoryState& state = PlayerState(player);
    const std::vector<StoryFbTable::Level>& rows = Table<StoryFbTable>().level;
    const auto row = std::ranges::find_if(rows, [&](const StoryFbTable::Level& level) {
      return level.chapter == request.chapter && level.level == request.level;
    });
    if (row == rows.end() || !IsCleared(state, request.chapter, request.level)) {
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
};

REGISTER_FEATURE(DailyStory);

}  // namespace corvanth::practice
