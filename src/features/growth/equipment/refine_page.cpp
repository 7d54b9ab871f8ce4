/*
 * Shows the refining state of one chosen part and sends the requests that raise it. The list
 * stores a copy of the tapped entry in selected_, and each redraw then reads level, stuffs and gem
 * slots for that part from the equipment data. Automatic mode is a loop through the server: a
 * request goes out, its result comes back to OnRefineResult, and a short timer sends the next one.
 * The selected state of the stuff cells is the only record of which stuff is used.
 */
#include "features/growth/equipment/refine_page.h"

#include <cmath>

#include "base/timers.h"
#include "features/growth/equipment/equipment_ctrl.h"
#include "framework/constants/colors.h"
#include "framework/constants/frame_time.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/resources/ui_folders.h"
#include "player/items/item_data.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/windows/tabbed_view.h"

namespace corvanth {
namespace {

constexpr int kLevelUpEffect = 3314;
constexpr int kBarTailEffect = 3047;
constexpr double kBarSeconds = 2;
// The pause between a successful result and the next automatic request.
constexpr double kStepSeconds = 0.1;
constexpr float kSmallCellScale = 0.8f;
constexpr double kFullPercent = 100;
// A request carries one stuff at a time.
constexpr int kStuffsPerRequest = 1;

// Rates are kept in hundredths of a percent: 1250 is divided to 12.5 before the sign is added.
std::string Percent(int hundredths) { return NumberText(hundredths / 100.0) + "%"; }

// A gem's slot is narrow: "Ruby, Grade 3" shows the stone above its grade.
std::string GradeOnItsOwnLine(std::string name) {
  // Only the last break is replaced, so a comma earlier in the name stays; a name without one
  // comes back unchanged.
  constexpr std::string_view kBreak = ", ";
  if (const size_t at = name.rfind(kBreak); at != std::string::npos)
    name.replace(at, kBreak.size(), "\n");
  return name;
}

}  // namespace

void RefinePage::LoadCallBack() {
  PlaceCells();
  progress_ = Place<ProgressBar>("ph_jl_progress");
  progress_->SetTotalTime(kBarSeconds);
  progress_->SetTailEffect(kBarTailEffect);
  level_up_effect_ = Place<ModelAnimate>("ph_jl_effect", ResPath::GetEffectAnimPath);
  level_up_effect_->SetFrameInterval(FrameTime::Door);
  list_ = Place<ListView<EquipBaoShiJLItemRender>>("ph_jl_list");
  list_->SetSelectCallBack(
      [this](const GemEntry& entry, int) { OnSelectEquipBaoShiJLItemHandler(entry); });
  OnClick("btn_jl_once", [this] { OnBtnBaoShiJLHandler(0); });
  OnClick("btn_jl_auto", [this] { OnBtnBaoShiJLOenKeyHandler(); });
  // Starts with automatic mode off and gives the automatic button its first caption.
  SetEquipBaoShiButtonEnabled(false);
  // Results of single steps arrive here as well as automatic ones; the automatic flag tells them
  // apart later.
  UntilRelease() += EquipmentCtrl::Instance().refine_result.Connect(
      [this](int result) { OnRefineResult(result); });
}

void RefinePage::PlaceCells() {
  part_cell_ = Place<BaseCell>("ph_jl_cell", ItemTipOrigin::FROM_BAG_EQUIP);
  part_cell_->SetCellBg(ResPath::GetCommon("cell_109"));
  for (int place = 0; place < kStuffCount; ++place) {
    SelectBaseCell& cell = Place<SelectBaseCell>(Format("ph_stuff_%d", place + 1));
    cell.SetScale(kSmallCellScale);
    cell.SetClickCallBack([this](SelectBaseCell& tapped) { SetMakItemSelect(tapped); });
    stuff_cells_[place] = cell;
  }
  for (int slot = 0; slot < kGemSlotCount; ++slot) {
    BaseCell& cell = Place<BaseCell>(Format("ph_jl_slot_cell_%d", slot + 1));
    cell.SetCellBg(GemSlotBackground(slot));
    cell.SetScale(kSmallCellScale);
    // The gem cells only display: they show no tip and take no taps.
    cell.SetIsShowTips(false);
    cell.SetEventEnabled(false);
    slot_cells_[slot] = cell;
  }
}

void RefinePage::ShowIndexCallBack() {
  list_->SetDataList(data_.GetRoleEquipBaoShiRemind());
  list_->SelectIndex(1);
  list_->JumpToIndex(1);
}

// ---- Redraw ----

void RefinePage::OnFlush(const FlushRequests&) {
  if (selected_) part_cell_->SetData(selected_->item);
  list_->SetDataList(data_.GetRoleEquipBaoShiRemind());
  FlushEquipBaoShiJLCellList();
}

void RefinePage::FlushEquipBaoShiJLCellList() {
  if (!selected_) {
    for (int slot = 0; slot < kGemSlotCount; ++slot) {
      Show(Format("img_jl_slot_lock_%d", slot + 1), true);
    }
    for (auto& cell : stuff_cells_) cell->ClearData();
    return;
  }
  const int part = selected_->item.index;
  // A part without a refining record counts as level 0 with no progress.
  const auto refine = data_.GetStoneRefineInfoByPart(part).value_or(std::pair<int, int64_t>{0, 0});
  FlushLevel(refine, selected_->can_baoshi_jl);
  FlushStuffs(part);
  FlushSlots(part);
  if (data_.GetJlBaoShiFlag()) {
    level_up_effect_->Show(kLevelUpEffect, 1);
    data_.SetJlBaoShiFlag();
  }
}

void RefinePage::FlushLevel(const std::pair<int, int64_t>& refine, bool can_refine) {
  const auto [level, value] = refine;
  const StoneRefineRow* now = data_.GetStoneRefineByLevel(level);
  // The row of the following level decides whether refining can go on; a null one means the
  // highest level is reached.
  const StoneRefineRow* next = data_.GetStoneRefineByLevel(level + 1);
  const int now_add = now ? now->per_attr_add : 0;
  Text("lbl_jl_level").Set(Lang("Equip", "BaoShiJLUpLevel") + Format("%d", level));
  Text("lbl_jl_add").Set(Lang("Equip", "BaoShiJLUpNum") + Percent(now_add));
  double percent = kFullPercent;
  if (next) {
    const int64_t need = now ? now->consume_refine_val : 0;
    // Rounded down and capped: 399 of 400 gives 99.75 and shows 99, so the bar is full only once
    // the need is met, and a value above the need still shows 100. A need of 0 skips the division
    // and leaves the bar full.
    if (need > 0) percent = std::min(kFullPercent, std::floor(double(value) * kFullPercent / need));
    Text("lbl_jl_value").Set(Format("%d/%d", value, need));
    // The gain is the difference between two totals: 300 now and 450 next show as 1.5 percent.
    Text("lbl_jl_increase").Set(Percent(next->per_attr_add - now_add));
  } else {
    Text("lbl_jl_value").Set("--/--");
    Text("lbl_jl_increase").Set("");
    // Must come before the button lines below. Switching automatic mode off enables the
    // single-step button, and those lines then disable it again at the highest level.
    SetEquipBaoShiButtonEnabled(false);
  }
  Show("img_jl_arrow", next != nullptr);
  progress_->SetPercent(percent, true);
  const bool may_refine = can_refine && next;
  Button("btn_jl_once").SetEnabled(may_refine);
  Button("btn_jl_auto").SetEnabled(may_refine);
  Show("img_jl_auto_red", may_refine && data_.GetEquipJinglianUpLevel(selected_->item.index));
}

// The player's choice stays, even once its stuff runs out.
void RefinePage::FlushStuffs(int part) {
  const auto* stuffs = data_.GetStoneRefineStuffByPart(part);
  // Read before the loop, so a choice made earlier is not replaced by a stuff that happens to be
  // in stock.
  bool has_choice = GetMakItemSelect() != nullptr;
  for (int place = 0; place < kStuffCount; ++place) {
    SelectBaseCell& cell = *stuff_cells_[place];
    const RefineStuffRow* const* found = stuffs ? Find(*stuffs, place) : nullptr;
    const RefineStuffRow* row = found ? *found : nullptr;
    if (!row) {
      cell.ClearData();
      continue;
    }
    // The row's seq travels in the cell's index field, and OnBtnBaoShiJLHandler sends it to the
    // server from there.
    cell.SetData({.item_id = row->stuff_id, .is_bind = 0, .index = row->seq});
    const int64_t held = ItemData::Instance().GetItemNumInBagById(row->stuff_id);
    cell.SetRightBottomText(Format("%d", held));
    // Without a choice, the first place with stock wins: holdings of 0, 12 and 5 select the second
    // cell.
    if (!has_choice && held > 0) {
      SetMakItemSelect(cell);
      has_choice = true;
    }
  }
  // With nothing in stock the first cell is selected, so a redraw never ends without a choice.
  if (!has_choice) SetMakItemSelect(*stuff_cells_[0]);
}

void RefinePage::FlushSlots(int part) {
  for (int slot = 0; slot < kGemSlotCount; ++slot) {
    // This first pass sets every lock and label, the second puts gem names over them. In the other
    // order, the empty text for an open slot would wipe out the name of its gem.
    const bool is_open = data_.IsLimitBaoShiOpen(part, slot);
    Show(Format("img_jl_slot_lock_%d", slot + 1), !is_open);
    Label& label = Text(Format("lbl_jl_slot_name_%d", slot + 1));
    label.SetColor(COLOR3B::RED);
    if (is_open) {
      label.Set("");
    } else {
      const StoneSlotOpenLimitRow limit = data_.GetLimitBaoShiOpenCfg(part, slot);
      // A positive VIP limit takes precedence; the order limit is named only when there is none.
      label.Set(limit.vip_level_limit > 0
                    ? Lang("Equip", "LimitBaoShiVipOpen", limit.vip_level_limit)
                    : Lang("Equip", "LimitBaoShiOpen", limit.order_limit));
    }
  }
  const std::vector<StoneItem>* gems = data_.GetStoneInfoListByIndex(part);
  if (!gems) return;
  for (int slot = 0; slot < kGemSlotCount; ++slot) {
    const StoneItem* gem = At(*gems, slot);
    const ItemConfig* config = gem ? ItemData::GetItemConfig(gem->item_id) : nullptr;
    // An empty slot and a gem whose item has no configuration are drawn alike. The plain
    // background is set again because a gem shown before may have left its quality frame.
    if (!config) {
      slot_cells_[slot]->ClearData();
      slot_cells_[slot]->SetCellBg(GemSlotBackground(slot));
      continue;
    }
    slot_cells_[slot]->SetData({.item_id = gem->item_id, .num = 1});
    slot_cells_[slot]->SetCellBg(GemQualityFrame(config->color));
    Label& label = Text(Format("lbl_jl_slot_name_%d", slot + 1));
    label.Set(GradeOnItsOwnLine(config->name));
    label.SetColor(ITEM_COLOR[config->color]);
  }
}

// ---- Choices ----

void RefinePage::OnSelectEquipBaoShiJLItemHandler(const GemEntry& entry) {
  // Selecting the same part again keeps the progress bar and the chosen stuff as they are.
  if (selected_ && selected_->item.index == entry.item.index) return;
  selected_ = entry;
  // The bar drops to zero first, so the redraw fills it from the start and not from the previous
  // part's level.
  progress_->SetPercent(0, false);
  // Clearing the choice makes FlushStuffs pick a stuff afresh for the new part.
  for (auto& cell : stuff_cells_) cell->SetSelect(false);
  Flush();
}

void RefinePage::SetMakItemSelect(SelectBaseCell& chosen) {
  // Compares cell addresses, so selecting one cell deselects the other ones in the same pass.
  for (auto& cell : stuff_cells_) cell->SetSelect(cell.Get() == &chosen);
}

SelectBaseCell* RefinePage::GetMakItemSelect() const {
  for (const auto& cell : stuff_cells_) {
    if (cell->IsSelect()) return cell.Get();
  }
  return nullptr;
}

bool RefinePage::HasNextLevel(int part) const {
  const auto refine = data_.GetStoneRefineInfoByPart(part);
  // A part without a record is at level 0, so the row of level 1 is looked up.
  return data_.GetStoneRefineByLevel((refine ? refine->first : 0) + 1) != nullptr;
}

// ---- Refining ----

void RefinePage::OnBtnBaoShiJLHandler(int is_auto) {
  const SelectBaseCell* stuff = GetMakItemSelect();
  if (!selected_ || !stuff || !stuff->HasData()) return;
  EquipmentCtrl::SendStoneOperate(STONE_OPERA_TYPE::STONE_REFINE_UPLEVEL, selected_->item.index,
                                  stuff->GetData().index, kStuffsPerRequest, is_auto);
}

void RefinePage::OnBtnBaoShiJLOenKeyHandler() {
  // The same button starts and stops: a tap during a run only ends it.
  if (is_auto_baoshi_ji_) return SetEquipBaoShiButtonEnabled(false);
  if (!selected_ || !GetMakItemSelect()) return;
  if (!HasNextLevel(selected_->item.index)) {
    return SysMsgCtrl::ErrorRemind(Lang("Common", "MaxLvTips"));
  }
  // The mode goes on before the first request, since the result handler continues the run only
  // while the flag is set.
  SetEquipBaoShiButtonEnabled(true);
  OnBtnBaoShiJLHandler(1);
}

// Every way of switching automatic mode off ends the waiting step with it. Left in place, that
// step would still send its request after the player, the server or a redraw at the highest level
// stopped the run, and spend one more stuff that nobody asked for.
void RefinePage::SetEquipBaoShiButtonEnabled(bool is_auto) {
  is_auto_baoshi_ji_ = is_auto;
  if (!is_auto) pending_step_ = {};
  // The flag and the waiting step are settled above this check, so automatic mode changes even
  // when the buttons cannot be found.
  if (!FindNode("btn_jl_once")) return;
  Button("btn_jl_once").SetEnabled(!is_auto);
  Button("btn_jl_auto")
      .SetCaption(Lang("Equip", is_auto ? "EquipBaoShiJLBtnStop" : "AutoEquipBaoShiJL"));
}

// Another piece chosen meanwhile is refined next, with its own chosen stuff.
void RefinePage::AutoEquipBaoShiJLUpOnce() {
  // Drops a step still waiting, so two results in quick succession leave one timer and not two.
  pending_step_ = {};
  if (!Window().IsOpen() || Window().GetShowIndex() != Index()) {
    SetEquipBaoShiButtonEnabled(false);
  }
  // Has to follow the window check, which may just have switched the mode off. A single step's
  // result also ends here, because the flag is not set for it.
  if (!selected_ || !is_auto_baoshi_ji_ || !HasNextLevel(selected_->item.index)) return;
  pending_step_ = GlobalTimerQuest::AddDelayTimer(
      [this] {
        if (is_auto_baoshi_ji_) OnBtnBaoShiJLHandler(1);
      },
      kStepSeconds);
}

void RefinePage::OnRefineResult(int result) {
  // Result 1 continues an automatic run and 0 ends it; other values change nothing.
  if (result == 1) AutoEquipBaoShiJLUpOnce();
  if (result == 0) SetEquipBaoShiButtonEnabled(false);
}

}  // namespace corvanth
