/*
 * Supplies the shared bases of the hall's pages, which differ in how their nodes come about. The
 * description and list pages generate their record in the constructor, while ActBaseViewTwo waits
 * until LoadView is called and then hands over to InitView. All of them keep their root by handle,
 * so showing or hiding a page without nodes does nothing. Texts come from the event's client row,
 * with the times taken from the activity data.
 */
#include "features/events/server_activity/hall/act_page_bases.h"

#include "base/log.h"
#include "base/text.h"
#include "base/xml_util.h"
#include "engine/nodes/sprite.h"
#include "features/events/server_activity/server_activity_data.h"
#include "framework/constants/tab_index.h"
#include "framework/resources/res_path.h"
#include "framework/util/time_util.h"
#include "player/activity/activity_data.h"
#include "player/activity/server_act_client_id.h"
#include "player/unlock/fun_open.h"
#include "protocol/activity_type.h"
#include "ui/layout/xui.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

constexpr std::string_view kSubviewTable = "act_subview_ui_cfg";
constexpr int kOrderAboveId = 100;
constexpr int kTopOrder = 999;
constexpr Vec2 kActDescPosition = {500, 520};
constexpr int kActDescOrder = 300;

}  // namespace

ActBaseView::ActBaseView(const OperatorPageArgs& args)
    : view_(args.host),
      content_(args.content),
      act_id_(args.act_id),
      data_(ServerActivityData::Instance()) {}

// Has to run before AddPainting, which does nothing without a root. The order grows with the id,
// so event 5 gets 105 and lies above event 4 at 104.
Node& ActBaseView::Generate(const LayoutRef& record) {
  Node& root = XUI::GeneratorUI(record, content_, *this);
  root.SetZOrder(act_id_ + kOrderAboveId);
  root_ = root;
  return root;
}

void ActBaseView::SetVisible(bool visible) {
  if (Node* root = root_.Get()) root->SetVisible(visible);
}

void ActBaseView::AddPainting(std::string_view name) {
  Node* root = Root();
  if (!root) return;
  // The bounds are in the coordinates of the placeholder's parent, so the painting lines up only
  // while ph_desc_ptr is a direct child of the root. With its anchor at {0, 0}, the picture's
  // lower left corner lands on that of the placeholder.
  const Rect area = GetNode("ph_desc_ptr").BoundsInParent();
  auto& painting = root->Add<Sprite>(ResPath::GetBigPainting(name));
  painting.SetName("img_page_painting");
  painting.SetAnchor({0, 0});
  painting.SetPosition({area.x, area.y});
  painting.SetZOrder(-1);
}

ActBaseDescView::ActBaseDescView(const OperatorPageArgs& args) : ActBaseView(args) {
  Generate(FindLayout(kSubviewTable, kLayout));
  AddPainting(kPainting);
}

ActBaseListView::ActBaseListView(const OperatorPageArgs& args) : ActBaseListView(args, kLayout) {}

// PaintingFor returns a temporary string that lives only until the delegated constructor returns,
// so that constructor may use the view but must not keep it.
ActBaseListView::ActBaseListView(const OperatorPageArgs& args, std::string_view layout)
    : ActBaseListView(args, layout, PaintingFor(args.act_id)) {}

ActBaseListView::ActBaseListView(const OperatorPageArgs& args, std::string_view layout,
                                 std::string_view painting)
    : ActBaseView(args) {
  Generate(FindLayout(kSubviewTable, layout));
  AddPainting(painting);
  Rich("rich_text_three").SetAlign(HAlign::kCenter, VAlign::kCenter);
}

std::string ActBaseListView::PaintingFor(int act_id) {
  using namespace ServerActClientId;
  const bool ranked = act_id == ADVANCED_REWARD || act_id == ALL_RANK || act_id == SEVENDAY_GOAL ||
                      act_id == GUILD_RANK_XIANGMENGZHAN;
  return ranked ? "openserve_bg_2" : "openserve_bg_1";
}

Sprite& ActBaseListView::CreateActDesc(std::string_view path) {
  auto& picture = Root()->Add<Sprite>(path);
  picture.SetPosition(kActDescPosition);
  picture.SetZOrder(kActDescOrder);
  picture.SetTag(kActDescOrder);
  return picture;
}

