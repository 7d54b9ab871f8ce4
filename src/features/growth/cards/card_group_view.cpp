/*
 * Lays out the cards of the current group in a fixed set of cells and opens the make window for a
 * tapped one. The cells are placed on the first load, and each refresh hands them the group's list
 * in order. A tap reads the record its cell holds at that moment.
 */
#include "features/growth/cards/card_group_view.h"

#include "base/format.h"
#include "features/growth/cards/dao_jian_shen_yu_ctrl.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "ui/text/markup.h"
#include "ui/text/rich_text.h"

namespace corvanth {
namespace {

constexpr int kLingliFont = 22;

}  // namespace

DaoJianShenYuCardGroupView::DaoJianShenYuCardGroupView(DaoJianShenYuData& data)
    : XuiBaseView(
          {.config_tab = {{"daojianshenyu_ui_cfg", "layout_card_group"}},
           .texture_path_list = {"res/xui/daojianshenyu.png", "res/xui/daojianshenyu_card.png"},
           .is_modal = true}),
      data_(data) {}

DaoJianShenYuCardGroupView::~DaoJianShenYuCardGroupView() = default;

void DaoJianShenYuCardGroupView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  for (size_t cell = 0; cell < cells_.size(); ++cell) {
    // Layout names count from 1 and the array from 0: index 0 is ph_cell_1.
    cells_[cell] = Place<CardSumItemRender>(Format("ph_cell_%d", cell + 1), data_);
    // The eighteen places share one drawing of a card, kept hidden beside them.
    cells_[cell]->OnPlaced(Template("ph_card_proto"));
    // The index is captured by value, because the loop variable is gone by the time of a tap.
    cells_[cell]->AddClickEventListener([this, cell] { OnCellTap(cell); });
  }
  OnClick("btn_cardgroup_one", [] { DaoJianShenYuCtrl::Instance().OpenDisassembleView(); });
}

// A cell past the end of the group's list holds no card and takes no tap.
void DaoJianShenYuCardGroupView::OnCellTap(size_t cell) const {
  const CardSumItemRender* render = cells_[cell].Get();
  if (render && render->HasData()) DaoJianShenYuCtrl::Instance().OpenMakeView(render->GetData());
}

void DaoJianShenYuCardGroupView::OnFlush(const FlushRequests&, int) {
  const std::vector<CardRecord> cards = data_.GetCarDataList(data_.GetCurGroupId());
  for (size_t cell = 0; cell < cells_.size(); ++cell) {
    CardSumItemRender* render = cells_[cell].Get();
    if (!render) continue;
    if (cell < cards.size()) {
      render->SetData(cards[cell]);
    } else {
      // Places beyond a shorter list are cleared, so no card of an earlier group stays there.
      render->ClearData();
    }
  }
  Rich("rich_total_lingli")
      .Set(HtmlTool::GetHtml(Lang("DaoJianShenYu", "FairySwordLingLi", data_.GetCardLingLi()),
                             COLOR3B::WHITE, kLingliFont));
}

// Drops the handles together, so a later refresh or tap finds none of them set.
void DaoJianShenYuCardGroupView::ReleaseCallBack() { cells_ = {}; }

}  // namespace corvanth
