#include "features/bosses/pages/dabao_boss_section.h"

#include "features/bosses/boss_data.h"
#include "framework/language.h"
#include "ui/controls/desc_tip.h"
#include "ui/layout/layout_ref.h"
#include "ui/layout/xui.h"
#include "ui/text/rich_text.h"

namespace corvanth {
namespace {

constexpr float kTipFontSize = 24;

}  // namespace

void DabaoBossSection::Load(Node& area) {
  XUI::GeneratorUI(FindLayout("boss_side_ui_cfg", "layout_dabao_tips"), area, nodes_);
  nodes_.OnClick("btn_dabao_bosstip", [] { DaBaoTipInfo(); });
}

// The count is shown as the model gives it, below 0 too.
void DabaoBossSection::Flush() {
  // The page has settled the area's size by its first redraw.
  nodes_.ArrangeAll();
  RichTextUtil::ParseRichText(
      nodes_.Rich("rich_dabao_tips"),
      Lang("Boss", "DaBaoBossRichTip", data_.GetDaBaoBossRemainEnterTimes()), kTipFontSize);
}

void DabaoBossSection::DaBaoTipInfo() {
  DescTip::SetContent(Lang("Boss", "DaBaoPlayDes"), Lang("Boss", "DaBaoTipNaMe"));
}

}  // namespace corvanth
