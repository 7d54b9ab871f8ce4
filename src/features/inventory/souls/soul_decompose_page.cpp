#include "features/inventory/souls/soul_decompose_page.h"

#include "features/inventory/souls/soul_ctrl.h"
#include "framework/language.h"
#include "framework/util/common_data_manager.h"
#include "protocol/game_enum.h"
#include "ui/controls/popup_menu.h"

namespace corvanth {
namespace {

constexpr int kCellCount = 104;

}  // namespace

void SoulDecomposePage::LoadCallBack() {
  juhun_color_ = GameEnum::JUHUN_COLOR_PURPLE;
  grid_ = Place<ScrollGrid<SoulRender>>("ph_fj_grid");
  grid_->CreateCells(kCellCount);
  grid_->SetSelectCallBack([this](const BagSoul& soul, int cell) { Spare(soul, cell); });
  OnClick("btn_pinzhi", [this] { AskForGrade(); });
  OnClick("btn_fengjie", [this] { OnClickJuHunFenJie(); });
  OnClick("check_auto", [this] {
    SoulCtrl::SendJuHunOperaReq(JUHUN_REQ_TYPE_BACKPACK_FULL_AUTO_DESTROY, data_.GetZiDongFenJie());
    // The tick says what the server will do, so it waits for the answer.
    Toggle("check_auto").SetOn(data_.GetZiDongFenJie() != 0);
  });
  UntilRelease() += SoulCtrl::Instance().changed.Connect([this] { Flush(); });
}

void SoulDecomposePage::AskForGrade() {
  std::vector<MenuEntry> entries;
  for (const std::string& label : LangList("JuHun", "FenJieList")) {
    entries.push_back({label, [this, color = static_cast<int>(entries.size())] {
                         juhun_color_ = color;
                         Flush();
                       }});
  }
  UntilHidden() += PopupMenu::Ask(entries, GetNode("btn_pinzhi").BoundsOnScreen().Center());
}

void SoulDecomposePage::OnFlush(const FlushRequests&) {
  grid_->SetDataList(Candidates());
  Button("btn_pinzhi").SetCaption(LangAt("JuHun", "FenJieList", juhun_color_ + 1));
  Toggle("check_auto").SetOn(data_.GetZiDongFenJie() != 0);
  Text("lbl_lhs_nun").Set(CommonDataManager::ConverMoney(data_.GetJuHunScore()));
  ShowYield();
}

std::vector<BagSoul> SoulDecomposePage::Candidates() const {
  std::map<std::pair<int, int>, int> left_to_spare = spared_;
  std::vector<BagSoul> souls;
  for (const BagSoul& soul : data_.GetJunHunFenJieGrid(juhun_color_)) {
    const bool is_spared = left_to_spare[{soul.id, soul.level}]-- > 0;
    if (!is_spared && souls.size() < kCellCount) souls.push_back(soul);
  }
  return souls;
}

void SoulDecomposePage::Spare(const BagSoul& soul, int cell) {
  grid_->CancelSelect();
  if (soul.id == 0) return;
  ++spared_[{soul.id, soul.level}];
  grid_->UpdateOneCell(cell, std::nullopt);
  ShowYield();
}

void SoulDecomposePage::ShowYield() {
  int64_t yield = 0;
  for (const BagSoul& soul : grid_->GetDataList()) yield += data_.RowOf(soul)->contain_hun_score;
  Text("lbl_fenjie_num").Set("+" + CommonDataManager::ConverMoney(yield));
}

void SoulDecomposePage::OnClickJuHunFenJie() {
  std::vector<int> positions;
  for (const BagSoul& soul : grid_->GetDataList()) {
    if (data_.IsStillInBag(soul)) positions.push_back(soul.index);
  }
  if (!positions.empty()) SoulCtrl::SendJuHunReqDestroy(std::move(positions));
}

}  // namespace corvanth
