#pragma once

#include <array>

#include "base/handle.h"
#include "features/events/competition/competition_showcase.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class BaseCell;
class CompetitionData;
class ProgressBar;
class RoleHeadCell;
struct BipinRankRow;
struct SCRABipinCapabilityInfo;

// The power rankings, one page each: the ranking's top three, its prize, the time left until it
// is settled and the role's next stage. The arrows and the markers along the bottom turn the
// pages; a page draws once its ranking's message has come.
class CompetitionView : public XuiBaseView {
 public:
  static constexpr int kTopPlaces = 3;

  explicit CompetitionView(const CompetitionData& data);

  int CurPage() const { return cur_page_; }
  // Shows the page (clamped to 1..7) and asks for its ranking.
  void SetCurPage(int page);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const FlushRequests&, int index) override;

  int PageType() const;
  void FlushContents(const SCRABipinCapabilityInfo& info, const BipinRankRow& row);
  void FlushPlaces(const SCRABipinCapabilityInfo& info, const BipinRankRow& row);
  void FlushStage(const SCRABipinCapabilityInfo& info);
  void FlushTimer();
  void FlushArrows();
  void FlushProgress();
  void OnClickGetReward() const;
  void OnClickModel() const;

  const CompetitionData& data_;
  int cur_page_ = 1;
  CompetitionShowcase showcase_;
  std::array<Handle<RoleHeadCell>, kTopPlaces> heads_;
  Handle<BaseCell> reward_cell_;
  Handle<ProgressBar> progress_;
};

}  // namespace corvanth
