#include "features/guidance/item_prompts/automatic_use_equipment_view.h"

#include "base/maths.h"
#include "base/timers.h"
#include "engine/actions/actions.h"
#include "features/common/items/base_cell.h"
#include "features/common/items/item_facts.h"
#include "features/common/roles/role_info_widget.h"
#include "features/guidance/item_prompts/prompt_card.h"
#include "framework/constants/colors.h"
#include "framework/resources/res_path.h"
#include "player/items/bag_ctrl.h"
#include "ui/render_unit.h"
#include "ui/windows/popup_queue.h"

namespace corvanth {
namespace {

constexpr int kImpSlot = GameEnum::EQUIP_TYPE_XIAOGUI;
constexpr double kFlightSeconds = 1;
constexpr double kLingerSeconds = 2;
constexpr std::string_view kSlotCellBg = "cell_100";
constexpr std::string_view kImpCellBg = "cell_109";

// High enough to clear the headline of an unlock showcase that comes with the same hand-in.
ViewSettings PanelSettings() {
  ViewSettings settings = PromptCard::Settings("layout_automatic_equipment", {0.5, 0.8}, {-10, 0});
  settings.texture_path_list.push_back("res/xui/equipbg.png");
  settings.can_penetrate = true;
  return settings;
}

// The bag may have been sorted, or the piece sold, since it was queued.
bool IsWorthWearing(const ItemDataWrapper& item) {
  return ItemFacts::IsStillInGrid(item) && EquipData::Instance().GetIsBetterEquip(item);
}

}  // namespace

AutomaticUseEquipmentView::AutomaticUseEquipmentView() : XuiBaseView(PanelSettings()) {
  PopupQueue::Enlist(*this, std::string(PromptCard::kPopupGroup));
}

void AutomaticUseEquipmentView::LoadCallBack(int, int) {
  const auto add_cell = [this](int slot, const std::string& placeholder,
                               std::string_view bg) -> BaseCell& {
    BaseCell& cell = Place<BaseCell>(placeholder);
    cell.SetIsShowTips(false);
    cell.SetCellBg(ResPath::GetCommon(bg));
    cells_[slot] = cell;
    return cell;
  };
  for (int slot = 0; slot < GameEnum::EQUIP_INDEX_HUFU; ++slot) {
    BaseCell& cell = add_cell(slot, Format("ph_slot_%d", slot), kSlotCellBg);
    cell.SetBgTa(RoleInfoView::GetEquipBg(slot));
  }
  // The guardian's cell is named by the caption under it.
  add_cell(kImpSlot, "ph_imp", kImpCellBg);
  Text("lbl_shouhu").SetColor(COLOR3B::LIGHT_BROWN);
  UntilRelease() += EquipData::Instance().NotifyAnyChange([this] { Flush(); });
  UntilRelease() += EquipData::Instance().NotifyXiaoGuiChangeCallBack([this] { Flush(); });
}

void AutomaticUseEquipmentView::OpenCallBack() { UpdateShow(); }

void AutomaticUseEquipmentView::OnFlush(const FlushRequests&, int) {
  const EquipData& equipment = EquipData::Instance();
  for (const auto& [slot, cell] : cells_) {
    const ItemDataWrapper* worn =
        slot == kImpSlot ? &equipment.GetmpGuardInfo().item_wrapper : equipment.GetGridData(slot);
    cell->SetData(worn ? *worn : ItemDataWrapper{});
  }
}

void AutomaticUseEquipmentView::CloseCallBack(CloseReason) {
  item_list_.clear();
  close_timer_.Reset();
  if (flying_icon_) flying_icon_->RemoveFromParent();
}

void AutomaticUseEquipmentView::AddItem(Entry entry) {
  const int64_t score = EquipData::GetEquipCapability(entry.item_data);
  const auto outdoes = [&](const Entry& queued) {
    if (queued.item_data.index == entry.item_data.index) return true;
    return queued.equip_index == entry.equip_index &&
           EquipData::GetEquipCapability(queued.item_data) > score;
  };
  if (std::ranges::any_of(item_list_, outdoes)) return;
  item_list_.push_back(std::move(entry));
  close_timer_.Reset();
  if (!IsOpen()) return Open();
  // A flight under way starts again from its beginning.
  UpdateShow();
}

void AutomaticUseEquipmentView::UpdateShow() {
  close_timer_.Reset();
  while (!item_list_.empty() && !IsWorthWearing(item_list_.front().item_data)) {
    item_list_.pop_front();
  }
  if (!item_list_.empty()) return Fly(item_list_.front());
  close_timer_ = GlobalTimerQuest::AddDelayTimer([this] { Close(); }, kLingerSeconds);
}

void AutomaticUseEquipmentView::Fly(const Entry& entry) {
  using namespace actions;
  if (flying_icon_) flying_icon_->RemoveFromParent();
  const Handle<BaseCell>* cell = Find(cells_, entry.equip_index);
  const int icon_id = ItemData::GetItemConfig(entry.item_data.item_id)->icon_id;
  // A piece for a slot past the grid's (the amulet's and the one after it) is worn without a
  // flight. Sent to the guardian's cell like the guardian, it would land there and be shown as
  // the guardian the role wears.
  if (!cell || icon_id < 0) return EquipOldest();
  Node& panel = *GetRootNode();
  const Vec2 from = entry.start_pos.value_or(HandleRenderUnit().GetSize().Center());
  const Vec2 to = (*cell)->BoundsOnScreen().Center();
  flying_icon_ = panel.Add<Sprite>(ResPath::GetItem(icon_id));
  flying_icon_->SetName("img_flying");
  flying_icon_->SetPosition(panel.ConvertFromScreen(from));
  flying_icon_->RunAction(Sequence(
      {MoveTo(kFlightSeconds, panel.ConvertFromScreen(to)), Call([this] { EquipOldest(); })}));
}

void AutomaticUseEquipmentView::EquipOldest() {
  if (flying_icon_) flying_icon_->RemoveFromParent();
  // The queue can run dry under a flight: the flying piece left the bag and what came after it
  // was no better than what is worn. Then the panel only closes, two seconds on.
  if (item_list_.empty()) return UpdateShow();
  const Entry entry = item_list_.front();
  // The guardian's cell shows the newcomer as soon as it lands.
  const Handle<BaseCell>* imp_cell = Find(cells_, kImpSlot);
  if (entry.equip_index == kImpSlot && imp_cell && *imp_cell) {
    (*imp_cell)->SetData({.item_id = entry.item_data.item_id, .is_bind = 1});
  }
  item_list_.pop_front();
  const ItemDataWrapper& item = entry.item_data;
  const ItemConfig& config = *ItemData::GetItemConfig(item.item_id);
  // Advancement equipment is used rather than worn in a slot.
  const bool is_used = ItemData::GetIsJinjieEquip(config.sub_type).has_value();
  if ((is_used || entry.equip_index != -1) && IsWorthWearing(item)) {
    BagCtrl::Instance().SendUseItem(item.index, 1, is_used ? 0 : entry.equip_index,
                                    config.need_gold);
  }
  UpdateShow();
}

}  // namespace corvanth
