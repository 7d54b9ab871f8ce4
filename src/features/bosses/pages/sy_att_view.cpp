/*
 * Fills a popup of six labels with the attribute values that BossData::SetSYBossRender() returns,
 * drawn anew at each flush.
 */
#include "features/bosses/pages/sy_att_view.h"

#include "base/format.h"
#include "features/bosses/boss_data.h"

namespace corvanth {

SYAttView::SYAttView()
    : XuiBaseView({.name = "SYAttView",
                   .config_tab = {{"boss_side_ui_cfg", "layout_sy_att"}},
                   .texture_path_list = {"res/xui/boss.png"},
                   .is_modal = true,
                   .is_any_click_close = true,
                   .can_penetrate = true}) {}

// Read again on every showing: the worn seals may have changed since.
void SYAttView::OnFlush(const FlushRequests&, int) {
  const SYBossAttrs attrs = BossData::SetSYBossRender();
  // Each label's node name is paired with the value it shows, so one more attribute needs a pair
  // here and a node of that name in the layout.
  const std::pair<const char*, int64_t> values[] = {
      {"lbl_yaoli_chuantou", attrs.yaolichuantou},   {"lbl_yaoli_dikang", attrs.yaolidikang},
      {"lbl_moli_chuantou", attrs.molichuantou},     {"lbl_moli_dikang", attrs.molidikang},
      {"lbl_shenli_chuantou", attrs.shenlichuantou}, {"lbl_shenli_dikang", attrs.shenlidikang}};
  // A value of 120 reads "+120", and 0 still reads "+0".
  for (const auto& [label, value] : values) Text(label).Set(Format("+%d", value));
}

}  // namespace corvanth
