#include <vector>

#include "practice/features/events/calendar.h"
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

}  // namespace

// The story dungeon's record: how far the role has come and what it has played today.
class DailyStory : public Feature {
 public:
  explicit DailyStory(Server& server) : Feature(server) {}

  void OnEnter(Player& player) override {
    StoryState& state = player.State<StoryState>();
    const int today = Use<Calendar>().OpenDay();
    if (state.open_day != today) {
      const bool first_day = state.open_day < 0;
      state.open_day = today;
      state.levels.clear();
      if (first_day && player.role.is_veteran) PlayFirstChapter(state);
    }
    player.Send(SCStoryFbInfo{.open_chapter = state.open_chapter,
                              .open_level = state.open_level,
                              .level_list = state.levels});
  }

 private:
  static void PlayFirstChapter(StoryState& state) {
    for (int level = 0; level < kDifficulties; ++level) {
      state.levels.push_back(
          {.chapter = 0, .level = level, .day_times = kFirstChapterEntries[level], .min_time = 95});
    }
  }
};

REGISTER_FEATURE(DailyStory);

}  // namespace corvanth::practice
