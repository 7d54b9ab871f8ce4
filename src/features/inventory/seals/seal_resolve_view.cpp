#include "features/inventory/seals/seal_resolve_view.h"

#include "features/inventory/seals/seal_ctrl.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "ui/controls/popup_menu.h"

namespace corvanth {
namespace {

constexpr int kCellCount = 180;
constexpr int kMarkZOrder = 100;

// A frame alone is easy to miss, so a marked seal is dimmed and ticked.
class SealResoleCell : public BaseCell {
 public:
  SealResoleCell() { SetIsShowTips(false); }

 private:
  Node* CreateSelectEffect() override {
    Node& mark = Add<Sprite>(ResPath::GetShengYin("marked"), ContentSize());
    mark.SetPosition(ContentSize().Center());
    mark.SetZOrder(kMarkZOrder);
    return &mark;
  }
};

}  // namespace

int ShengYinReSolve::Filter::Bound() const {
  return entry == std::ssize(LangList("ShengYin", entries_key)) ? -1 : first_bound + entry - 1;
}

ShengYinReSolve::ShengYinReSolve()
    : XuiBaseView({.title = Lang("ShengYin", "Resolve"),
                   .config_tab = {{"shengyin_ui_cfg", "layout_seal_resolve"}}}) {}

void ShengYinReSolve::LoadCallBack(int, int) {
  grid_ = Place<BaseGrid<BaseCell>>("ph_resolve_grid");
  grid_->SetRowFactory([] { return std::make_unique<SealResoleCell>(); });
  grid_->SetIsMultiSelect(true);
  grid_->SetSelectFilter([](const ItemDataWrapper& cell, int) { return cell.item_id != 0; });
  grid_->SetSelectCallBack([this](const auto&, int) { ShowCount(); });
  grid_->CreateCells(kCellCount);
  grid_->CreateRadioBtn();
  for (Filter* filter : {&color_, &order_}) {
    filter->entry = 1;
    OnClick(filter->button, [this, filter] { AskFor(*filter); });
  }
  OnClick("btn_shengyin_resolve", [this] { OnClickResolve(); });
  UntilRelease() += SealCtrl::Instance().changed.Connect([this] { Flush(); });
}

void ShengYinReSolve::CloseCallBack(CloseReason) {
  if (grid_) grid_->CancelSelect();
}

void ShengYinReSolve::OnFlush(const FlushRequests&, int) {
  // A mark belongs to the seal, and must not pass to the next one in that cell.
  const std::vector<int> marked = MarkedIndexes();
  std::vector<ItemDataWrapper> cells = data_.BagCells();
  cells.resize(kCellCount);
  grid_->SetDataList(std::move(cells));
  grid_->CancelSelect();
  for (const int index : marked) grid_->SetSelected(index);
  for (const Filter* filter : {&color_, &order_}) {
    Button(filter->button).SetCaption(LangAt("ShengYin", filter->entries_key, filter->entry));
  }
  ShowCount();
}

void ShengYinReSolve::AskFor(Filter& filter) {
  std::vector<MenuEntry> entries;
  for (const std::string& label : LangList("ShengYin", filter.entries_key)) {
    entries.push_back({label, [this, &filter, entry = static_cast<int>(entries.size()) + 1] {
                         filter.entry = entry;
                         MarkByFilters();
                       }});
  }
  UntilClose() += PopupMenu::Ask(entries, GetNode(filter.button).BoundsOnScreen().Center());
}

void ShengYinReSolve::MarkByFilters() {
  grid_->CancelSelect();
  for (const int index : data_.GetShengYinResoleSelect(color_.Bound(), order_.Bound())) {
    grid_->SetSelected(index);
  }
  Flush();
}

std::vector<int> ShengYinReSolve::MarkedIndexes() const {
  std::vector<int> indexes = grid_->GetSelectIndexes();
  std::erase_if(indexes, [this](int index) {
    const ItemDataWrapper* cell = grid_->GetData(index);
    return !cell || !data_.IsStillInBag(*cell);
  });
  return indexes;
}

void ShengYinReSolve::ShowCount() {
  Text("lbl_marked").Set(Lang("ShengYin", "Marked", MarkedIndexes().size()));
}

void ShengYinReSolve::OnClickResolve() {
  SealCtrl::SendUseShengYinResolve(MarkedIndexes());
  grid_->CancelSelect();
  ShowCount();
}

}  // namespace corvanth
