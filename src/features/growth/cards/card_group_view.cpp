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
  grid_ = Place<BaseGrid<CardSumItemRender>>("ph_cell_list");
  grid_->SetRowFactory([this] { return std::make_unique<CardSumItemRender>(data_); });
  grid_->CreateCells(DaoJianShenYuData::kCardsPerGroup);
  grid_->SetSelectFilter([this](const CardRecord&, int index) {
    const CardSumItemRender* cell = grid_->GetItemAt(index);
    return cell && cell->HasData();
  });
  grid_->SetSelectCallBack(
      [](const CardRecord& card, int) { DaoJianShenYuCtrl::Instance().OpenMakeView(card); });
  OnClick("btn_cardgroup_one", [] { DaoJianShenYuCtrl::Instance().OpenDisassembleView(); });
}

// Cell i shows card i of the group's list, 0 to 17.
void DaoJianShenYuCardGroupView::OnFlush(const FlushRequests&, int) {
  grid_->SetDataList(data_.GetCarDataList(data_.GetCurGroupId()));
  Rich("rich_total_lingli")
      .Set(HtmlTool::GetHtml(Lang("DaoJianShenYu", "FairySwordLingLi", data_.GetCardLingLi()),
                             COLOR3B::WHITE, kLingliFont));
}

void DaoJianShenYuCardGroupView::ReleaseCallBack() { grid_ = nullptr; }

}  // namespace corvanth
