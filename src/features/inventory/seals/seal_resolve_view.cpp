#include "features/inventory/seals/seal_resolve_view.h"

#include "features/inventory/seals/seal_ctrl.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "ui/layout/layout_ref.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

constexpr int kCellCount = 180;
// The header's arrow while its list is folded, and while it is open.
constexpr float kArrowFolded = 90;
constexpr float kArrowOpen = 270;

struct ResolveEntry {
  std::string label;
  std::function<void()> pick;
};

void DrawEntry(RenderNode& row, const ResolveEntry& entry) {
  PushButton& button = row.Button("btn_resolve_entry");
  button.SetCaption(entry.label);
  button.SetCaptionColors(COLOR3B::LIGHT_BROWN, COLOR3B::LIGHT_BROWN);
  row.OnClick("btn_resolve_entry", entry.pick);
}

}  // namespace

// A bound follows the entry that its header shows, the first one until another is picked. Read
// from a bound of 0 at load instead, a first pick of one list would mark nothing that the other
// header claims ("Order 1" shown, order 0 used), so picking only a colour would mark no seal.
int ShengYinReSolve::Filter::Bound() const {
  return entry == std::ssize(LangList("ShengYin", entries_key)) ? -1 : first_bound + entry - 1;
}

ShengYinReSolve::ShengYinReSolve()
    : XuiBaseView({.title = Lang("ShengYin", "Resolve"),
                   .config_tab = {{"shengyin_ui_cfg", "layout_seal_resolve"}}}) {}

void ShengYinReSolve::LoadCallBack(int, int) {
  grid_ = Place<BaseGrid<BaseCell>>("ph_resolve_grid");
  // The cells show no tips: a tap only marks or unmarks the seal.
  grid_->SetRowFactory([] {
    auto cell = std::make_unique<BaseCell>();
    cell->SetIsShowTips(false);
    return cell;
  });
  grid_->SetIsMultiSelect(true);
  grid_->SetSelectFilter([](const ItemDataWrapper& cell, int) { return cell.item_id != 0; });
  grid_->SetSelectCallBack([this](const auto&, int) { ShowCount(); });
  grid_->CreateCells(kCellCount);
  grid_->CreateRadioBtn();
  for (Filter* filter : {&color_, &order_}) {
    filter->entry = 1;
    PlaceList(*filter);
    OnClick(filter->header, [this, filter] { ToggleList(*filter); });
  }
  OnClick("btn_shengyin_resolve", [this] { OnClickResolve(); });
  UntilRelease() += data_.bag.Connect([this] { Flush(); });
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
    Text(filter->label).Set(LangAt("ShengYin", filter->entries_key, filter->entry));
  }
  ShowCount();
}

void ShengYinReSolve::PlaceList(Filter& filter) {
  std::vector<ResolveEntry> entries;
  for (const std::string& label : LangList("ShengYin", filter.entries_key)) {
    const int entry = static_cast<int>(entries.size()) + 1;
    entries.push_back({label, [this, &filter, entry] { Pick(filter, entry); }});
  }
  auto& list = Place<ListView<ResolveEntry>>(filter.entries, DrawEntry);
  list.SetTemplate(FindLayout("shengyin_ui_cfg", "layout_resolve_entry"));
  list.SetDataList(std::move(entries));
}

// The list unfolds when the arrow stood folded, and folds otherwise.
void ShengYinReSolve::ToggleList(const Filter& filter) {
  Node& arrow = GetNode(filter.arrow);
  const bool opens = arrow.Rotation() == kArrowFolded;
  arrow.SetRotation(opens ? kArrowOpen : kArrowFolded);
  Show(filter.list, opens);
}

void ShengYinReSolve::Pick(Filter& filter, int entry) {
  filter.entry = entry;
  ToggleList(filter);
  MarkByFilters();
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
