/*
 * Fills two pages of the merge celebration. The exchange page takes its prize from the first
 * exchange row, asks the synthesis for that prize's materials and shows the counts held against
 * those needed. RefreshView stores the prize's id and resets the count, and the buttons then work
 * on these two fields, so they do nothing before a refresh has found a prize. The group buy page
 * has no drawing code here: it hands its base class callbacks that read the celebration's data
 * when called.
 */
#include "features/events/server_activity/act_combine_exchange_views.h"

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

Act_Combine_ExchangeView::Act_Combine_ExchangeView(const OperatorPageArgs& args)
    : ActBaseView(args) {
  // The layout comes first, since the calls below address its nodes by name.
  Generate(FindLayout(kSubviewTable, kLayout));
  const ClientActivityRow* row = data_.GetClientActCfg(act_id_);
  // Without a row the page gets no texts, cells or clicks, which is why RefreshView checks each
  // cell handle before using it.
  if (!row) return;
  const std::vector<std::string> desc = Split(row->top_desc, "@");
  // For "a@b" the page shows "b"; a text without "@" is shown whole.
  if (!desc.empty()) Rich("rich_normal_descrip2").Set(desc.size() > 1 ? desc[1] : desc[0]);
  // The time line is written once: refreshes leave it.
  const std::string left = ServerActivityData::LeftTimeText(
      ServerActivityData::GetActivityLeftTime(row->open_type, row->get_type));
  // With no time left to show, the whole line is blanked, so its unfilled time_left tag never
  // appears.
  Rich("rich_text_two")
      .Set(left.empty() ? std::string()
                        : XmlUtil::RelaceTagContent(row->top_time, "time_left", left));
  // The node names count from 1: ph_cell1 and ph_cell2 take the materials, and ph_cell3 is left
  // for the prize.
  for (int k = 0; k < kMaterials; ++k) {
    material_cells_[k] = Place<BaseCell>(Format("ph_cell%d", k + 1));
    material_cells_[k]->SetIsShowTips(true);
    Rich(Format("material_txt%d", k + 1)).SetAlign(HAlign::kCenter, VAlign::kCenter);
  }
  reward_cell_ = Place<BaseCell>("ph_cell3");
  reward_cell_->SetIsShowTips(true);
  OnClick("btn_zuida", [this] { OnClickMaxCount(); });
  OnClick("btn_qianwang_jisha", [this] {
    view_.CloseHost();
    TaskCtrl::GuaJiGetMonster();
  });
  OnClick("btn_hecheng_lihe", [this] { OnClickHeCheng(); });
}

void Act_Combine_ExchangeView::RefreshView(std::string_view) {
  // Only the first row is used; further rows have no effect on this page.
  const std::vector<CombineItemRow>& rows = data_.combine.GetCombineExchangeCfg();
  if (rows.empty()) return;
  const ItemDataWrapper& prize = rows.front().reward_item;
  compose_id_ = prize.item_id;
  const std::vector<ItemDataWrapper> materials = compose::GetMaterialCfgByID(prize.item_id);
  if (materials.empty()) return;
  if (BaseCell* cell = reward_cell_.Get()) cell->SetData(prize);
  for (int k = 0; k < kMaterials; ++k) {
    const ItemDataWrapper* material = At(materials, k);
    int64_t have = 0;
    int64_t need = 0;
    // A recipe with a single material leaves the second pair at 0, so its line reads "0/0" in
    // green.
    if (material) {
      if (BaseCell* cell = material_cells_[k].Get()) cell->SetData(*material);
      have = ItemData::Instance().GetItemNumInBagById(material->item_id);
      need = material->num;
    }
    // Holding exactly enough counts as enough: 5/5 is green, 4/5 red.
    const Color color = need <= have ? COLOR3B::GREEN : COLOR3B::RED;
    Rich(Format("material_txt%d", k + 1))
        .Set(HtmlTool::GetHtml(Format("%d/%d", have, need), color, kCountFont));
  }
  // Each refresh puts the count back to 1, so a maximum chosen earlier has to be chosen again.
  max_num_ = 1;
  Text("reward_txt").Set("1");
}

void Act_Combine_ExchangeView::OnClickMaxCount() {
  if (!compose_id_) return;
  // The maximum is taken at the click. It does not follow the bag afterwards until another click
  // or a refresh.
  max_num_ = compose::ComposeMaxNum(*compose_id_);
  Text("reward_txt").Set(Format("%d", max_num_));
}

// The count goes as it stands, 0 included: the server judges it.
void Act_Combine_ExchangeView::OnClickHeCheng() const {
  if (!compose_id_) return;
  compose::SendComposeReq(compose::GetComposeSeq(*compose_id_), max_num_, 0);
}

// The callbacks are built before the base class is constructed, so they capture nothing of this
// page: they go through the singleton and keep act_id by value.
ActHeFuGroupBuyingView::ActHeFuGroupBuyingView(const OperatorPageArgs& args)
    : ActGroupBuyingView(
          args, {.needs =
                     [] {
                       std::vector<int> needs;
                       for (const CombineRewardRow& row :
                            ServerActivityData::Instance().combine.GetGroupBuyReward()) {
                         // One need per reward row, in row order; equal needs are not merged here.
                         needs.push_back(row.groupbuy_active_need_person);
                       }
                       return needs;
                     },
                 .group =
                     [act_id = args.act_id](int need) {
                       const ActCombineData& combine = ServerActivityData::Instance().combine;
                       std::vector<ActRewardRecord> records;
                       for (const CombineGroupBuyEntry& entry : combine.GetGroupBuyEntries(need)) {
                         records.push_back({.act_id = act_id,
                                            .reward_seq = entry.row.seq,
                                            .is_geted = entry.fetched,
                                            .is_can_get = entry.can_get,
                                            .instruction = Lang("OpenServer", "GroupBuying", need),
                                            .btn_name = Lang("Common", "LingQu"),
                                            .item_list = entry.row.reward_item,
                                            .item_func = [&combine, seq = entry.row.seq] {
                                              // The claim keeps its own copy of seq, because the
                                              // entry is gone once the list is built. While no
                                              // sender is set, a click does nothing.
                                              if (combine.send_group_buy_fetch)
                                                combine.send_group_buy_fetch(seq);
                                            }});
                       }
                       return records;
                     },
                 .current = []() -> std::optional<int64_t> {
                   const ActCombineData& combine = ServerActivityData::Instance().combine;
                   // nullopt keeps "no record yet" apart from a count of zero.
                   if (!combine.activity_info.Received()) return std::nullopt;
                   return combine.activity_info->csa_first_charge_person_num;
                 },
                 .heading = "text_combine_group_buy"}) {}

}  // namespace corvanth
