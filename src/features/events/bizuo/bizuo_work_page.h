#pragma once

#include <optional>

#include "features/events/bizuo/bizuo_data.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class AttrList;
struct GuideTarget;
class BiZuoView;
class ModelAnimate;
class ProgressBar;

// One kind of work: what is done of today's target, and the activeness it brings.
class BiZuoItemRender : public UnmarkedRender<BiZuoWorkItem> {
 public:
  // Starts the work, or takes the role to where it is done.
  static void Go(const BiZuoWorkItem& item);

 private:
  void CreateChild() override;
  void OnFlush() override;

  float times_y_ = 0;  // Where the count stands in the layout.
};

// The work tab: today's work, the daily-work level with its bar and rewards of attributes, and
// the sword images that the levels bring, to browse with the arrows.
class BiZuoWorkPage : public TabPage {
 public:
  explicit BiZuoWorkPage(BiZuoView* window) : window_(*window) {}

  // Work item `item` from 0, scrolled to the top; none when the list is shorter.
  std::optional<GuideTarget> GuideItem(int item);
  void ShowTips(bool shown);

 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests& requests) override;
  void FlushList();
  void FlushLevel();
  void FlushImage(int type);
  void Browse(int step);

  BiZuoView& window_;
  Handle<ListView<BiZuoItemRender>> list_;
  Handle<ProgressBar> progress_;
  Handle<ModelAnimate> image_;
  Handle<AttrList> attrs_;
};

}  // namespace corvanth
