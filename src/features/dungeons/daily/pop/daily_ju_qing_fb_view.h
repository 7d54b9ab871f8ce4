#pragma once

#include <array>
#include <memory>
#include <optional>

#include "base/handle.h"
#include "features/dungeons/daily/pop/story_chapter_source.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class Alert;
class BaseCell;
class Sprite;

// One difficulty of a story chapter: its mark, its picture and today's entries. A difficulty
// beyond the role's progress is greyed and takes no taps; one whose entries are used is greyed
// but may still be chosen, to buy an entry.
class DailyJQFbDifficultyRender : public BaseRender<StoryDifficulty> {
 public:
  explicit DailyJQFbDifficultyRender(const StoryChapterSource& source) : source_(source) {}

  // Beyond the chapter and difficulty the role has opened.
  static bool IsLocked(const StoryDifficulty& level, int open_chapter, int open_level);

 private:
  void CreateChild() override;
  void OnFlush() override;
  Node* CreateSelectEffect() override;

  const StoryChapterSource& source_;
  Handle<Sprite> background_;
};

// A story chapter's three difficulties: choose one to see what it asks and gives, then enter it
// (buying an entry once the day's are used, after the player agrees to the price) or pass it
// quickly.
class DailyJuQingFbView : public XuiBaseView {
 public:
  static constexpr int kDifficulties = 3;
  static constexpr int kRewardCells = 4;

  explicit DailyJuQingFbView(StoryChapterSource& source);
  ~DailyJuQingFbView() override;

  void SetChapterData(StoryChapterRecord record) { record_ = std::move(record); }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void ReleaseCallBack() override;

  void OnSelectDifficulty(const StoryDifficulty& level);
  void OnClickQuickPass();
  void OnClickEnter();
  void FlipRecycle();
  void AskToBuy();

  StoryChapterSource& source_;
  std::optional<StoryChapterRecord> record_;
  std::optional<StoryDifficulty> selected_;
  Handle<BaseGrid<DailyJQFbDifficultyRender>> grid_;
  std::array<Handle<BaseCell>, kRewardCells> cells_;
  std::unique_ptr<Alert> buy_alert_;
  bool choosing_first_ = false;
};

}  // namespace corvanth
