/*
 * Lists the rune combinations and shows the bonus and the needed runes of the chosen one. The
 * choice is kept in cur_select_ as a position from 1, and selecting a row updates it. A flush
 * hands the list new rows, puts the selection back and redraws the needs, so counts stay current
 * without losing the player's choice.
 */
#include "features/growth/runes/rune_pages/fu_wen_g_comb_page.h"

#include "base/format.h"
#include "features/growth/runes/rune_pages/fu_wen_g_text.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "ui/text/rich_text.h"

namespace corvanth {
namespace {

using fuwen_g_text::kModule;

// The needs are drawn with the picture and name of this quality, but GetIsEnough is given only
// type and number.
constexpr int kTopQuality = 3;

}  // namespace

FuWenGCombPage::~FuWenGCombPage() = default;

void FuWenGCombPage::LoadCallBack() {
  cur_select_ = 1;
  comb_list_ = Place<ListView<RuneGComboRow>>(
      "ph_comb_item_list", [this](RenderNode& row, const RuneGComboRow&) {
        const int position = row.GetIndex();
        row.Image("img_item_bg").SetPicture(ResPath::GetFuWenG(Format("fuwen_item_%d", position)));
        row.Text("lbl_comb_name").Set(LangAt(kModule, "CombName", position));
        // Row positions count from 1 and the active combination from 0, so active 0 marks the
        // first row.
        row.Show("img_yijihuo", data_.GetActivityCombo() == position - 1);
      });
  comb_list_->SetSelectCallBack(
      [this](const RuneGComboRow& row, int position) { SelectCombCallBack(row, position); });
  comb_list_->SetDataList(data_.GetNameList());
  comb_list_->JumpToIndex(1);
  comb_show_list_ = Place<GridScroll<FuWenGComboNeed>>(
      "ph_comb_show_list", [this](RenderNode& row, const FuWenGComboNeed& need) {
        row.Image("img_fuwen")
            .SetPicture(ResPath::GetFuWenG(Format("fuwen_%d_%d", need.types, kTopQuality)));
        const bool enough = data_.GetIsEnough(need.types, need.num);
        row.Text("lbl_fuwen_num")
            .Set(Format("%s x%d", data_.GetFuWenItemName(need.types, kTopQuality), need.num),
                 enough ? COLOR3B::DARK_GREEN : COLOR3B::DARK_BROWN);
      });
  // Selected only once the needs list exists, because SelectCombCallBack fills it; with no rows
  // there is nothing to select.
  if (!data_.GetNameList().empty()) comb_list_->SelectIndex(1);
  UpCombAttrShow();
}

void FuWenGCombPage::OnFlush(const FlushRequests&) {
  Rich("rich_fuwen_all_level").Set(Lang(kModule, "FuwenLevelTwo", data_.GetCurFuwenLevel()));
  if (comb_list_) {
    comb_list_->SetDataList(data_.GetNameList());
    comb_list_->SetSelected(cur_select_);
  }
  UpCombAttrShow();
}

void FuWenGCombPage::SelectCombCallBack(const RuneGComboRow& row, int position) {
  cur_select_ = position;
  Rich("rich_comb_attr").Set(FuWenGData::GetComboAttrStr(row));
  UpCombAttrShow();
}

void FuWenGCombPage::UpCombAttrShow() {
  if (!comb_show_list_) return;
  const std::vector<RuneGComboRow>& rows = data_.GetNameList();
  // The choice must lie between 1 and the row count. Anything else, such as an empty table, clears
  // the needs; position 1 reads rows[0].
  if (cur_select_ < 1 || cur_select_ > static_cast<int>(rows.size())) {
    comb_show_list_->SetDataList({});
    return;
  }
  comb_show_list_->SetDataList(data_.GetCombList(rows[cur_select_ - 1]));
  comb_show_list_->JumpToIndex(1);
}

}  // namespace corvanth
