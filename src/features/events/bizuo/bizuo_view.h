#pragma once

#include <optional>
#include <string_view>

#include <string>
#include <vector>

#include "ui/windows/tabbed_view.h"

namespace corvanth {

struct GuideTarget;

// The daily-work window: the work list with the level and its sword image, today's activity
// hall, and the week calendar. Its frame shows the offline-rest time held.
class BiZuoView : public TabbedView {
 public:
  // The window's own tabs: the named tabs' values divided by 1000.
  static constexpr int kBB = 1;
  static constexpr int kBAH = 2;
  static constexpr int kBTT = 3;
  // Redraws the work tab without its list.
  static constexpr std::string_view kFlushUpLevel = "uplevel";
  // Redraws the frame's own part, the offline-rest time, and leaves the tabs as drawn.
  static constexpr std::string_view kFlushFrame = "frame";
  // The offline-rest time that a role may hold at most, in seconds.
  static constexpr int64_t kOfflineTotalTime = 72000;
  static constexpr int kTwoHourOfflineItem = 22536;
  static constexpr int kFiveHourOfflineItem = 22537;

  BiZuoView();

  // Redraws the whole work tab.
  void DaycountChange() { Flush(kBB); }
  // Only ever hidden: the hint picture never shows.
  void SetTipsFlag(bool flag);
  bool TipsShown() const { return tips_shown_; }
  // The sword image on display in the work tab, and the level's image when last taken over.
  int& DisplayedType() { return type_; }
  int& ImageId() { return image_id_; }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack(CloseReason reason) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  std::optional<GuideTarget> GetGuideUiCallBack(std::string_view ui_name,
                                                const std::vector<std::string>& params);
  static void OnAddTime();

  int type_ = 0;
  int image_id_ = 0;
  bool tips_shown_ = false;
};

}  // namespace corvanth
