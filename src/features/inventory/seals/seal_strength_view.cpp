#include "features/inventory/seals/seal_strength_view.h"

#include "base/text.h"
#include "base/timers.h"
#include "features/common/items/item_facts.h"
#include "features/inventory/seals/seal_ctrl.h"
#include "features/inventory/seals/seal_render.h"
#include "framework/language.h"
#include "ui/controls/number_bar.h"

namespace corvanth {
namespace {

constexpr double kOneKeySeconds = 0.1;
constexpr std::string_view kChosenLevelDigits = "res/xui/shengyin/num_135_";
constexpr std::string_view kStepDigits = "res/xui/common/num_100_";
constexpr size_t kOrdinaryLineCount = 2;

}  // namespace

void ShengHunStrengthItemRender::CreateChild() {
  cell_ = Place<BaseCell>("ph_cell", ItemTip::FROM_SHENGYIN_NOT_USE);
}

void ShengHunStrengthItemRender::OnFlush() {
  cell_->SetData({.item_id = GetData().item_id, .num = 1});
  Rich("rich_name").Set(ItemFacts::ColoredName(GetData().item_id));
  Text("lbl_level").Set(Format("%d", GetData().level) + Lang("DaoJianShenYu", "Ji"));
}

ShengYinStrength::ShengYinStrength()
    : XuiBaseView({.title = Lang("ShengYin", "Strengthen"),
                   .config_tab = {{"shengyin_ui_cfg", "layout_seal_strength"}}}) {}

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
  OnClick("btn_upstar", [this] { SealCtrl::SendUseShengYin(SEAL_OPERA_TYPE_UPLEVLE, part_); });
  OnClick("btn_one_key_upstar", [this] { OnClickOneKey(); });
  UntilRelease() += SealCtrl::Instance().changed.Connect([this] { Flush(); });
}

void ShengYinStrength::OnFlush(const FlushRequests&, int) {
  const std::vector<Seal> worn = data_.GetSoulStrengthlist();
  list_->SetDataList(worn);
  const Seal* seal = FindBy(worn, &Seal::slot_index, part_);
  if (!seal) {
    one_key_.Reset();
    seal = At(worn, 0);
  }
  Show("layout_chosen", seal != nullptr);
  Show("lbl_nothing_worn", !seal);
  if (!seal) return;
  part_ = seal->slot_index;
  list_->SetSelected(static_cast<int>(seal - worn.data()) + 1);
  ShowSeal(*seal);
  ShowAttrs(*seal);
}

void ShengYinStrength::ShowSeal(const Seal& seal) {
  const bool is_at_top = seal.level >= data_.HighestLevel();
  cell_->SetData({.item_id = seal.item_id, .num = 1});
  Rich("rich_chosen").Set(ItemFacts::ColoredName(seal.item_id));
  chosen_level_->SetNumber(seal.level);
  Show("layout_step", !is_at_top);
  level_now_->SetNumber(seal.level);
  level_next_->SetNumber(seal.level + 1);
  progress_->SetValue(seal.level, data_.HighestLevel());
  if (is_at_top) progress_->SetText("-- / --");
  Show("layout_upstar", !is_at_top);
  Show("lbl_max_level", is_at_top);
  const int64_t cost = data_.GetSealSocrdBySealItemData(seal);
  Text("lbl_cost")
      .Set(Format("%s / %d", SealScoreText(data_.Score()), cost),
           Theme::GetColor(cost <= data_.Score() ? "green" : "red"));
  Button("btn_one_key_upstar")
      .SetCaption(Lang("ShengYin", one_key_.Active() ? "StopUpgrade" : "OneKeyUpgrade"));
}

void ShengYinStrength::ShowAttrs(const Seal& seal) {
  const SealAttrRow* row = At(data_.Sheets().seal, int64_t{seal.slot_index} - 1);
  std::vector<SealAttr> attrs = row ? row->Attrs() : std::vector<SealAttr>{};
  if (seal.slot_index != kSealSlotCount) attrs.resize(std::min(attrs.size(), kOrdinaryLineCount));
  for (SealAttr& attr : attrs) attr.value *= int64_t{seal.level} + 1;
  Rich("rich_attrs").Set(Join(SealAttrLines(attrs, Theme::GetColor("green").Hex()), "\n"));
}

void ShengYinStrength::OnClickOneKey() {
  if (one_key_.Active()) {
    one_key_.Reset();
  } else {
    one_key_ = GlobalTimerQuest::AddRunQuest([this] { StepOneKey(); }, kOneKeySeconds);
    StepOneKey();
  }
  Flush();
}

void ShengYinStrength::StepOneKey() {
  if (data_.CanRaise(data_.Worn(part_))) {
    return SealCtrl::SendUseShengYin(SEAL_OPERA_TYPE_UPLEVLE, part_);
  }
  one_key_.Reset();
  Flush();
}

}  // namespace corvanth
