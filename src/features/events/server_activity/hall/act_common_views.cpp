#include "features/events/server_activity/hall/act_common_views.h"

#include "base/format.h"
#include "base/maths.h"
#include "engine/input/touch.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "features/common/items/base_cell.h"
#include "features/events/server_activity/server_activity_ctrl.h"
#include "features/events/server_activity/server_activity_data.h"
#include "features/social/rank/rank_api.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "ui/text/markup.h"
#include "ui/text/rich_text.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

constexpr std::string_view kSubviewTable = "act_subview_ui_cfg";
constexpr std::string_view kFirstCell = "ph_cell_1";
constexpr int kCellOrder = 100;
constexpr int kListOrder = 100;
constexpr int kRowFont = 20;
constexpr int kRankFont = 22;
constexpr float kLinkFont = 20;
constexpr float kLinkSwell = 1.05F;  // The names' line while pressed.
constexpr RankKey kRechargeRank{RankKind::Person,
                                PersonRankType::PERSON_RANK_TYPE_CSA_RECHARGE_TOTAL};

std::string TextAt(const std::vector<std::string>& texts, size_t k) {
  return k < texts.size() ? texts[k] : std::string();
}

// How far apart the template's places stand: a cell past the last place keeps that step.
float CellPitch(const LayoutNodes& row) {
  const Node& first = row.GetNode(kFirstCell);
  const Node* second = row.FindNode("ph_cell_2");
  return second ? second->Position().x - first.Position().x : first.ContentSize().width;
}

}  // namespace

void ActCommonCells::Show(const LayoutNodes& row, const std::vector<ItemDataWrapper>& items) {
  const int wanted = static_cast<int>(items.size());
  for (int k = Made(); k < wanted; ++k) cells_.emplace_back(MakeCell(row, k));
  for (int k = 0; k < Made(); ++k) {
    BaseCell* cell = cells_[static_cast<size_t>(k)].Get();
    if (!cell) continue;
    cell->SetVisible(k < wanted);
    if (k < wanted) cell->SetData(items[static_cast<size_t>(k)]);
  }
}

// The template's places take the first cells. A longer list goes on along the same line, each
// further cell one place's pitch past the last, so that no entry of the row is left out.
BaseCell& ActCommonCells::MakeCell(const LayoutNodes& row, int index) {
  const std::string place = Format("ph_cell_%d", index + 1);
  const bool own_place = row.FindNode(place) != nullptr;
  BaseCell& cell = row.Place<BaseCell>(own_place ? place : std::string(kFirstCell));
  if (!own_place)
    cell.SetPosition(cell.Position() + Vec2{CellPitch(row) * static_cast<float>(index), 0});
  cell.SetZOrder(kCellOrder);
  cell.SetScale(kScale);
  cell.SetHideNumTxtLessNum(0);
  cell.SetIsShowTips(true);
  return cell;
}

// ---- The list page ----

void ActCommonOneItemRender::CreateChild() {
  OnClick("btn_common_item", [this] {
    if (HasData() && GetData().btn_click_fun) GetData().btn_click_fun();
  });
}

void ActCommonOneItemRender::OnFlush() {
  if (!HasData()) return;
  const CombineListRow& row = GetData();
  cells_.Show(*this, row.item_data_list);
  PushButton& button = Button("btn_common_item");
  button.SetCaption(row.btn_text);
  button.SetEnabled(row.btn_enabled);
  // A row's words come as rich markup or as the tag kind (`item_text_rich`); the rich text reads
  // both, so the two are set alike. Both are the game's own wording, with no player's words.
  // The plain rule writes the words only when the record has some, so a reused row would keep the
  // words of the record it showed before: a record without words empties the line here.
  Rich("rich_item_text").Set(HtmlTool::GetHtml(row.item_text, COLOR3B::LIGHT_BROWN, kRowFont));
}

ActCommonOneView::ActCommonOneView(const OperatorPageArgs& args) : ActBaseViewTwo(args) {
  LoadView(kSubviewTable, kLayout);
}

void ActCommonOneView::InitView() {
  auto& list = Place<ListView<ActCommonOneItemRender>>("ph_list");
  list.SetZOrder(kListOrder);
  list_ = list;
}

void ActCommonOneView::RefreshView(std::string_view flush_param) {
  RefreshTopDesc();
  ListView<ActCommonOneItemRender>* list = list_.Get();
  std::optional<std::vector<CombineListRow>> rows = data_.combine.GetCommonOneViewData(act_id_);
  if (!rows || !list) return;
  list->SetDataList(std::move(*rows));
  if (flush_param == "change_index") list->JumpToIndex(1);
}

// ---- The ranking page ----

ActCommonTreeListView::ActCommonTreeListView()
    : XuiBaseView({.name = "ActCommonTreeListView",
                   .config_tab = {{.table = std::string(kSubviewTable),
                                   .record = std::string("layout_act_common_tree_list_view")}},
                   .is_modal = true,
                   .background_opacity = 200,
                   .is_any_click_close = true}) {}

