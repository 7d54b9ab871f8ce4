/*
 * Drives a page on which the player picks a worn part and strengthens it once or in a repeating
 * run. Choosing a row copies its entry, and each redraw reads the level, proficiency, cost and
 * gains for that entry's part from the shared equipment data. A tap only sends a request; the
 * server's answer comes back through the strength_result signal. In automatic mode, success arms a
 * single delayed step, and that step sends the next request, so at most one step waits at a time.
 * The remembered level and proficiency belong to the chosen part and must be cleared whenever the
 * part changes.
 */
#include "features/growth/equipment/strength_page.h"

#include "base/timers.h"
#include "features/growth/equipment/equipment_ctrl.h"
#include "features/growth/equipment/equipment_view.h"
#include "framework/constants/colors.h"
#include "framework/constants/frame_time.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/resources/ui_folders.h"
#include "framework/util/common_data_manager.h"
#include "player/items/item_data.h"
#include "player/role/role_data.h"
#include "ui/notices/sys_msg_ctrl.h"

namespace corvanth {
namespace {

constexpr int kBaojiEffect = 3007;
constexpr int kLevelUpEffect = 5501;
// The shimmer of the part's rarity on the centre cell.
constexpr int kRarityEffect = 5500;
constexpr int kBarTailEffect = 3047;
constexpr double kBarSeconds = 2;
constexpr float kBaojiScale = 1.8f;
// The layout numbers its attribute rows from 1 to this count; entries past it are not shown.
constexpr int kAttrRows = 4;
// The pause before an automatic step when the part's row gives no positive next_time.
constexpr double kDefaultStepSeconds = 0.1;
constexpr double kFullPercent = 100;

// The strengthening keys, their row value and the attribute they raise on the item.
struct StrengthKey {
  // The name as the window's AttriName list spells it; it also picks the label text.
  std::string_view key;
  // A member pointer, so that one entry can read the same value from both the current and the next
  // level's row.
  int64_t NewStrengthRow::*value;
  // The name of the same attribute on the item, which is spelled differently from the key for some
  // entries.
  std::string_view attribute;
};

// The order here does not affect the display, because ShowAttributes walks the window's list and
// only looks keys up in this one.
constexpr StrengthKey kStrengthKeys[] = {
    {"gongji", &NewStrengthRow::gongji, "gong_ji"},
    {"fa_gongji", &NewStrengthRow::fa_gongji, "fa_gong_ji"},
    {"fangyu", &NewStrengthRow::fangyu, "fang_yu"},
    {"fa_fangyu", &NewStrengthRow::fa_fangyu, "fa_fang_yu"},
    {"max_hp", &NewStrengthRow::max_hp, "max_hp"},
    {"pojia", &NewStrengthRow::pojia, "po_jia"},
};

// Gives null for a key that strengthening does not raise, which ShowAttributes takes as a reason
// to skip it.
const StrengthKey* FindKey(std::string_view key) {
  for (const StrengthKey& each : kStrengthKeys) {
    if (each.key == key) return &each;
  }
  return nullptr;
}

// The item's own attribute that a strengthening key raises.
int64_t ItemAttribute(int item_id, std::string_view attribute) {
  // An unknown item and an unknown attribute name both end in 0, the same answer as for an item
  // that lacks the attribute.
  const ItemConfig* config = ItemData::GetItemConfig(item_id);
  if (!config) return 0;
  const Attribute own = CommonDataManager::GetAttributteByClass(*config);
  for (const AttributeField& field : AttributeFields()) {
    if (field.name == attribute) return own.*field.member;
  }
  return 0;
}

}  // namespace

// The list is placed after the bar, cell, numbers and effects, because selecting its first row
// leads to a handler that already uses the bar and asks for a redraw.
void StrengthPage::LoadCallBack() {
  SetEquipStrengthButtonEnabled(false);
  cell_ = Place<BaseCell>("ph_qh_cell", ItemTipOrigin::FROM_BAG_EQUIP);
  progress_ = Place<ProgressBar>("ph_qh_progress");
  progress_->SetTotalTime(kBarSeconds);
  progress_->SetTailEffect(kBarTailEffect);
  level_now_ = Place<NumberBar>("ph_level_now", ResPath::GetCommon("num_100_"));
  level_next_ = Place<NumberBar>("ph_level_next", ResPath::GetCommon("num_100_"));
  level_now_->SetGravity(NumberBarGravity::Left);
  level_next_->SetGravity(NumberBarGravity::Left);
  PlaceEffects();
  PlaceList();
  OnClick("btn_qh_tips", [this] { OnBtnEquipStrengthTips(); });
  OnClick("btn_qianghua", [this] { OnBtnEquipStrengthHandeler(0); });
  OnClick("btn_auto_qianghua", [this] { AutoEquipStrength(); });
  // Tied to the page's release and not to its hiding, so a result can still arrive while another
  // tab is shown; AutoEquipStrengthUpOnce checks for that.
  UntilRelease() += EquipmentCtrl::Instance().strength_result.Connect(
      [this](int result) { OnStrengthResult(result); });
}

void StrengthPage::PlaceEffects() {
  baoji_effect_ = Place<ModelAnimate>("ph_baoji_effect", ResPath::GetEffectAnimPath);
  baoji_effect_->SetScale(kBaojiScale);
  level_up_effect_ = Place<ModelAnimate>("ph_level_up_effect", ResPath::GetEffectAnimPath);
  // Both play at the pace of effects, not of a window's looping decorations.
  baoji_effect_->SetFrameInterval(FrameTime::Effect);
  level_up_effect_->SetFrameInterval(FrameTime::Effect);
}

void StrengthPage::PlaceList() {
  list_ = Place<ListView<EquipStrengthItemRender>>("ph_qh_list");
  // The callback is set before the first selection, since that selection is what fills
  // strength_item_data_.
  list_->SetSelectCallBack(
      [this](const StrengthEntry& entry, int) { OnSelectEquipStrengthItemHandler(entry); });
  list_->SetDataList(data_.GetRoleEquipStrengthRemind());
  list_->JumpToIndex(1);
  list_->SelectIndex(1);
}

// The node of the first row, as list positions start at 1; null before the list has been placed.
Node* StrengthPage::GetEquipmentIntensifyListCallBack() const {
  return list_ ? list_->GetItemAt(1) : nullptr;
}

// The part index of the copied entry, or nothing until a row has been chosen. Callers treat
// nothing as a reason to do no work.
std::optional<int> StrengthPage::SelectedPart() const {
  if (!strength_item_data_) return std::nullopt;
  return strength_item_data_->item.index;
}

// Leaving the tab ends the run at once. The plain rule would end it only when the next success
// arrived with the tab hidden, so the armed step would still strengthen once out of sight.
void StrengthPage::HideCallBack() { SetEquipStrengthButtonEnabled(false); }

// ---- Redraw ----

void StrengthPage::OnFlush(const FlushRequests&) {
  // The rows are refreshed first, then the detail area. The chosen entry is a copy, so replacing
  // the list's data does not invalidate it.
  list_->SetDataList(data_.GetRoleEquipStrengthRemind());
  FlushEquipStrengthCell();
}

// Redraws everything about the chosen part. With no part chosen it only makes sure that automatic
// mode is off, and with no row for the current level it stops after the cell. The next row may be
// null, and the Show methods that receive it handle that case.
void StrengthPage::FlushEquipStrengthCell() {
  const std::optional<int> part = SelectedPart();
  if (!part) return SetEquipStrengthButtonEnabled(false);
  cell_->SetData(strength_item_data_->item);
  cell_->SetQualityEffect(kRarityEffect);
  const auto [now, next] = data_.GetNewStrengthCfgByIndex(*part);
  if (!now) return;
  const int64_t shuliandu = data_.GetShuLianDuByIndex(*part);
  const bool is_max = data_.GetIsEquipStrengthMaxLevel(*part);
  if (data_.GetEquipStrengthUPBaoji()) {
    data_.SetEquipStrengthUPBaoji();
    baoji_effect_->Show(kBaojiEffect, 1);
  }
  ShowLevels(*now, next);
  ShowProgress(*now, next, shuliandu, is_max);
  ShowCost(*now);
  ShowAttributes(*now, next);
  ShowGains(data_.GetStrengthLevelByIndex(*part), shuliandu);
}

// Without a next level the arrow, the next level's image and its number are all hidden, so the
// number's old value may stay in place unseen.
void StrengthPage::ShowLevels(const NewStrengthRow& now, const NewStrengthRow* next) {
  Show("img_qh_arrow", next != nullptr);
  Show("img_next_level", next != nullptr);
  level_next_->SetVisible(next != nullptr);
  level_now_->SetNumber(now.strength_level);
  if (next) level_next_->SetNumber(next->strength_level);
}

// Table values are running totals, so both figures are taken relative to the current row. With 150
// proficiency, 100 needed for this level and 300 for the next, gained is 50 and span is 200: the
// text reads 50/200 and the bar stands at 25. At the maximum the text gives only the surplus and
// the bar is full.
void StrengthPage::ShowProgress(const NewStrengthRow& now, const NewStrengthRow* next,
                                int64_t shuliandu, bool is_max) {
  const int64_t gained = shuliandu - now.need_shuliandu;
  const int64_t span = next ? next->need_shuliandu - now.need_shuliandu : 0;
  Text("lbl_qh_progress").Set(is_max ? Format("MAX(+%d)", gained) : Format("%d/%d", gained, span));
  double percent = kFullPercent;
  // A span of 0, as when there is no next row, would divide by zero; the bar then keeps its full
  // value.
  if (!is_max && span > 0) {
    // Rounding down keeps the bar from looking full too early: 199 of 200 gives 99, not 100. The
    // cap covers proficiency beyond the span.
    percent = std::min(kFullPercent, std::floor(double(gained) / double(span) * kFullPercent));
  }
  progress_->SetPercent(percent, true);
}

// Only unbound coin turns the cost brown, although bound coin pays too.
void StrengthPage::ShowCost(const NewStrengthRow& now) {
  Label& cost = Text("lbl_qh_cost");
  cost.Set(Format("%d", now.coin));
  // Having exactly the cost is enough. The colour is only a hint, as the strengthening request is
  // sent without looking at the coin.
  const bool affords = now.coin <= RoleData::Instance().GetRoleInfo().coin;
  cost.SetColor(affords ? COLOR3B::LIGHT_BROWN : COLOR3B::RED);
}

// Lists the attributes that the item itself has and that strengthening changes, in the order of
// the window's list. Entries are collected first and then laid into the fixed rows, so skipped
// attributes leave no gaps and unused rows are hidden.
void StrengthPage::ShowAttributes(const NewStrengthRow& now, const NewStrengthRow* next) {
  std::vector<StrengthAttrEntry> entries;
  const int item_id = strength_item_data_->item.item_id;
  for (const std::string& key : static_cast<EquipmentView&>(Window()).AttriName()) {
    const StrengthKey* found = FindKey(key);
    if (!found || ItemAttribute(item_id, found->attribute) == 0) continue;
    // The next level decides whether a line is worth showing, so an attribute that is 0 now and 20
    // at the next level still appears, as +0 and +20. At the last level the current value decides.
    const int64_t value = next ? next->*found->value : now.*found->value;
    if (value == 0) continue;
    entries.push_back({key, now.*found->value,
                       next ? std::optional<int64_t>(next->*found->value) : std::nullopt});
  }
  for (int row = 0; row < kAttrRows; ++row) {
    const StrengthAttrEntry* entry = At(entries, row);
    Show(Format("layout_qh_attr_%d", row + 1), entry != nullptr);
    if (!entry) continue;
    const std::string label = LangAt("Equip", "HeCheengAttri", entry->key);
    Text(Format("lbl_attr_now_%d", row + 1)).Set(Format("%s+%d", label, entry->now));
    // An empty text clears what an earlier part may have left here; the arrow is hidden along with
    // it.
    Text(Format("lbl_attr_next_%d", row + 1))
        .Set(entry->next ? Format("%s+%d", label, *entry->next) : std::string());
    Show(Format("img_attr_arrow_%d", row + 1), entry->next.has_value());
  }
}

// The first redraw after a selection only remembers.
void StrengthPage::ShowGains(int level, int64_t shuliandu) {
  // Each remembered value only rises until a new selection clears it. If proficiency goes from 120
  // to 150, +30 floats up and 150 is remembered; another redraw at 150 shows nothing, so repeated
  // flushes do not repeat the effect.
  if (old_strength_level_ && *old_strength_level_ < level) {
    level_up_effect_->Show(kLevelUpEffect, 1);
  }
  if (!old_strength_level_ || *old_strength_level_ < level) old_strength_level_ = level;
  if (old_shu_lian_du_ && *old_shu_lian_du_ < shuliandu) {
    SysMsgCtrl::FloatingText(GetNode("lbl_qh_progress"),
                             Format("+%d", shuliandu - *old_shu_lian_du_));
  }
  if (!old_shu_lian_du_ || *old_shu_lian_du_ < shuliandu) old_shu_lian_du_ = shuliandu;
}

// ---- Taps ----

void StrengthPage::OnSelectEquipStrengthItemHandler(const StrengthEntry& entry) {
  // Choosing the same part again changes nothing, so a running automatic mode and the remembered
  // values survive it.
  if (strength_item_data_ && strength_item_data_->item.index == entry.item.index) return;
  // Automatic mode ends before the new entry is stored, so a step armed for the old part cannot
  // act on the new one. Both remembered values are cleared before the redraw; otherwise the
  // difference between two parts would show up as a gain.
  SetEquipStrengthButtonEnabled(false);
  old_strength_level_.reset();
  old_shu_lian_du_.reset();
  strength_item_data_ = entry;
  data_.SetSelectEquipStrengthIndex(entry.item.index);
  progress_->SetPercent(0, false);
  Flush();
}

// Mode 0 is a single strengthening by tap or tutorial, mode 1 a step of the automatic run; it is
// passed on with the request. A part at its maximum gives a message. Otherwise the request goes
// out only if a row exists and its level is below the part's limit.
void StrengthPage::OnBtnEquipStrengthHandeler(int mode) {
  const std::optional<int> part = SelectedPart();
  if (!part) return;
  if (data_.GetIsEquipStrengthMaxLevel(*part)) {
    return SysMsgCtrl::ErrorRemind(Lang("Equip", "EquipStrengthMaxLevel"));
  }
  const NewStrengthRow* now = data_.GetNewStrengthCfgByIndex(*part).first;
  if (now && now->strength_level < data_.GetEquipStrengthMaxLevel(*part)) {
    EquipmentCtrl::SendEquipStrengthGrade(*part, mode);
  }
}

// Every way of switching automatic mode off ends the armed step with it. Left armed, as the old
// rule had it for all ways but the stop button, the step would still strengthen once: after the
// server refused, after the window closed, or for another part the player had just chosen, spending
// coin on a step that nobody asked for.
void StrengthPage::SetEquipStrengthButtonEnabled(bool is_auto) {
  is_auto_euqip_qh_ = is_auto;
  if (!is_auto) equip_qh_timer_quest_ = {};
  // The mode and the timer are settled before this check, so switching off works even when the
  // buttons cannot be found.
  if (!FindNode("btn_qianghua")) return;
  // During a run the single button is disabled, and the other button turns into the stop button.
  Button("btn_qianghua").SetEnabled(!is_auto);
  Button("btn_auto_qianghua")
      .SetCaption(Lang("Equip", is_auto ? "EquipStrengthBtnStop" : "AutoEquipStrength"));
}

// The same button starts and stops the run. Starting sends nothing by itself: even the first
// request waits for the delay of an armed step.
void StrengthPage::AutoEquipStrength() {
  if (is_auto_euqip_qh_) return SetEquipStrengthButtonEnabled(false);
  const std::optional<int> part = SelectedPart();
  if (!part) return;
  if (data_.GetIsEquipStrengthMaxLevel(*part)) {
    return SysMsgCtrl::ErrorRemind(Lang("Equip", "EquipStrengthMaxLevel"));
  }
  // The mode must be on before the step is requested, because AutoEquipStrengthUpOnce arms nothing
  // while it is off.
  SetEquipStrengthButtonEnabled(true);
  AutoEquipStrengthUpOnce();
}

// Arms the next step after dropping any earlier one. It is reached when a run starts and after
// every successful result, including that of a single tap.
void StrengthPage::AutoEquipStrengthUpOnce() {
  equip_qh_timer_quest_ = {};
  if (!Window().IsOpen() || Window().GetShowIndex() != Index()) {
    // There is no return here: the mode is now off, so the check further down ends the method
    // before a timer is armed.
    SetEquipStrengthButtonEnabled(false);
  }
  const std::optional<int> part = SelectedPart();
  if (!part) return;
  const NewStrengthRow* now = data_.GetNewStrengthCfgByIndex(*part).first;
  if (!now || now->strength_level >= data_.GetEquipStrengthMaxLevel(*part)) return;
  // Keeps a single strengthening from turning into a run when its success arrives.
  if (!is_auto_euqip_qh_) return;
  // A next_time of 2 waits 2 seconds; 0 or less waits 0.1.
  const double delay = now->next_time > 0 ? now->next_time : kDefaultStepSeconds;
  equip_qh_timer_quest_ = GlobalTimerQuest::AddDelayTimer(
      [this] {
        // The mode is read again when the timer fires, as it may have changed during the wait.
        if (is_auto_euqip_qh_) OnBtnEquipStrengthHandeler(1);
      },
      delay);
}

// Ends the run, then refreshes the rows and returns the selection to the first one. If that row is
// the part already chosen, the selection handler leaves the details as they are.
void StrengthPage::EquipStrengthStop() {
  SetEquipStrengthButtonEnabled(false);
  if (!strength_item_data_) return;
  list_->SetDataList(data_.GetRoleEquipStrengthRemind());
  list_->SelectIndex(1);
}

// A 1 leads on to the next step. A 0 stops a running automatic mode but does nothing after a
// single tap. Other values are ignored.
void StrengthPage::OnStrengthResult(int result) {
  if (result == 1) AutoEquipStrengthUpOnce();
  if (result == 0 && is_auto_euqip_qh_) EquipStrengthStop();
}

void StrengthPage::OnBtnEquipStrengthTips() const {
  // The first value tells whether the total reaches a tier and so opens the tip; if not, the
  // second fills in the message.
  const auto [reached, first] =
      data_.IsEquipTotalStrengthEnoughLevel(data_.GetTotalStrengthLevel());
  if (reached) return EquipmentCtrl::Instance().StrengthTipOpen();
  SysMsgCtrl::ErrorRemind(Lang("Equip", "EquipStrengthTotalNotOpen", first));
}

}  // namespace corvanth
