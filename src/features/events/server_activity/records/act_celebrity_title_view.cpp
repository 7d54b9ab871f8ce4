/*
 * Shows the celebrity titles in two columns, each row a badge with its holder's name or the
 * title's description. Constructing the page loads the layout, asks the server for the owners and
 * builds one row per configured title, so the rows exist before the owners are known. RefreshView
 * then hands the existing rows their entries again, and each row looks its holder up in the hall
 * data shared through ServerActivityData. The two static functions hold the scroll's geometry and
 * depend on nothing but their arguments.
 */
#include "features/events/server_activity/records/act_celebrity_title_view.h"

#include <initializer_list>
#include <optional>

#include "base/format.h"
#include "base/log.h"
#include "features/character/titles/titles_api.h"
#include "features/common/roles/title_badge.h"
#include "features/events/server_activity/server_activity_ctrl.h"
#include "features/events/server_activity/server_activity_data.h"
#include "ui/layout/layout_tables.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

constexpr std::string_view kSubviewTable = "act_subview_ui_cfg";
constexpr std::string_view kRowTemplate = "ph_celebritytitle_item_render";
// Where the row template is looked for, in this order, whichever window hosts the page: the
// close-beta window's layouts, then the hall's.
constexpr std::string_view kCloseBetaRows = "rand_border_ui_cfg";
constexpr std::string_view kHallRows = "serveractivity_ui_cfg";
constexpr std::string_view kScroll = "scroll_title_list_1";
constexpr int kPageOrder = 999;
constexpr int kRowOrder = 100;
constexpr int kTitleOrder = 999;

// Returns the first match in table order, so a template present in both tables comes from the
// close-beta one. A table that is not there is skipped; when neither has the template, the error
// is logged and null goes back to the caller.
LayoutRef RowLayout() {
  for (std::string_view table : {kCloseBetaRows, kHallRows}) {
    const auto records = LayoutTables::Instance().GetUiConfig(table);
    if (!records) continue;
    if (LayoutRef row = (*records)->Record(kRowTemplate)) return row;
  }
  ErrorLog("No row template %s for the celebrity titles", kRowTemplate);
  return nullptr;
}

}  // namespace

ActCelebrityTitleListRender::ActCelebrityTitleListRender(const LayoutRef& record)
    : LayoutPanel(record) {
  Node& room = GetNode("ph_title_display");
  auto& title = room.Add<TitleBadge>();
  title.SetZOrder(kTitleOrder);
  title.SetTag(kTitleOrder);
  // The badge takes the size of its placeholder and sits at its middle: a room of 200 by 80 puts
  // it at 100, 40.
  const Size size = room.ContentSize();
  title.SetContentSize(size);
  title.SetPosition({size.width / 2, size.height / 2});
  title_ = title;
  // The row's drawless button lies over the title's picture and takes its taps.
  GetNode("btn_title").SetTag(kTitleOrder);
}

// The entry is copied into the row, so a later flush does not depend on the caller's reference.
void ActCelebrityTitleListRender::SetData(int index, const CelebrityTitleRow& entry) {
  index_ = index;
  entry_ = entry;
  OnFlush();
}

void ActCelebrityTitleListRender::OnFlush() {
  const ActHallRecordsData& records = ServerActivityData::Instance().hall;
  const std::optional<std::map<std::string, TitleOwner>> owners = records.GetTitleOwnerInfo();
  // Until the owners have arrived the row is left as it was, without a name, a badge picture or a
  // tap handler from here; the flush after their arrival fills it in.
  if (index_ < 1 || !owners || records.GetCelebrityTitleCfg().empty()) return;
  const std::optional<std::string> desc = titles::TitleDesc(entry_.title_id);
  if (!desc) return;
  const auto owner = owners->find(entry_.title_name);
  // An owner record with uid 0 counts as no holder, the same as no record at all.
  const bool held = owner != owners->end() && owner->second.uid != 0;
  // The name is free text and is escaped so that it cannot act as markup; the description is
  // passed on unescaped and may carry its own.
  Rich("label_name").Set(held ? EscapeMarkup(owner->second.name) : *desc);
  if (TitleBadge* title = title_.Get()) title->SetTitleId(entry_.title_id);
  OnClick("btn_title", [this, id = entry_.title_id] { OnTitleClick(id); });
}

ActCelebrityTitleView::ActCelebrityTitleView(const OperatorPageArgs& args) : ActBaseView(args) {
  Node& root = Generate(FindLayout(kSubviewTable, kLayout));
  root.SetZOrder(kPageOrder);
  root.SetTag(kPageOrder);
  // The close-beta window asks for the owners when it opens, but the hall asks nothing for its
  // pages: the page asks itself, or in the hall its names would never come.
  ServerActivityCtrl::Instance().SendGetTitleOwnerInfo();
  // Comes after Generate, because it looks up the scroll that the layout brings.
  InitSubView();
}

// An odd last title still takes a whole line: 5 titles make (5 + 1) / 2 = 3 lines, and 3 * (139 +
// 20) = 477.
float ActCelebrityTitleView::ContentHeight(int titles) {
  const int lines = (titles + 1) / 2;
  return static_cast<float>(lines) * (kRowHeight + kGap);
}

Vec2 ActCelebrityTitleView::RowCentre(int index, float content_height) {
  const int line = (index + 1) / 2;
  const int column = index % 2 == 1 ? 1 : 2;
  return {kRowWidth / 2 + kGap / 2 + static_cast<float>(column - 1) * (kRowWidth + kGap),
          content_height - kRowHeight / 2 - kGap / 2 -
              static_cast<float>(line - 1) * (kRowHeight + kGap)};
}

void ActCelebrityTitleView::InitSubView() {
  const std::vector<CelebrityTitleRow>& titles = data_.hall.GetCelebrityTitleCfg();
  ScrollView& scroll = Scroll(kScroll);
  scroll.SetInnerLength(ContentHeight(static_cast<int>(titles.size())));
  // A short list stands at the top of a view that is longer than it.
  const float height = scroll.InnerLength();
  const LayoutRef row_layout = RowLayout();
  for (size_t k = 0; k < titles.size(); ++k) {
    const int index = static_cast<int>(k) + 1;
    auto& row = scroll.Inner().Add<ActCelebrityTitleListRender>(row_layout);
    // RowCentre gives centres, so the row must be anchored at its middle.
    row.SetAnchor({0.5f, 0.5f});
    row.SetPosition(RowCentre(index, height));
    row.SetName(Format("title_row_%d", index));
    row.SetZOrder(kRowOrder);
    row.SetTag(kRowOrder);
    row.SetData(index, titles[k]);
    // Kept in the order of the sheet: RefreshView pairs handle k with title k.
    item_list_.emplace_back(row);
  }
}

// Refills rows but neither adds nor removes them. The loop stops at the shorter of the two lists,
// and a row whose handle has gone is passed over.
void ActCelebrityTitleView::RefreshView(std::string_view) {
  const std::vector<CelebrityTitleRow>& titles = data_.hall.GetCelebrityTitleCfg();
  for (size_t k = 0; k < item_list_.size() && k < titles.size(); ++k) {
    if (ActCelebrityTitleListRender* row = item_list_[k].Get()) {
      row->SetData(static_cast<int>(k) + 1, titles[k]);
    }
  }
}

}  // namespace corvanth
