/*
 * Shows the reward tiers of a group buy, with a tab for each count of buyers and the time left and
 * current count above. What it knows of the tiers comes through the functions of GroupBuySource,
 * so another event can reuse the page by passing its own source. The constructor builds the nodes
 * and tabs once, if the activity has a config row; RefreshView then renews the texts, the list and
 * the dots. A tab's selection writes cur_type_, and ShowGroup fills the list from it.
 */
#include "features/events/server_activity/opening/act_group_buying_view.h"

#include <algorithm>

#include "base/local_time.h"
#include "base/maths.h"
#include "base/xml_util.h"
#include "engine/nodes/sprite.h"
#include "features/events/server_activity/server_activity_data.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "framework/time_ctrl.h"
#include "framework/util/time_util.h"
#include "ui/controls/tabbar.h"

namespace corvanth {
namespace {

constexpr int64_t kDaySeconds = 86400;
constexpr int kHeadingOrder = 300;
constexpr int kListOrder = 300;
constexpr int kTabOrder = 999;
constexpr std::string_view kTabPicture = "toggle_115";
constexpr float kTabTitleSize = 24;
constexpr float kButtonCaptionSize = 32;

}  // namespace

// The default source reads the shared activity data at each call, so a refresh sees the current
// state. act_id is captured by value, since args is a reference that the stored functions may
// outlive.
ActGroupBuyingView::ActGroupBuyingView(const OperatorPageArgs& args)
    : ActGroupBuyingView(
          args, {.needs =
                     [] {
                       std::vector<int> needs;
                       for (const GroupBuyRow& tier :
                            ServerActivityData::Instance().opening.GetGroupBuyRows()) {
                         needs.push_back(tier.groupbuy_active_need_person);
                       }
                       return needs;
                     },
                 .group =
                     [act_id = args.act_id](int need) {
                       return ServerActivityData::Instance().opening.GetActivityItemDataList(act_id,
                                                                                             need);
                     },
                 .current =
                     [act_id = args.act_id] {
                       return ServerActivityData::Instance().GetCurrentValue(act_id);
                     },
                 .heading = "text_jinjiebang"}) {}

// The base is built before source_, so the painting is read from source before source is moved
// from. Swapping these steps would read a moved-from object.
ActGroupBuyingView::ActGroupBuyingView(const OperatorPageArgs& args, GroupBuySource source)
    : ActBaseListView(
          args, kLayout,
          source.painting.empty() ? PaintingFor(args.act_id) : std::string(source.painting)),
      source_(std::move(source)) {
  // Without a config row the list and tab bar are not built and their handles stay empty, which is
  // why the other methods test them.
  if (const ClientActivityRow* row = data_.GetClientActCfg(act_id_)) InitSubView(*row);
}

void ActGroupBuyingView::InitSubView(const ClientActivityRow& row) {
  if (source_.shows_desc) Rich("rich_text_one").Set(row.top_desc);
  BindTopButton(row.top_btn);
  Label& caption = Button("btn_operation").Caption();
  // The style is read, changed in its size alone and written back, so the caption keeps its other
  // settings.
  TextStyle style = caption.Style();
  style.size = kButtonCaptionSize;
  caption.SetStyle(style);
  auto& heading = Root()->Add<Sprite>(ResPath::GetOpenserver(source_.heading));
  heading.SetName("img_heading");
  heading.SetPosition(GetNode("ph_heading").Position());
  heading.SetZOrder(kHeadingOrder);
  auto& list = Place<ListView<ActRewardListRender>>("ph_list_view");
  list.SetTemplate(view_.RowTemplate("ph_rewardlist_render"));
  list.SetItemsInterval(kRowInterval);
  list.SetMargin(kMargin);
  list.SetIsUseStepCalc(true);
  list.SetZOrder(kListOrder);
  // A row's selection is cancelled as soon as it is made, so tapping a row leaves no highlight.
  list.SetSelectCallBack([this](const ActRewardRecord&, int) {
    if (list_) list_->CancelSelect();
  });
  list_ = list;
  // No count is expected to be -1, so the first tier opens a tab. Needs of 10, 10, 20 and 10 give
  // the tabs 10, 20 and 10.
  int previous = -1;
  // A tab for each run of equal counts: a count that comes back after another opens a new tab.
  for (const int need : source_.needs()) {
    if (need == previous) continue;
    previous = need;
    tab_list_.push_back(previous);
  }
  auto& tabbar = Place<Tabbar>("ph_tabbar");
  std::vector<std::string> names;
  // The names follow the order of tab_list_, which lets a tab's number lead back to its count.
  for (const int need : tab_list_) names.push_back(Lang("OpenServer", "GroupBuying", need));
  tabbar.SetToggleImage(ResPath::GetCommon(kTabPicture));
  tabbar.SetTitleSize(kTabTitleSize);
  tabbar.CreateWithNameList(names);
  tabbar.SetSpaceInterval(kTabSpacing);
  tabbar.SetZOrder(kTabOrder);
  tabbar.SetSelectCallback([this](int tab) { OnSelectSubCallback(tab); });
  tabbar_ = tabbar;
  // With no tiers there is no tab to select, and cur_type_ stays 0.
  if (tab_list_.empty()) return;
  cur_type_ = tab_list_.front();
  tabbar.ChangeToIndex(1);
  // Called directly, so the first group shows whether or not ChangeToIndex runs the select
  // callback.
  ShowGroup();
}

void ActGroupBuyingView::OnSelectSubCallback(int tab) {
  // Tabs count from 1 and tab_list_ from 0: tab 3 reads entry 2. A tab outside the list changes
  // nothing.
  const int* need = At(tab_list_, tab - 1);
  if (!need) return;
  cur_type_ = *need;
  ShowGroup();
}

void ActGroupBuyingView::ShowGroup() {
  if (ListView<ActRewardListRender>* list = list_.Get()) {
    list->SetDataList(source_.group(cur_type_));
  }
}

std::optional<ActivityLeftTime> ActGroupBuyingView::OpenDayLeftTime() {
  // Worked out in double, so that a start time or a day sent at the type's limit cannot overflow.
  const double moment = static_cast<double>(TimeCtrl::GetServerRealStartTime()) +
                        static_cast<double>(TimeCtrl::GetCurOpenServerDay()) * kDaySeconds;
  const int64_t left = SaturatingSub(LocalMidnight(moment), TimeCtrl::GetServerSeconds());
  // A midnight already past counts as zero, so the span is not negative.
  const TimeSpan span = TimeUtil::Format2TableDHM(static_cast<double>(std::max<int64_t>(0, left)));
  return ActivityLeftTime{.day = span.day, .hour = span.hour, .min = span.min};
}

void ActGroupBuyingView::RefreshView(std::string_view) {
  const ClientActivityRow* row = data_.GetClientActCfg(act_id_);
  if (!row) return;
  // An empty top_time leaves the time line untouched, while a time that can't be worked out blanks
  // it.
  if (!row->top_time.empty()) {
    const std::optional<ActivityLeftTime> left =
        row->is_adapt == 1 ? OpenDayLeftTime()
                           : ServerActivityData::GetActivityLeftTime(row->open_type, row->get_type);
    Rich(source_.time_line)
        .Set(left ? XmlUtil::RelaceTagContent(row->top_time, "time_left",
                                              ServerActivityData::LeftTimeText(left))
                  : std::string());
  }
  // Without a count or a text to put it in, the line is cleared, so an old number does not linger.
  const std::optional<int64_t> buyers = source_.current();
  Rich("rich_text_three")
      .Set(buyers && !row->top_cur_state.empty()
               ? XmlUtil::RelaceTagContent(row->top_cur_state, "cur_value", std::to_string(*buyers))
               : std::string());
  // The group is fetched again for the selected tab, so reward states that changed since the last
  // refresh reach the list.
  ShowGroup();
  Tabbar* tabbar = tabbar_.Get();
  if (!tabbar) return;
  // A tab's dot follows the first reward of its own group.
  for (size_t k = 0; k < tab_list_.size() && k < kRemindTabs; ++k) {
    // Tab numbers are k + 1. With seven tabs, the first five are visited and the last two get no
    // dot from here. A group without rows turns its dot off, unless the source asks for the pass
    // to end there.
    const std::vector<ActRewardRecord> records = source_.group(tab_list_[k]);
    if (records.empty() && source_.empty_tier_ends_dots) return;
    const bool lit = !records.empty() && records.front().is_can_get;
    tabbar->SetRemindNumByIndex(static_cast<int>(k) + 1, lit ? 1 : 0);
  }
}

}  // namespace corvanth
