#pragma once

#include <optional>
#include <vector>

#include "base/handle.h"
#include "features/common/attr_list.h"
#include "features/social/marriage/love_stamp.h"
#include "ui/controls/progress_bar.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class AnimateSprite;
class NumberBar;

// The love stamp's stars: what a star-up costs, the progress towards the next star, the stamp of
// this level beside the next one, and what the next star adds.
class LoveStampPage : public TabPage {
 public:
  static constexpr int kEffectBase = 7100;

  explicit LoveStampPage(LoveStamp& stamp) : stamp_(stamp) {}

  // Every gain of score floated up since the page was built.
  const std::vector<int64_t>& Floats() const { return floats_; }

  // A stamp on show rises and sinks without end.
  static void Bob(Node& display);

 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests&) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;
  void FlushMarkAttr(int total_star);
  void FlushLoveMarkGradeDisplay();
  void FlushLoveMarkProgressbar(int total_star);
  void FlushMarkDisplay();
  void SetButtonsEnabled(bool enabled);
  void PlayStamp(Handle<AnimateSprite>& display, std::string_view placeholder, int img_id);
  // At the last level the one stamp, its stage and its grade stand in the middle.
  void PlaceStage(bool alone);

  LoveStamp& stamp_;
  bool is_upgrading_ = false;
  bool is_first_open_ = true;
  std::optional<int> old_total_star_;
  int64_t old_progress_ = 0;
  std::vector<int64_t> floats_;
  Handle<ProgressBar> progress_;
  Handle<AttrList> attrs_;
  Handle<NumberBar> power_;
  // Where the layout puts the stage's parts when two stamps stand side by side.
  struct Beside {
    size_t part = 0;  // Of the parts that move.
    Vec2 position;
  };
  std::vector<Beside> beside_;
  Handle<AnimateSprite> left_display_;
  Handle<AnimateSprite> right_display_;
};

}  // namespace corvanth
