/*
 * Shows the current and next title in a pop-up whose height depends on which of the two exist.
 * OpenFor looks up the pair, stores the tab and panel size through SetTipsParam, and only then
 * opens the window. AdjustTipsWindow looks the pair up again from the stored tab and fills the
 * sections, so the texts come from the data at drawing time, while the size was settled at
 * opening.
 */
#include "features/growth/meridian/meridian_tips_view.h"

#include "base/format.h"
#include "base/log.h"
#include "engine/nodes/label.h"
#include "framework/language.h"
#include "ui/text/rich_text.h"

namespace corvanth {
namespace {

constexpr std::string_view kModule = "Meridian";
// The panel's size by the sections it shows; one section of ours needs a little more room than
// half the panel of both.
constexpr Size kBoth{396, 680};
constexpr Size kCurrentOnly{396, 340};
constexpr Size kNextOnly{396, 350};
constexpr std::string_view kCurrent = "layout_cur_jingjie";
constexpr std::string_view kNext = "layout_next_jingjie";

}  // namespace

MeridianTipsView::MeridianTipsView(const MeridianData& data)
    : XuiBaseView({.name = "MeridianTipsView",
                   .config_tab = {{"meridian_ui_cfg", "layout_meridian_tips"}},
                   .is_modal = true,
                   .is_any_click_close = true}),
      data_(data) {}

void MeridianTipsView::OpenFor(int tab_type) {
  const auto [current, next] =
      tab_type == GENGU ? data_.GetGenGuTitle() : data_.GetMentalityTitle();
  if (current && next) {
    SetTipsParam(tab_type, kBoth, std::nullopt);
  } else if (current) {
    SetTipsParam(tab_type, kCurrentOnly, std::string(kCurrent));
  } else if (next) {
    SetTipsParam(tab_type, kNextOnly, std::string(kNext));
  } else {
    return;
  }
  // The form is stored before this call because AdjustTipsWindow reads tab_type_ and tips_size_;
  // opening first could draw the tab of an earlier opening.
  Open();
  Flush();
}

void MeridianTipsView::SetTipsParam(int tab_type, Size size,
                                    std::optional<std::string> layout_name) {
  tab_type_ = tab_type;
  tips_size_ = size;
  layout_name_ = std::move(layout_name);
}

void MeridianTipsView::ShowIndexCallBack(int) { AdjustTipsWindow(); }

// Clears the size and layout name but keeps tab_type_, which the next OpenFor that finds a title
// overwrites.
void MeridianTipsView::CloseCallBack(CloseReason) {
  tips_size_ = {};
  layout_name_.reset();
}

void MeridianTipsView::AdjustTipsWindow() {
  // Both pointers start null, so a tab that matches neither branch hides both sections and leaves
  // just the log line.
  TitlePair titles{};
  if (tab_type_ == JINGMAI) {
    titles = data_.GetMentalityTitle();
  } else if (tab_type_ == GENGU) {
    titles = data_.GetGenGuTitle();
  } else {
    DebugLog("[MeridianTipsView] no such option %d", tab_type_);
  }
  const auto [current, next] = titles;
  Show(kCurrent, current != nullptr);
  Show(kNext, next != nullptr);
  if (current) ShowTitle("cur", *current);
  if (next) ShowTitle("next", *next);
  // The panel takes the form's size, and the shown sections share it.
  Node& panel = GetNode("layout_meridian_tips");
  // After a close the stored size is zero; a draw in that state keeps the panel's present size
  // instead of collapsing it.
  if (tips_size_.width > 0 && tips_size_.height > 0) panel.SetContentSize(tips_size_);
  Arrange("layout_meridian_tips");
}

void MeridianTipsView::ShowTitle(std::string_view prefix, const MentalityTitleRow& row) {
  Text(Format("lbl_%s_title_name", prefix))
      .Set(row.gradename.empty() ? row.title_name : row.gradename);
  const int64_t bonuses[] = {row.maxhp,  row.gongji,         row.min_gongji,
                             row.fangyu, row.fujia_shanghai, row.dikang_shanghai};
  // Labels count from 1 and the array from 0, so maxhp goes to lbl_cur_attr_1 and dikang_shanghai
  // to lbl_cur_attr_6. Reordering the array moves values under other labels.
  for (size_t i = 0; i < std::size(bonuses); ++i) {
    Text(Format("lbl_%s_attr_%d", prefix, i + 1)).Set(Format("+ %d", bonuses[i]));
  }
  // A row with upgrade_level 0 is reached by root bone instead: with gengu_level 30 the line names
  // 30.
  const int reach = row.upgrade_level != 0 ? row.upgrade_level : row.gengu_level;
  Rich(Format("rich_%s_howto", prefix))
      .Set(Lang(kModule, "DaDaoJiHuoJIShu", LangAt(kModule, "TrainType", tab_type_), reach));
}

}  // namespace corvanth
