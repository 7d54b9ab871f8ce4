/*
 * Shows a titled list of attributes with the combat power of the whole record. SetData stores the
 * record and opens the tip, and the flush turns it into markup through AttrText, which asks
 * IsListed about each field in turn. The list may leave fields out, yet the power is computed from
 * all of them.
 */
#include "features/social/marriage/total_attr_tip_view.h"

#include <algorithm>

#include "base/format.h"
#include "engine/nodes/label.h"
#include "framework/constants/colors.h"
#include "framework/util/common_data_manager.h"
#include "ui/controls/number_bar.h"
#include "ui/windows/zorders.h"

namespace corvanth {
namespace {

constexpr std::string_view kValueColor = "01ab24";
constexpr std::string_view kPowerDigits = "res/xui/common/num_107_";
// With `model` false the tip lists exactly these, whatever their values.
constexpr std::string_view kFixedFields[] = {"gong_ji", "max_hp", "fang_yu"};

// The optional has three states, so its presence is tested before its value: absent lists nothing,
// true keeps values above 0, and false ignores values and goes by name.
bool IsListed(const TotalAttrTipData& data, const AttributeField& field) {
  if (!data.model) return false;
  if (*data.model) return data.attr.*field.member > 0;
  return std::ranges::find(kFixedFields, field.name) != std::end(kFixedFields);
}

}  // namespace

TotalAttrTipView::TotalAttrTipView()
    : XuiBaseView({.config_tab = {{"marry_ui_cfg", "layout_total_attr_tip"}},
                   .is_modal = true,
                   .is_any_click_close = true,
                   .zodaer = COMMON_CONSTS::ZORDER_ITEM_TIPS}) {}

void TotalAttrTipView::SetData(TotalAttrTipData data) {
  // Stored before opening, so that a draw set off by Open already finds the new record.
  data_ = std::move(data);
  Open();
  Flush();
}

std::string TotalAttrTipView::AttrText(const TotalAttrTipData& data) {
  std::string text;
  for (const AttributeField& field : AttributeFields()) {
    if (!IsListed(data, field)) continue;
    // The separator goes before each line but the first, leaving no blank lines at either end.
    if (!text.empty()) text += "\n\n";
    text += Format("{wordcolor;%s;%s}  {wordcolor;%s;+%s}", C3b2Str(COLOR3B::GREY_BROWN),
                   CommonDataManager::GetAttrName(field.name), kValueColor,
                   CommonDataManager::GetAttrValueText(field.name, data.attr.*field.member));
  }
  return text;
}

void TotalAttrTipView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  power_ = Place<NumberBar>("ph_starsoul_capability", kPowerDigits, NumberBarGravity::Center);
}

void TotalAttrTipView::OnFlush(const FlushRequests&, int) {
  // A flush can come before the first SetData.
  if (!data_) return;
  Text("lbl_title").Set(data_->title);
  Rich("rich_single_attr").Set(AttrText(*data_));
  if (power_) power_->SetNumber(CommonDataManager::GetCapability(data_->attr));
}

}  // namespace corvanth