void ActCommonTreeListView::SetData(std::vector<CombineRankName> names,
                                    std::vector<std::string> titles) {
  names_ = std::move(names);
  titles_ = std::move(titles);
}

void ActCommonTreeListView::ShowIndexCallBack(int) { Flush(); }

// Names are shown as the players wrote them, in plain labels.
void ActCommonTreeListView::OnFlush(const FlushRequests&, int) {
  if (!FindNode("lbl_top_1")) return;
  Text("lbl_top_1").Set(TextAt(titles_, 0));
  Text("lbl_top_2").Set(TextAt(titles_, 1));
  for (int k = 1; k <= kRows; ++k) {
    const CombineRankName* name = At(names_, k - 1);
    Text(Format("lbl_text_t_%d", k)).Set(name ? name->text_t : std::string());
    Text(Format("lbl_text_w_%d", k)).Set(name ? name->text_w : std::string());
  }
}

// The third line, when it lists names, is a green text that swells under the finger.
void ActCommonTreeItemRender::CreateChild() {
  Label& names = Text("lbl_item_text_3");
  names.SetStyle({.size = kLinkFont, .color = COLOR3B::DARK_GREEN});
  names.SetOnTouch([&names](const Touch& touch) {
    const bool down = touch.phase == TouchPhase::kBegan || touch.phase == TouchPhase::kMoved;
    names.SetScale(down && names.HitTest(names.ConvertFromScreen(touch.location)) ? kLinkSwell : 1);
  });
  names.SetOnClick([this] {
    if (!HasData() || GetData().entry.role_list.empty() || !GetData().open_names) return;
    GetData().open_names(GetData().entry);
  });
}

void ActCommonTreeItemRender::OnFlush() {
  if (!HasData()) return;
  const CombineRankEntry& entry = GetData().entry;
  cells_.Show(*this, entry.item_data_list);
  Rich("rich_item_text")
      .Set(HtmlTool::GetHtml(entry.rich_item_text, COLOR3B::LIGHT_BROWN, kRankFont));
  Text("lbl_item_text_2").Set(entry.lbl_item_text_2);
  Show("lbl_item_text_3", entry.item_text_3_is_btn);
  Show("rich_item_text_3", !entry.item_text_3_is_btn);
  if (entry.item_text_3_is_btn) {
    Text("lbl_item_text_3").Set(entry.rich_item_text_3);
  } else {
    Rich("rich_item_text_3")
        .Set(HtmlTool::GetHtml(entry.rich_item_text_3, COLOR3B::LIGHT_BROWN, kRankFont));
  }
}

ActCommonThreeView::ActCommonThreeView(const OperatorPageArgs& args) : ActBaseViewTwo(args) {
  LoadView(kSubviewTable, kLayout);
  RankApi::AskList(kRechargeRank);
}

void ActCommonThreeView::InitView() {
  auto& list = Place<ListView<ActCommonTreeItemRender>>("ph_list");
  list.SetZOrder(kListOrder);
  list_ = list;
}

void ActCommonThreeView::RefreshView(std::string_view flush_param) {
  RefreshTopDesc();
  std::optional<CombineRankPage> page = data_.combine.GetCommonTreeViewData(act_id_);
  ListView<ActCommonTreeItemRender>* list = list_.Get();
  if (!page || !list) return;
  std::vector<ActCommonTreeRow> rows;
  for (CombineRankEntry& entry : page->entries) {
    rows.push_back({.entry = std::move(entry), .open_names = [](const CombineRankEntry& e) {
                      ActCommonTreeListView& names =
                          ServerActivityCtrl::Instance().CombineNameList();
                      names.SetData(e.role_list, e.top_text);
                      names.Open();
                    }});
  }
  list->SetDataList(std::move(rows));
  for (size_t k = 0; k < 3; ++k) {
    Text(Format("lbl_top_text_%d", k + 1)).Set(TextAt(page->top_text, k));
  }
  if (flush_param == "change_index") list->JumpToIndex(1);
}

// ---- The picture page ----

ActCommonTwoView::ActCommonTwoView(const OperatorPageArgs& args) : ActBaseViewTwo(args) {
  LoadView(kSubviewTable, kLayout);
  OnClick("btn_goto", [this] {
    if (go_) go_();
  });
}

void ActCommonTwoView::RefreshView(std::string_view flush_param) {
  RefreshTopDesc();
  if (flush_param != "change_index" || !Root()) return;
  const std::optional<CombinePictureRecord> record = data_.combine.GetCommonTwoViewData(act_id_);
  if (!record) {
    Show("btn_goto", false);
    Show("img_text_pos", false);
    return;
  }
  Image("img_text_pos").SetPicture(record->img_res_path);
  Show("img_text_pos");
  if (record->btn_click_fun) {
    go_ = record->btn_click_fun;
    Button("btn_goto").SetCaption(record->btn_text);
    Show("btn_goto");
  }
}

}  // namespace corvanth