// A text of "Go#Shop#sale" gives the caption "Go", the module "Shop" and the tab "sale". The
// fields are kept because the click reads the last two.
void ActBaseListView::BindTopButton(const std::string& top_btn) {
  open_param_ = Split(top_btn, "#");
  PushButton& button = Button("btn_operation");
  if (open_param_.empty() || open_param_.front().empty()) return button.SetVisible(false);
  button.SetCaption(open_param_.front());
  OnClick("btn_operation", [this] { OnClickTopButton(); });
}

// The title alone makes a button that does nothing when clicked. The tab may be left out, and is
// then looked up as an empty name.
void ActBaseListView::OnClickTopButton() const {
  if (open_param_.size() < 2 || open_param_[1].empty()) return;
  const std::string tab = open_param_.size() > 2 ? open_param_[2] : std::string();
  // The hall stays open under the window it opens.
  FunOpen::Instance().OpenViewByName(open_param_[1], TabIndex::ByName(tab), TopButtonParams());
}

// Passes the sub-type along with the activity type, so the time left is asked for this row's own
// event. With no time left the whole line is emptied, but the state line is still written.
void ActBaseListView::RefreshTopLines(const ClientActivityRow& row, const std::string& current) {
  const std::string left = ServerActivityData::LeftTimeText(
      ServerActivityData::GetActivityLeftTime(row.open_type, row.get_type));
  Rich("rich_text_two")
      .Set(left.empty() ? std::string()
                        : XmlUtil::RelaceTagContent(row.top_time, "time_left", left));
  Rich("rich_text_three").Set(XmlUtil::RelaceTagContent(row.top_cur_state, "cur_value", current));
}

ActBaseViewTwo::ActBaseViewTwo(const OperatorPageArgs& args)
    : view_(args.host),
      parent_(args.content),
      act_id_(args.act_id),
      data_(ServerActivityData::Instance()) {}

// Left to the derived page to call, since InitView is virtual and a call from this base's
// constructor would not reach the override.
void ActBaseViewTwo::LoadView(std::string_view table, std::string_view record) {
  const LayoutRef layout = FindLayout(table, record);
  if (!layout) {
    WarningLog("ActBaseViewTwo no ui_cfg !, act_id : %d", act_id_);
    return;
  }
  // The page starts at the content node's origin whatever the record says. Writing 0 into the
  // record's x and y would do that, but records are shared by every reader and never change here,
  // so the page's root is moved instead, and the next page that reads the record finds it whole.
  Node& root = XUI::GeneratorUI(layout, parent_, *this);
  // Position counts from the anchor, so the anchor must be the bottom left corner for {0, 0} to
  // put that corner on the origin.
  root.SetAnchor(kAnchorBottomLeft);
  root.SetPosition({0, 0});
  root.SetZOrder(kTopOrder);
  root.SetTag(kTopOrder);
  // Set before InitView, so that an override can already use Root().
  root_ = root;
  InitView();
}

void ActBaseViewTwo::SetVisible(bool visible) {
  if (Node* root = root_.Get()) root->SetVisible(visible);
}

void ActBaseViewTwo::RefreshView(std::string_view) { RefreshTopDesc(); }

void ActBaseViewTwo::RefreshTopDesc() {
  const ClientActivityRow* row = data_.GetClientActCfg(act_id_);
  if (!row) return;
  // Both lines are optional in a layout, so each is looked for before it is written.
  if (FindNode("version_act_time")) {
    const std::optional<ActivityStatus> status =
        ActivityData::Instance().GetActivityStatuByType(row->open_type);
    std::string start;
    std::string end;
    if (status && status->start_time) {
      start = TimeUtil::FormatSecond2MYHM(static_cast<double>(*status->start_time));
    }
    // A sub-activity of the merged server's celebration ends at its own hour.
    std::optional<int64_t> end_time = status ? status->next_time : std::nullopt;
    // Here next_time gives way to the end time found by the row's sub-type; without a status no
    // end time is looked up at all.
    if (status && row->open_type == ACTIVITY_TYPE::COMBINE_SERVER) {
      end_time = data_.combine.GetCombineActEndTime(row->get_type);
    }
    if (end_time) end = TimeUtil::FormatSecond2MYHM(static_cast<double>(*end_time));
    // The separator is written even when a time is unknown: a missing end leaves the start
    // followed by "----", and with neither time the line is "----" alone.
    Rich("version_act_time").Set(start + std::string(kTimeSeparator) + end);
  }
  // Escaped so that markup characters in the row's description appear as plain text.
  if (FindNode("version_act_des")) Rich("version_act_des").Set(EscapeMarkup(row->top_desc));
}

}  // namespace corvanth
