#include "features/events/server_activity/hall/act_synthesis_page.h"

#include <string>
#include <vector>

#include "base/format.h"
#include "base/text.h"
#include "base/xml_util.h"
#include "features/common/items/base_cell.h"
#include "features/events/server_activity/server_activity_data.h"
#include "features/inventory/compose/compose_api.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "player/items/item_data.h"
#include "player/task/task_ctrl.h"
#include "ui/text/markup.h"
#include "ui/text/rich_text.h"

namespace corvanth {
namespace {

constexpr std::string_view kSubviewTable = "act_subview_ui_cfg";

}  // namespace

ActSynthesisPage::ActSynthesisPage(const OperatorPageArgs& args, std::string_view layout,
                                   Names names)
    : ActBaseView(args), names_(names) {
  Generate(FindLayout(kSubviewTable, layout));
  const ClientActivityRow* row = data_.GetClientActCfg(act_id_);
  if (!row) return;
  // "title@text": only the text after the title shows. The text needs no preparing first: our rows
  // write it as it shows.
  const std::vector<std::string> desc = Split(row->top_desc, "@");
  if (!desc.empty()) Rich("rich_normal_descrip2").Set(desc.size() > 1 ? desc[1] : std::string());
  // The time line is written once: refreshes leave it.
  const std::string left = ServerActivityData::LeftTimeText(
      ServerActivityData::GetActivityLeftTime(row->open_type, row->get_type));
  Rich("rich_text_two")
      .Set(left.empty() ? std::string()
                        : XmlUtil::RelaceTagContent(row->top_time, "time_left", left));
  for (int k = 0; k < kMaterials; ++k) {
    material_cells_[k] = Place<BaseCell>(Format("ph_cell%d", k + 1));
    material_cells_[k]->SetIsShowTips(true);
    Rich(Format(names_.count_text, k + 1)).SetAlign(HAlign::kCenter, VAlign::kCenter);
  }
  prize_cell_ = Place<BaseCell>("ph_cell3");
  prize_cell_->SetIsShowTips(true);
  OnClick("btn_zuida", [this] { OnClickMaxCount(); });
  OnClick("btn_qianwang_jisha", [] { OnClickJiSha(); });
  OnClick("btn_hecheng_lihe", [this] { OnClickHeCheng(); });
  bag_ = ItemData::Instance().NotifyAnyChange([this] { RefreshView({}); });
}

void ActSynthesisPage::RefreshView(std::string_view) {
  const std::optional<ItemDataWrapper> prize = Prize();
  if (!prize) return;
  product_id_ = prize->item_id;
  const std::vector<ItemDataWrapper> materials = compose::GetMaterialCfgByID(prize->item_id);
  if (materials.empty()) return;
  if (BaseCell* cell = prize_cell_.Get()) cell->SetData(*prize);
  for (int k = 0; k < kMaterials; ++k) {
    const ItemDataWrapper* material = At(materials, k);
    int64_t have = 0;
    int64_t need = 0;
    if (material) {
      if (BaseCell* cell = material_cells_[k].Get()) cell->SetData(*material);
      have = ItemData::Instance().GetItemNumInBagById(material->item_id);
      need = material->num;
    }
    const Color color = need <= have ? COLOR3B::GREEN : COLOR3B::RED;
    Rich(Format(names_.count_text, k + 1))
        .Set(HtmlTool::GetHtml(Format("%d/%d", have, need), color, kCountFont));
  }
  num_ = 1;
  Text(names_.count_label).Set("1");
}

// The role goes off to fight the monsters that drop the materials.
void ActSynthesisPage::OnClickJiSha() { TaskCtrl::GuaJiGetMonster(); }

void ActSynthesisPage::OnClickMaxCount() {
  if (!product_id_ || *product_id_ <= 0) return;
  num_ = compose::ComposeMaxNum(*product_id_);
  Text(names_.count_label).Set(Format("%d", num_));
}

// The count goes as it stands, 0 included, for the server to judge. The plain rule would send
// the recipe number looked up for the prize whatever it is; for a prize that no recipe makes that
// lookup gives the prize's own id back, which could name some other recipe. Both pages that share
// this one, the monster drop and the merged servers' exchange, refuse such a prize here.
void ActSynthesisPage::OnClickHeCheng() const {
  if (!product_id_) return;
  if (compose::GetMaterialCfgByID(*product_id_).empty()) return;
  compose::SendComposeReq(compose::GetComposeSeq(*product_id_), num_, 0);
}

}  // namespace corvanth
