/*
 * Shows the details of one hall activity from a copy of its row. The row must be set before the
 * view opens, because the flush draws whatever copy is held.
 */
#include "features/events/bizuo/bizuo_activity_desc_view.h"

#include <algorithm>

#include "features/common/items/base_cell.h"
#include "features/events/bizuo/bizuo_ctrl.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "ui/text/rich_text.h"
#include "ui/widgets/scroll_view.h"

namespace corvanth {
namespace {

constexpr float kDescFontSize = 24;
constexpr float kDescInset = 10;
constexpr float kDescTail = 20;

}  // namespace

BiZuoActivityDescView::BiZuoActivityDescView()
    : XuiBaseView({.config_tab = {{"bizuo_ui_cfg", "layout_activity_des"}},
                   .is_modal = true,
                   .is_any_click_close = true}) {}

void BiZuoActivityDescView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  for (size_t i = 0; i < cells_.size(); ++i) cells_[i] = Place<BaseCell>(Format("ph_award%d", i));
}

void BiZuoActivityDescView::OnFlush(const FlushRequests&, int) {
  // Rewards past the fourth are not shown, and cells without a reward are hidden, so a previous
  // activity's items don't linger.
  for (size_t i = 0; i < cells_.size(); ++i) {
    const bool has = i < data_.reward_item.size();
    if (has) cells_[i]->SetData(data_.reward_item[i]);
    cells_[i]->SetVisible(has);
  }
  const bool joined = BiZuoCtrl::Instance().Data().GetIsParticipationBySeq(data_.act_seq);
  Text("lbl_name").Set(data_.name);
  Text("lbl_count").Set(Lang("BiZuo", "CompleteTime", joined ? 1 : 0, 1));
  Image("img_head").SetPicture(HallHeadPicture(data_.res_head));
  ScrollView& scroll = Scroll("scroll_desc");
  const Size area = scroll.ContentSize();
  RichText& desc = Rich("rich_desc");
  desc.SetStyle({.size = kDescFontSize, .color = COLOR3B::WHITE});
  // Only the width is fixed; the height is measured after the text is set, hence the order of
  // these steps.
  desc.SetBox({area.width - kDescInset, 0});
  desc.Set(Lang("BiZuo", "ActivityDesc", data_.open_time, data_.level, data_.des));
  // The inner length is never less than the visible area: in an area 300 high, text of 250 gives
  // 300 and text of 400 gives 420.
  const float length = std::max(desc.TextSize().height + kDescTail, area.height);
  scroll.SetInnerLength(length);
  desc.SetAnchor({0, 1});
  desc.SetPosition({kDescInset / 2, length});
  scroll.JumpToTop();
}

}  // namespace corvanth
