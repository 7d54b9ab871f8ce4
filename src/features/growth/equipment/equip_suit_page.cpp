/*
 * Draws one suit tier's tab from the shared suit data. OnFlush fills the part list first, then
 * makes sure a row is selected. When it has to select one itself it returns at once, because the
 * selection handler stores the row and flushes again, and that second pass draws the details. The
 * stored row is shared through SuitSelection, so a choice made on one tier's tab is found by the
 * other. The forge button only sends a request and changes nothing on the page.
 */
#include "features/growth/equipment/equip_suit_page.h"

#include "base/format.h"
#include "base/maths.h"
#include "features/common/items/base_cell.h"
#include "features/growth/equipment/equipment_ctrl.h"
#include "features/growth/equipment/equipment_data.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "ui/controls/desc_tip.h"
#include "ui/notices/sys_msg_ctrl.h"

namespace corvanth {
namespace {

constexpr std::string_view kCellLock = "res/xui/common/cell_lock.png";
// The parts' cells, on the list and as the chosen part, sit on the plain item frame.
constexpr std::string_view kPartCellBackground = "cell_100";
// A bonus row has the labels lbl_attr_1 to lbl_attr_4; a fifth positive attribute is not shown.
constexpr int kBonusLabels = 4;
constexpr int kPercentScale = 100;

// In the order the bonus rows show them.
constexpr std::pair<std::string_view, int SuitAttrRow::*> kAttri[] = {
    {"maxhp", &SuitAttrRow::maxhp},         {"per_maxhp", &SuitAttrRow::per_maxhp},
    {"gongji", &SuitAttrRow::gongji},       {"per_gongji", &SuitAttrRow::per_gongji},
    {"fangyu", &SuitAttrRow::fangyu},       {"per_fangyu", &SuitAttrRow::per_fangyu},
    {"fa_fangyu", &SuitAttrRow::fa_fangyu}, {"per_fa_fangyu", &SuitAttrRow::per_fa_fangyu},
    {"pojia", &SuitAttrRow::pojia},         {"per_pojia", &SuitAttrRow::per_pojia}};

// The field's name alone decides the form, so a rate added to kAttri must start with "per_" to be
// scaled and given its percent sign.
std::string AttrValue(std::string_view field, int value) {
  if (!field.starts_with("per_")) return Format("%d", value);
  // Hundredths of a percent, read as they are: 150 is "1.5%".
  return NumberText(static_cast<double>(value) / kPercentScale) + "%";
}

std::string PartName(const SuitEntry& entry) {
  if (!entry.is_suit_open) return entry.name;
  return Format("[%s]%s", EquipSuitPage::TierName(entry.suit_show_index), entry.name);
}

// With 4 pieces held, the rows asking for 2 and 4 are green and the row asking for 6 is brown.
void DrawBonus(RenderNode& row, const SuitBonus& bonus) {
  const bool reached = bonus.suit_open_num >= bonus.row.same_order_num;
  const Color color = reached ? COLOR3B::DARK_GREEN : COLOR3B::LIGHT_BROWN;
  row.Text("lbl_heading")
      .Set(Format("[%d%s]", bonus.row.same_order_num, Lang("Equip", "SuitNumCompany")));
  row.Text("lbl_heading").SetColor(color);
  int label = 1;
  for (const auto& [field, member] : kAttri) {
    const int value = bonus.row.*member;
    // Attributes without a value take no label, so the rest close up: maxhp 100, gongji 0 and
    // fangyu 50 fill labels 1 and 2.
    if (value <= 0 || label > kBonusLabels) continue;
    Label& text = row.Text(Format("lbl_attr_%d", label++));
    text.Set(Format("%s+%s", LangAt("Equip", "AttrName", field), AttrValue(field, value)));
    text.SetColor(color);
  }
  // Blanks the labels not written above, so that no text from an earlier bonus stays. After two
  // attributes label is 3, so 3 and 4 are cleared; after four it is 5 and nothing is left to
  // clear.
  for (; label <= kBonusLabels; ++label) row.Text(Format("lbl_attr_%d", label)).Set("");
}

}  // namespace

// A tier with no name gives an empty string, so callers may pass an index worked out by
// subtraction without checking it first.
std::string EquipSuitPage::TierName(int tier) {
  const std::vector<std::string> names = LangList("Equip", "TabSub2");
  const std::string* name = At(names, tier);
  return name ? *name : "";
}

// ---- A part row ----

void TaozhuangItemRender::CreateChild() {
  cell_ = Place<BaseCell>("ph_icon");
  cell_->SetIsShowTips(false);
  cell_->SetCellBg(ResPath::GetCommon(kPartCellBackground));
}

void TaozhuangItemRender::OnFlush() {
  const SuitEntry& entry = GetData();
  cell_->SetData(entry.item);
  Text("lbl_name").Set(PartName(entry));
  Text("lbl_name").SetColor(ITEM_COLOR[entry.color]);
  // The piece count stays blank until the part's suit is open, as does the tier tag that PartName
  // puts before the name.
  Text("lbl_count")
      .Set(entry.is_suit_open ? Format("%d/%d", entry.suit_open_num, entry.complete_suit_num) : "");
  const EquipSuit& suit = EquipmentData::Instance().suit;
  std::string status;
  Color color = COLOR3B::DARK_GREEN;
  // The status starts green, and the two cases that stop a forge turn it red.
  switch (entry.is_activation) {
    case ACTIVATION_TYPE::OK:
      status = Lang("Equip", "SuitCanUpgrade", EquipSuitPage::TierName(entry.suit_index));
      break;
    case ACTIVATION_TYPE::RANK_DEFICIENT:
      // Without a limit row the status text stays empty.
      if (const SuitLimitRow* limit = suit.GetEquipmenSuitActivation(entry.suit_index)) {
        status = Lang("Equip", "SuitRankDeficient", limit->min_order,
                      LangAt("Common", "ItemQualityColor", limit->color), limit->star_num);
      }
      color = COLOR3B::RED;
      break;
    case ACTIVATION_TYPE::NOT_BEFORE:
      // Names the tier below this one, which has to come first: for suit_index 1 that is tier 0.
      status = Lang("Equip", "SuitNotBefore", EquipSuitPage::TierName(entry.suit_index - 1));
      color = COLOR3B::RED;
      break;
    case ACTIVATION_TYPE::BETTER_ACTIVATION:
    case ACTIVATION_TYPE::ACTIVATED:
      // suit_open_level is one above the index of the tier it names, so level 2 shows the name of
      // tier 1.
      status = Lang("Equip", "SuitActivated", EquipSuitPage::TierName(entry.suit_open_level - 1));
      break;
  }
  Text("lbl_status").Set(status);
  Text("lbl_status").SetColor(color);
  can_up_.Set(*this, suit.GetSuitCanUpLevelByData(entry));
  // Sets the background on a flush too, so that a row given new data matches its present
  // selection.
  OnSelectChange(IsSelect());
}

void TaozhuangItemRender::OnSelectChange(bool selected) {
  Image("img_row_bg").SetPicture(ResPath::GetCommon(selected ? "img9_123" : "img9_122"));
}

// ---- The tab ----

EquipSuitPage::EquipSuitPage(EquipmentData& data, int tier,
                             std::shared_ptr<SuitSelection> selection)
    : data_(data), suit_index_(tier), selection_(std::move(selection)) {}

// Defined here because the header only declares BaseCell, while this file has its full type.
EquipSuitPage::~EquipSuitPage() = default;

void EquipSuitPage::LoadCallBack() {
  taozhuang_list_ = Place<ListView<TaozhuangItemRender>>("ph_suit_parts");
  // OnFlush depends on this callback: when it selects a row itself, only the handler's own flush
  // draws the chosen part.
  taozhuang_list_->SetSelectCallBack(
      [this](const SuitEntry& entry, int row) { OnSelectTaozhuangItemHandler(entry, row); });
  taozhuang_equip_cell_ = Place<BaseCell>("ph_suit_equip", ItemTipOrigin::FROM_BAG_EQUIP);
  taozhuang_equip_cell_->SetCellBg(ResPath::GetCommon(kPartCellBackground));
  taozhuang_equip_cell_->SetHint(Lang("Equip", "FangRuZhuangBei"));
  for (int i = 0; i < kSuitStuffPlaces; ++i) {
    // The placeholders count from 1 and the array from 0, so cell 0 sits on ph_stuff_1.
    taozhuang_need_cell_[static_cast<size_t>(i)] = Place<BaseCell>(Format("ph_stuff_%d", i + 1));
    taozhuang_need_cell_[static_cast<size_t>(i)]->SetHint(Lang("Equip", "TaozhuangCaiLiao"));
  }
  rich_list_view_ = Place<ListView<SuitBonus>>("ph_suit_bonus", &DrawBonus);
  OnClick("btn_suit_forge", [this] { OnClickBtnTaoZhuangDuanzao(); });
  OnClick("btn_suit_tip", [] {
    DescTip::SetContent(Lang("Equip", "TaozhuangShuoming"), Lang("Equip", "TaozhuangTipTitle"));
  });
  // Follows the suit data until the page is released.
  UntilRelease() += data_.suit_info.Follow(*this);
}

void EquipSuitPage::OnSelectTaozhuangItemHandler(const SuitEntry& entry, int row) {
  // A row without an item is neither stored nor drawn, so the earlier choice stays.
  if (entry.item.item_id == 0) return;
  // Must be stored before the flush, since OnFlush reads the chosen row from here.
  selection_->row = row;
  Flush();
}

void EquipSuitPage::OnFlush(const FlushRequests&) {
  // Filled before the choice is checked, because the checks below look the row up in the new list.
  taozhuang_list_->SetDataList(data_.suit.GetSuitDataListData(*data_.suit_info, suit_index_));
  const std::optional<int>& chosen = selection_->row;
  // Covers both no choice yet and a stored row that the new list no longer has. Rows count from 1,
  // so the fallback is the first row; with an empty list the details are left as they were.
  if (!chosen || !taozhuang_list_->GetData(*chosen)) {
    if (!taozhuang_list_->GetData(1)) return;
    taozhuang_list_->SelectIndex(1);
    return;
  }
  // The other tier's tab chose this row; the selection redraws again.
  if (!taozhuang_list_->IsSelected(*chosen)) {
    taozhuang_list_->SelectIndex(*chosen);
    return;
  }
  // The checks above have shown that this row exists, so the pointer is not null here.
  const SuitEntry& entry = *taozhuang_list_->GetData(*chosen);
  const std::string tier = TierName(entry.suit_show_index);
  Text("lbl_part_name").Set(PartName(entry));
  Text("lbl_part_name").SetColor(ITEM_COLOR[entry.color]);
  taozhuang_equip_cell_->SetData(entry.item);
  Button("btn_suit_forge").SetEnabled(entry.is_activation == ACTIVATION_TYPE::OK);
  // A part without a forging row has no stuff or suit to show. Returning here also keeps
  // FlushStuff from reading an empty suit_item_cfg.
  if (!entry.suit_item_cfg) {
    Show("ph_suit_bonus", false);
    Text("lbl_suit_name").Set("");
    Text("lbl_suit_count").Set("");
    LockStuff();
    return;
  }
  FlushStuff(entry);
  Text("lbl_suit_name").Set(Format("【%s】%s", tier, data_.suit.GetEquipmenSuitName(entry.order)));
  Text("lbl_suit_count").Set(Format("%d/%d", entry.suit_open_num, entry.complete_suit_num));
  std::vector<SuitBonus> bonuses;
  for (const SuitAttrRow& row :
       data_.suit.GetEquipmenSuitStoneAttr(entry.suit_show_index, entry.order, entry.item.index)) {
    // Each bonus carries the piece count with it, because DrawBonus is given nothing but its own
    // SuitBonus.
    bonuses.push_back({row, entry.suit_open_num});
  }
  rich_list_view_->SetDataList(std::move(bonuses));
  // An earlier part without a forging row may have hidden the bonus list.
  Show("ph_suit_bonus", true);
}

// The entry must have its suit_item_cfg, which is read here without a check; OnFlush tests it
// before calling.
void EquipSuitPage::FlushStuff(const SuitEntry& entry) {
  const SuitForgeRow& row = *entry.suit_item_cfg;
  const std::pair<int, int> stuffs[kSuitStuffPlaces] = {{row.stuff_1_id, row.stuff_1_num},
                                                        {row.stuff_2_id, row.stuff_2_num},
                                                        {row.stuff_3_id, row.stuff_3_num}};
  for (size_t i = 0; i < taozhuang_need_cell_.size(); ++i) {
    BaseCell& cell = *taozhuang_need_cell_[i];
    // An id of 0 marks a place the row does not use. The costs appear only while the part can be
    // forged, so an activated part shows three locks even if its row names three stuffs.
    if (stuffs[i].first != 0 && entry.is_activation == ACTIVATION_TYPE::OK) {
      cell.SetCost(stuffs[i].first, stuffs[i].second,
                   {.short_of = COLOR3B::DARK_RED, .enough = COLOR3B::WHITE});
    } else {
      cell.SetData({});
      cell.SetBgTa(kCellLock);
    }
  }
}

// Locks every place without reading a forging row, for parts that have none.
void EquipSuitPage::LockStuff() {
  for (Handle<BaseCell>& cell : taozhuang_need_cell_) {
    cell->SetData({});
    cell->SetBgTa(kCellLock);
  }
}

void EquipSuitPage::OnClickBtnTaoZhuangDuanzao() {
  // The row is looked up again at the click, so a missing choice, or one no longer in the list,
  // ends in a notice and no request.
  const SuitEntry* entry = selection_->row ? taozhuang_list_->GetData(*selection_->row) : nullptr;
  if (!entry) {
    SysMsgCtrl::ErrorRemind(Lang("Equip", "XuanzeZhuangBei"));
    return;
  }
  // Sends the part's own index, not its row in the list.
  EquipmentCtrl::SendEquipmentSuitReq(SUIT_OPERA_TYPE_SUIT_FORGE, suit_index_, entry->item.index);
}

}  // namespace corvanth
