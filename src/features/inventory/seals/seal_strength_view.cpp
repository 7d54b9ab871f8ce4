/*
 * Shows the worn seals in a list and raises the level of the chosen one, by single taps or by a
 * timed loop. A choice sets part_ and a slot message brings new data; both lead to OnFlush, which
 * finds the seal again by its part, copies it into seal_ and redraws level, cost, progress and
 * attributes. The buttons and the loop act on that copy, so a new level appears only once the
 * server's answer has caused a redraw.
 */
#include "features/inventory/seals/seal_strength_view.h"

#include <cmath>

#include "base/text.h"
#include "base/timers.h"
#include "features/common/items/item_facts.h"
#include "features/inventory/seals/seal_ctrl.h"
#include "features/inventory/seals/seal_render.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "player/items/item_data.h"
#include "ui/controls/number_bar.h"

namespace corvanth {
namespace {

constexpr double kOneKeySeconds = 0.1;
constexpr double kBarSeconds = 2;
constexpr int kBarTailEffect = 3047;
constexpr std::string_view kChosenLevelDigits = "res/xui/shengyin/num_135_";
constexpr std::string_view kStepDigits = "res/xui/common/num_100_";
// What the cost reads while no seal is chosen.
constexpr std::string_view kNoSealCost = "1000";
constexpr int kAttrLabelCount = 4;
constexpr size_t kOrdinaryLineCount = 2;

}  // namespace

void ShengHunStrengthItemRender::CreateChild() {
  cell_ = Place<BaseCell>("ph_cell", ItemTip::FROM_SHENGYIN_NOT_USE);
}

void ShengHunStrengthItemRender::OnFlush() {
  const ItemConfig* config = ItemData::GetItemConfig(GetData().item_id);
  // An item without a config gets an empty name and colour 0, so its row still draws.
  const Color color = ITEM_COLOR[config ? config->color : 0];
  cell_->SetData({.item_id = GetData().item_id, .num = 1});
  Text("lbl_name").Set(config ? config->name : "", color);
  Text("lbl_level").Set(Format("%d", GetData().level) + Lang("DaoJianShenYu", "Ji"), color);
}

// It redraws on a slot message and when a row is chosen, not on showing: a window shown again
// keeps what it last drew until one of those comes.
ShengYinStrength::ShengYinStrength()
    : XuiBaseView({.title = Lang("ShengYin", "Strengthen"),
                   .config_tab = {{"shengyin_ui_cfg", "layout_seal_strength"}},
                   .texture_path_list = {"res/xui/shengyin.png", "res/xui/equipment.png"},
                   .flush_on_show = false}) {}

void ShengYinStrength::LoadCallBack(int, int) {
  list_ = Place<ListView<ShengHunStrengthItemRender>>("ph_worn_list");
  list_->SetSelectCallBack([this](const Seal& seal, int) {
    part_ = seal.slot_index;
    Flush();
  });
  cell_ = Place<BaseCell>("ph_chosen", ItemTip::FROM_SHENGYIN_NOT_USE);
  chosen_level_ = Place<NumberBar>("ph_chosen_level", kChosenLevelDigits, NumberBarGravity::Center);
  level_now_ = Place<NumberBar>("ph_level_now", kStepDigits);
  level_next_ = Place<NumberBar>("ph_level_next", kStepDigits);
  progress_ = Place<ProgressBar>("ph_progress");
  progress_->SetTotalTime(kBarSeconds);
  progress_->SetTailEffect(kBarTailEffect);
  Show("btn_max_level", false);
  Show("lbl_max_level", false);
  Button("btn_max_level").SetEnabled(false);
  SetOneKeyTitle("OneKeyUpgrade");
  // seal_ is empty while no seal is worn, and the tap then sends nothing.
  OnClick("btn_upstar", [this] {
    if (seal_) SealCtrl::SendUseShengYin(SEAL_OPERA_TYPE_UPLEVLE, seal_->slot_index);
  });
  OnClick("btn_one_key_upstar", [this] { OnClickOneKey(); });
  UntilRelease() += data_.slots.Connect([this] { Flush(); });
  // No part is numbered 0, so the first draw falls back to the first worn seal. The Flush is
  // needed because showing the window does not cause one.
  part_ = 0;
  Flush();
}

void ShengYinStrength::OnFlush(const FlushRequests&, int) {
  const std::vector<Seal> worn = data_.GetSoulStrengthlist();
  list_->SetDataList(worn);
  Show("layout_upstar", true);
  Show("btn_max_level", false);
  Text("lbl_cost").Set(kNoSealCost);
  const Seal* seal = FindBy(worn, &Seal::slot_index, part_);
  // When the chosen part holds no seal, the first row takes over, or nothing if the list is empty.
  // The pointer leads into worn, which must stay unchanged while it is in use.
  if (!seal) seal = At(worn, 0);
  // This must come before seal_ is overwritten, since it compares the part last drawn with the new
  // one. The bar is animated only when the part stays the same.
  const bool is_same_seal = seal && seal_ && seal_->slot_index == seal->slot_index;
  seal_ = seal ? std::optional(*seal) : std::nullopt;
  Show("layout_chosen", seal != nullptr);
  Show("lbl_nothing_worn", !seal);
  Show("lbl_max_level", false);
  if (!seal) return;
  part_ = seal->slot_index;
  // The pointer's distance from the start gives the row from 0, while the list counts from 1.
  list_->SetSelected(static_cast<int>(seal - worn.data()) + 1);
  ShowSeal(*seal);
  ShowProgress(*seal, is_same_seal);
  ShowAttrs(*seal);
}

void ShengYinStrength::ShowSeal(const Seal& seal) {
  cell_->SetData({.item_id = seal.item_id, .num = 1});
  Rich("rich_chosen").Set(ItemFacts::ColoredName(seal.item_id));
  chosen_level_->SetNumber(seal.level);
  const int64_t cost = data_.GetSealSocrdBySealItemData(seal);
  Text("lbl_cost")
      .Set(Format("%s / %d", SealScoreText(data_.Score()), cost),
           cost <= data_.Score() ? COLOR3B::GREEN : COLOR3B::RED);
}

void ShengYinStrength::ShowProgress(const Seal& seal, bool animated) {
  const int highest = data_.HighestLevel();
  const bool is_at_top = seal.level >= highest;
  Show("layout_upstar", !is_at_top);
  Show("btn_max_level", is_at_top);
  Show("layout_step", !is_at_top);
  Show("lbl_max_level", is_at_top);
  // Returning here also keeps 0 out of the division below: level 0 with a highest level of 0
  // counts as the top.
  if (is_at_top) {
    progress_->SetPercent(100, animated);
    progress_->SetText("-- / --");
    return;
  }
  level_now_->SetNumber(seal.level);
  level_next_->SetNumber(seal.level + 1);
  // Rounded down, level 7 of 30 fills 23 percent.
  progress_->SetPercent(std::floor(100.0 * seal.level / highest), animated);
  progress_->SetText(Format("%d/%d", seal.level, highest));
}

// The part's own attributes, each times the level + 1: the last part's row may fill all four
// labels, every other part shows its first two.
void ShengYinStrength::ShowAttrs(const Seal& seal) {
  // Part 1 has row 0. A part without a row leaves attrs empty, which hides all four labels.
  const SealAttrRow* row = At(data_.Sheets().seal, int64_t{seal.slot_index} - 1);
  std::vector<SealAttr> attrs = row ? row->Attrs() : std::vector<SealAttr>{};
  const size_t shown = seal.slot_index == kSealSlotCount ? kAttrLabelCount : kOrdinaryLineCount;
  attrs.resize(std::min(attrs.size(), shown));
  for (int label = 1; label <= kAttrLabelCount; ++label) {
    const SealAttr* attr = At(attrs, label - 1);
    const std::string name = Format("lbl_attr_%d", label);
    Show(name, attr != nullptr);
    if (!attr) continue;
    // A value of 120 at level 4 is shown as 600, and at level 0 as the plain 120.
    Text(name).Set(LangAt("ShengYin", "AttrName", attr->key) + "+" +
                   Format("%d", attr->value * (int64_t{seal.level} + 1)));
  }
}

// A tap starts the loop only from rest and with the score for the chosen seal's next step; any
// other tap stops it.
void ShengYinStrength::OnClickOneKey() {
  // With no seal the cost is 0, and StepOneKey returns without sending.
  const int64_t cost = seal_ ? data_.GetSealSocrdBySealItemData(*seal_) : 0;
  if (!is_one_key_on_ && cost <= data_.Score()) return StepOneKey();
  StopOneKey();
}

// Each step reads the seal as last drawn, so several requests for one level may leave before the
// server's answer redraws it; the server judges them.
void ShengYinStrength::StepOneKey() {
  if (!seal_) return;
  if (seal_->level >= data_.HighestLevel()) return StopOneKey();
  // The waiting step is dropped before a new one can be set, so the loop never has two pending.
  one_key_.Reset();
  if (data_.GetSealSocrdBySealItemData(*seal_) > data_.Score()) return StopOneKey();
  is_one_key_on_ = true;
  SetOneKeyTitle("StopUpgrade");
  SealCtrl::SendUseShengYin(SEAL_OPERA_TYPE_UPLEVLE, seal_->slot_index);
  // After 0.1 seconds the next step checks level and score again, since a redraw may have changed
  // both.
  one_key_ = GlobalTimerQuest::AddDelayTimer([this] { StepOneKey(); }, kOneKeySeconds);
}

// Ends the loop at the highest level, when the score runs short, on a further tap and on closing.
// It may also be called with no loop running. The root node is tested because the caption can be
// set only while the window's nodes exist.
void ShengYinStrength::StopOneKey() {
  one_key_.Reset();
  is_one_key_on_ = false;
  if (GetRootNode()) SetOneKeyTitle("OneKeyUpgrade");
}

void ShengYinStrength::SetOneKeyTitle(std::string_view key) {
  Button("btn_one_key_upstar").SetCaption(Lang("ShengYin", key));
}

}  // namespace corvanth
