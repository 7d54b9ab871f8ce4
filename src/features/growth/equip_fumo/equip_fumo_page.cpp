/*
 * Draws the enchant tab from EquipFuMoData and sends the player's requests through EquipFuMoCtrl.
 * A fumo_changed signal leads to Flush, where ReloadParts refills the list, settles which part is
 * chosen and runs OnClickEquipFMHandler for it. That handler redraws the rest of the panel, so a
 * tap and a data change share one drawing path. The page holds the data by const reference and
 * keeps just the chosen part for itself.
 */
#include "features/growth/equip_fumo/equip_fumo_page.h"

#include "base/format.h"
#include "features/growth/equip_fumo/equip_fumo_ctrl.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/resources/ui_folders.h"
#include "ui/controls/desc_tip.h"

namespace corvanth {
namespace {

// A double, so that the division keeps the fraction: 1250 gives 12.5, where whole numbers would
// give 12.
constexpr double kPercentOfPer = 100;

// A base raise in hundredths of a percent, as players read it: "10%", "12.5%".
std::string RaiseText(int per) { return NumberText(per / kPercentOfPer) + "%"; }

}  // namespace

void EquipFuMoPage::LoadCallBack() {
  cell_ = Place<BaseCell>("ph_fm_cell", ItemTipOrigin::FROM_EQUIP_FUMO);
  list_ = Place<ListView<EquipFMListItem>>("ph_fm_list");
  list_->SetSelectCallBack(
      [this](const ItemDataWrapper& item, int) { OnClickEquipFMHandler(item); });
  attr_list_ = Place<ListView<EquipFMAttrItem>>("ph_attr_list");
  OnClick("btn_fumo", [this] { OnClickBtnFuMo(); });
  OnClick("btn_fm_tips", [this] { OnClickBtnFuMoTips(); });
  UntilRelease() += EquipFuMoCtrl::Instance().fumo_changed.Connect([this] { Flush(); });
}

// The server is asked again at every showing; the tab draws at once from what is known.
void EquipFuMoPage::ShowIndexCallBack() { EquipFuMoCtrl::SendGetInfos(); }

void EquipFuMoPage::OnFlush(const FlushRequests&) {
  ReloadParts(*list_, data_.GetFuMoDataList(), equip_select_index_,
              [this](const ItemDataWrapper& item) { OnClickEquipFMHandler(item); });
  Text("lbl_fm_lingli").Set(Format("%d", data_.GetLingLi()));
  // With no worn part the handler never ran, so the button has to be shut here.
  if (!equip_select_index_) SetButtonEnable(false);
}

// A tap on the part already chosen does nothing. ReloadParts empties equip_select_index_ before it
// calls in, which is why a refresh gets past this check and redraws the same part.
void EquipFuMoPage::OnClickEquipFMHandler(const ItemDataWrapper& item) {
  if (item.item_id == 0 || equip_select_index_ == item.index) return;
  const int part = item.index;
  equip_select_index_ = part;
  cell_->SetData(item);

  std::vector<FuMoSpecialAttrRow> bonuses;
  for (const FuMoSpecialAttrRow* row : data_.GetAllAttrList(part)) bonuses.push_back(*row);
  attr_list_->SetDataList(std::move(bonuses));
  attr_list_->JumpToIndex(1);

  // A part without a record is drawn from a default one that carries just its part number.
  const FuMoRecord* record = data_.GetInfo(part);
  ShowLevels(record ? *record : FuMoRecord{.part = part});
  SetButtonEnable(data_.IsOpenPart(part));
}

// Both ends of the scale are special: total level 0 shows no raise, and neither 0 nor the top
// level shows a cost, an order tip or a next level.
void EquipFuMoPage::ShowLevels(const FuMoRecord& record) {
  Image("img_jie").SetPicture(ResPath::GetEquipFuMo(Format("jie_%d", record.order)));
  Text("lbl_ji").Set(Lang("EquipFuMo", "Ji", record.level));
  Text("lbl_total_level").Set(Format("%d", record.total_level));

  const FuMoLevelUpRow* now = data_.GetLevelUpcfg(record.total_level);
  const bool at_top = record.total_level == data_.GetMaxLevel();
  const bool goes_on = record.total_level != 0 && !at_top;
  Text("lbl_base_up").Set(RaiseText(record.total_level != 0 && now ? now->base_attr_up_per : 0));
  Text("lbl_fm_cost").Set(Format("%d", goes_on && now ? now->next_lingli : 0));

  // GetNeedLevel may also come back empty between those ends, and then the tip is hidden.
  const std::optional<int> steps =
      goes_on ? data_.GetNeedLevel(record.order, record.level) : std::nullopt;
  Show("rich_jinjie_tip", steps.has_value());
  if (steps) Rich("rich_jinjie_tip").Set(Lang("EquipFuMo", "JinJieTip", *steps));
  ShowNextLevel(goes_on ? data_.GetNextLevelUpcfg(record.total_level) : nullptr);
}

void EquipFuMoPage::ShowNextLevel(const FuMoLevelUpRow* next) {
  Show("layout_next", next != nullptr);
  if (!next) return;
  Text("lbl_next_total_level").Set(Format("%d", next->total_level));
  Text("lbl_next_base_up").Set(RaiseText(next->base_attr_up_per));
}

void EquipFuMoPage::SetButtonEnable(bool enabled) { Button("btn_fumo").SetEnabled(enabled); }

void EquipFuMoPage::OnClickBtnFuMo() const { EquipFuMoCtrl::SendLevelUp(equip_select_index_); }

void EquipFuMoPage::OnClickBtnFuMoTips() const {
  DescTip::SetContent(Lang("EquipFuMo", "FuMoTips"), Lang("EquipFuMo", "TipsTitle"));
}

}  // namespace corvanth
