/*
 * Decides which story chapters are open, why one is closed, and which page to show first. The lock
 * check is the base: a chapter counts as open when its first difficulty has a row and no lock is
 * found. The page choice then combines that with the entries left on each difficulty. All of it is
 * worked out afresh from the daily, role and task data on each call.
 */
#include "features/dungeons/daily/juqing/story_chapter_rules.h"

#include "base/maths.h"
#include "features/dungeons/daily/daily_data.h"
#include "framework/language.h"
#include "player/role/role_data.h"
#include "player/task/task_data.h"

namespace corvanth {
namespace {

constexpr int kDifficulties = 3;
// The difficulty that holds a chapter's opening rule.
constexpr int kFirstDifficulty = 0;

std::string TaskName(int task_id) {
  const TaskConfig* task = TaskData::Instance().GetTaskConfig(task_id);
  return "【" + (task ? task->task_name : std::string()) + "】";
}

}  // namespace

std::optional<StoryChapterLock> StoryChapterLockOf(const DailyData& data, int chapter) {
  const std::optional<StoryFbLevelData> first = data.GetStoryFbData(chapter, kFirstDifficulty);
  if (!first) return std::nullopt;
  const StoryFbTable::Level& rule = first->config;
  std::optional<StoryChapterLock> lock;
  // The three checks run in turn and a later one overwrites the lock, so their order sets which
  // reason is shown. A role short of both level and task sees the task.
  if (chapter > data.GetStoryFBRoleInfo().open_chapter) {
    lock = StoryChapterLock{Lang("Daily", "NeedForwardFb"), ""};
  }
  if (RoleData::Level() < rule.role_level) {
    lock =
        StoryChapterLock{Lang("Daily", "NeedRoleLevel"), RoleData::GetLevelString(rule.role_level)};
  }
  if (!TaskData::Instance().GetTaskIsCompleted(rule.complete_task_id)) {
    lock = StoryChapterLock{Lang("Daily", "NeedMainTrunk"), TaskName(rule.complete_task_id)};
  }
  return lock;
}

bool IsStoryChapterOpen(const DailyData& data, int chapter) {
  // The row must be checked as well, because a missing first difficulty also yields no lock.
  return data.GetStoryFbData(chapter, kFirstDifficulty) && !StoryChapterLockOf(data, chapter);
}

bool IsStoryChapterExhausted(const DailyData& data, int chapter) {
  for (int difficulty = 0; difficulty < kDifficulties; ++difficulty) {
    const std::optional<StoryFbLevelData> level = data.GetStoryFbData(chapter, difficulty);
    // One difficulty with entries left is enough to answer false. Missing difficulties are passed
    // over, so a chapter with no rows counts as exhausted.
    if (level && level->level_vo.day_times < level->config.day_times) return false;
  }
  return true;
}

int StoryPageToResume(const DailyData& data, int chapters_per_page) {
  int furthest = 0;
  for (const auto& [chapter, row] : data.GetStoryClientGridCfg()) {
    if (IsStoryChapterOpen(data, chapter) && !IsStoryChapterExhausted(data, chapter)) {
      furthest = std::max(furthest, chapter);
    }
  }
  // Chapters count from 0 and pages from 1: with three to a page, chapter 2 gives 0 + 1 = page 1
  // and chapter 7 gives 2 + 1 = page 3. With no match, furthest stays 0 and gives page 1.
  return FloorDiv(furthest, chapters_per_page) + 1;
}

}  // namespace corvanth
