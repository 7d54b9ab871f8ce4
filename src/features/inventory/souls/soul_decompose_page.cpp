#include "features/inventory/souls/soul_decompose_page.h"

#include "features/inventory/souls/soul_ctrl.h"
#include "framework/language.h"
#include "framework/util/common_data_manager.h"
#include "protocol/game_enum.h"

namespace corvanth {
namespace {

constexpr int kCellCount = 104;
// The grade list's entry chosen when the tab is built, from 1.
constexpr int kFirstGrade = 3;
constexpr float kArrowShown = -180;

}  // namespace

void SoulDecomposePage::LoadCallBack() {
  PlaceGrades();
  grid_ = Place<ScrollGrid<SoulListRender>>("ph_fj_grid");
  grid_->CreateCells(kCellCount);
  grid_->SetSelectCallBack([this](const BagSoul& soul, int cell) { Spare(soul, cell); });
  OnClick("layout_btn_pinzhi", [this] { ToggleGrades(); });
  OnClick("btn_fengjie", [this] { OnClickJuHunFenJie(); });
  // Every tap asks, unticking too, and the tick shows the server's switch at each redraw. Were only
  // a tick sent, and the tick left blank when the tab opens, a player could never turn the
  // automatic decomposing off again, and a reopened tab would show it off while the server still
  // destroys.
  OnClick("check_auto", [this] {
    SoulCtrl::SendJuHunOperaReq(JUHUN_REQ_TYPE_BACKPACK_FULL_AUTO_DESTROY, data_.GetZiDongFenJie());
    // The tick says what the server will do, so it waits for the answer.
    Toggle("check_auto").SetOn(data_.GetZiDongFenJie() != 0);
  });
  UntilRelease() += SoulCtrl::Instance().changed.Connect([this] { Flush(); });
}

// The first choice runs as a tap does, so it also folds the drop-down the layout leaves open.
void SoulDecomposePage::PlaceGrades() {
  grades_ = Place<ListView<std::string>>(
      "ph_pinzhi_list",
      [](RenderNode& row, const std::string& label) { row.Text("lbl_pinzhi_name").Set(label); });
  grades_->SetDataList(LangList("JuHun", "FenJieList"));
  grades_->SetSelectCallBack(
      [this](const std::string& label, int entry) { ChooseGrade(label, entry); });
  grades_->SelectIndex(kFirstGrade);
}

// Entries run from white up, one grade each; past orange every grade is listed.
void SoulDecomposePage::ChooseGrade(const std::string& label, int entry) {
  grades_->CancelSelect();
  juhun_color_ = entry - 1;
  Text("lbl_select").Set(label);
  ToggleGrades();
  Flush();
}

void SoulDecomposePage::ToggleGrades() {
  const bool shown = !GetNode("layout_choosebtn").IsVisible();
  Show("layout_choosebtn", shown);
  GetNode("img_pinzhi_flag").SetRotation(shown ? kArrowShown : 0);
}

void SoulDecomposePage::OnFlush(const FlushRequests&) {
  grid_->SetDataList(Candidates());
  Toggle("check_auto").SetOn(data_.GetZiDongFenJie() != 0);
  Text("lbl_lhs_nun").Set(CommonDataManager::ConverMoney(data_.GetJuHunScore()));
  ShowYield();
}

// Souls the player took off the grid stay off until the tab closes, though a redraw would offer
// every candidate again: a score or bag message arriving between the taps would otherwise put a
// soul the player chose to keep back among those the next tap decomposes.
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
