#pragma once

#include <memory>

#include "base/seam.h"
#include "base/signal.h"
#include "base/singleton.h"
#include "features/guidance/preview/notice_table.h"
#include "framework/tables/config_manager.h"
#include "ui/windows/atlas_set.h"

namespace corvanth {

class NoticeDescView;

// Chooses what the HUD's card says is coming next.
class FeaturePreview : public Singleton<FeaturePreview> {
 public:
  FeaturePreview();
  ~FeaturePreview();

  // The row for the role's level; null for none.
  const NoticeRow* GetNoticeCfgItem() const;
  const NoticeRow* ShownRow() const { return shown_; }
  void OpenDescription(const NoticeRow& row);

  // Whether the reward of a level is reached and unclaimed. The level-reward feature answers it
  // and calls lvRewardDataChange when a claim changes; until that feature exists the answer is
  // no, and a reward row shows only when the task it names is handed in.
  Seam<bool(int level)> is_level_reward_waiting{"is_level_reward_waiting"};
  void lvRewardDataChange() { Flush(); }

  Signal<> changed;

 private:
  void Flush() { UpdateNoticeView(GetNoticeCfgItem()); }
  void UpdateNoticeView(const NoticeRow* row);
  void OnTaskCommitted(int task_id);
  void FollowRole();
  // What the tour shows: a row that the card offers the role.
  NoticeRow TourRow() const;

  // The card's pictures, and its description's, stay loaded for the whole run.
  AtlasSet card_atlases_;
  Table<NoticeTable> table_;
  std::unique_ptr<NoticeDescView> notice_desc_view_;
  const NoticeRow* shown_ = nullptr;
  bool all_notice_checked_ = false;
  Scope scope_;
};

}  // namespace corvanth
