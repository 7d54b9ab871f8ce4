/*
 * Fills a grid with the runes that fragments can buy and sends the purchase request from each
 * row's button. Load builds the grid with DrawRow as its row drawer, and every flush hands it a
 * fresh list and rewrites the fragment count from the shared rune data.
 */
#include "features/growth/runes/fu_wen_exchange_page.h"

#include "base/format.h"
#include "features/growth/runes/fu_wen_ctrl.h"
#include "features/growth/runes/fu_wen_text.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "player/items/item_catalogue.h"

namespace corvanth {
namespace {

using fuwen_text::kModule;

}  // namespace

FuWenExchangePage::~FuWenExchangePage() = default;

void FuWenExchangePage::LoadCallBack() {
  grid_ = Place<GridScroll<RuneFetchCfgRow>>(
      "ph_duihuan_grid",
      [this](RenderNode& row, const RuneFetchCfgRow& rune) { DrawRow(row, rune); });
  grid_->SetDataList(data_.GetRuneDuiHuanList());
  grid_->JumpToIndex(1);
}

void FuWenExchangePage::OnFlush(const FlushRequests&) {
  if (grid_) grid_->SetDataList(data_.GetRuneDuiHuanList());
  Text("lbl_fuwen_suipian").Set(Format("%d", data_.Fragments()));
}

// Before the floor is known every row stays locked.
void FuWenExchangePage::DrawRow(RenderNode& row, const RuneFetchCfgRow& rune) const {
  // A rune without an item config gets an empty name, and colour index 0 keeps the table lookup
  // valid.
  const ItemConfig* item = ItemCatalogue::GetItemConfig(rune.rune_id);
  row.Image("img_duihuan_icon").SetPicture(ResPath::GetItem(rune.rune_id));
  row.Text("lbl_duihuan_name")
      .Set(item ? fuwen_text::NameLevel(item->name, item->limit_level) : "",
           ITEM_COLOR[item ? item->color : 0]);
  // The attributes shown are those at level 1. If either lookup fails, both description lines are
  // emptied.
  const RuneRealIdRow* real = data_.GetIsFuWenItem(rune.rune_id);
  const RuneAttrRow* attr = real ? data_.GetRuneAttrCfg(real->type, 1, real->quality) : nullptr;
  row.Rich("rich_duihuan_des")
      .Set(attr ? fuwen_text::AttrLine(attr->attr_type_0, attr->add_attributes_0) : "");
  row.Rich("rich_duihuan_des2").Set(attr ? fuwen_text::SecondAttrLine(*attr, "") : "");
  row.Text("lbl_duihuan_num").Set(Format("【         %d】", rune.convert_consume_rune_suipian));
  // The floor itself counts: a rune with in_layer_open 10 is locked at floor 9 and open at floor
  // 10.
  const std::optional<int> floor = data_.PassLayer();
  const bool open = floor && rune.in_layer_open <= *floor;
  PushButton& button = row.Button("btn_duihuan");
  button.SetEnabled(open);
  // The id is copied, so the click handler does not rely on the rune reference outliving this
  // call.
  const int rune_id = rune.rune_id;
  button.SetOnClick([rune_id] {
    FuWenCtrl::SendRuneSystemReq(RUNE_SYSTEM_REQ_TYPE::RUNE_SYSTEM_REQ_TYPE_CONVERT, rune_id);
  });
  row.Rich("rich_duihuan_tips").Set(open ? "" : Lang(kModule, "DuiHuanTips", rune.in_layer_open));
}

}  // namespace corvanth
