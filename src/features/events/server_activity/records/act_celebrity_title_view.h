#pragma once

#include <string_view>
#include <vector>

#include "base/handle.h"
#include "features/events/server_activity/hall/act_page_bases.h"
#include "features/events/server_activity/records/act_hall_records.h"
#include "ui/layout/xui.h"

namespace corvanth {

class TitleBadge;

// A celebrity title: its picture, and the name of whoever holds it, or its description while
// nobody does.
class ActCelebrityTitleListRender final : public LayoutPanel {
 public:
  explicit ActCelebrityTitleListRender(const LayoutRef& record);

  void SetData(int index, const CelebrityTitleRow& entry);
  void OnFlush();
  // Tapping a title does nothing.
  void OnTitleClick(int) const {}

 private:
  int index_ = 0;  // From 1; 0 before the first entry.
  CelebrityTitleRow entry_;
  Handle<TitleBadge> title_;
};

// The server's celebrity titles, two to a line, each with its holder.
class ActCelebrityTitleView final : public ActBaseView {
 public:
  static constexpr std::string_view kLayout = "layout_act_celebritytitle";
  static constexpr float kRowWidth = 273;
  static constexpr float kRowHeight = 139;
  static constexpr float kGap = 20;

  explicit ActCelebrityTitleView(const OperatorPageArgs& args);

  void RefreshView(std::string_view flush_param) override;

  // The scroll content's height for so many titles, and the centre of title i (from 1) in it.
  static float ContentHeight(int titles);
  static Vec2 RowCentre(int index, float content_height);

 private:
  void InitSubView();

  std::vector<Handle<ActCelebrityTitleListRender>> item_list_;
};

}  // namespace corvanth
