/*
 * Builds the become-stronger window out of five tabs that share one page template. Each tab pairs
 * a function that draws a row with one that fetches the items, and a flush fetches them afresh
 * from WantData. Capability rows open a route directly through FunOpen, while helper rows hand
 * themselves to WantHelper::Go. While the window is open, a change of the role's capability
 * flushes it, so the grades follow the role's power.
 */
#include "features/guidance/want/want_view.h"

#include "base/text.h"
#include "features/guidance/want/want_helper.h"
#include "framework/constants/colors.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "player/role/role_data.h"
#include "player/unlock/fun_open.h"
#include "ui/controls/tabbar.h"
#include "ui/lists/list_view.h"
#include "ui/text/rich_text.h"

namespace corvanth {
namespace {

constexpr int kMostStars = 5;

// The tabs: pink words on the plain plate, white on the chosen one.
constexpr std::string_view kTabPicture = "toggle_100_normal";
constexpr std::string_view kChosenTabPicture = "toggle_100_select";
constexpr float kTabTitleSize = 26;

// An empty suffix gives an empty path, so a row without a picture id never asks for a picture
// named by the prefix alone.
std::string WantPicture(std::string_view prefix, const std::string& suffix) {
  return suffix.empty() ? "" : ResPath::GetWant(std::string(prefix) + suffix);
}

// The icon, and beside it the picture of its name.
void DrawEmblem(RenderNode& row, const std::string& prefix, const std::string& suffix) {
  row.Image("img_icon").SetPicture(WantPicture(prefix, suffix));
  // The name's picture puts one more "m_" before the prefix: a helper row "guaji" uses
  // "icon_guaji" and "m_icon_guaji", and a capability icon "5" uses "m_5" and "m_m_5".
  row.Image("img_label").SetPicture(WantPicture("m_" + prefix, suffix));
  row.Image("img_label").SetAnchor({0.0, 0.5});
}

void DrawCapability(RenderNode& row, const WantCapabilityItem& item) {
  DrawEmblem(row, "m_", item.icon_id);
  row.Text("text_recommand_cap").Set(Format("%d", item.suggest_cap));
  row.Text("text_recommand_curcap").Set(Format("%d", item.current));
  const std::optional<int> grade = item.Grade();
  // A level outside the bands has no grade, and the empty path then replaces whatever picture the
  // row was given before.
  row.Image("img_cap_lv").SetPicture(grade ? WantPicture("level_", Format("%d", *grade)) : "");
  row.OnClick("btn_upgrade",
              [route = item.open_param] { FunOpen::Instance().OpenViewNameByCfg(route); });
}

// The colour of the words that no tag colours.
void SetRichColor(RichText& rich, Color color) {
  // Changes a copy of the present style, so that size and the other settings survive the new
  // colour.
  TextStyle style = rich.Style();
  style.color = color;
  rich.SetStyle(style);
}

std::string ConditionLine(const WantHelperItem& item) {
  // Only an absent count leaves the line out; a count of 0 is still written.
  if (!item.count) return "";
  // The count goes in as text that carries its own colour tag: 3 becomes "{wordcolor;00ba4a;3}",
  // so the place in condiction has to accept a string, not a number.
  return Format(item.condiction, Format("{wordcolor;00ba4a;%d}", *item.count));
}

void DrawHelper(RenderNode& row, const WantHelperItem& item) {
  DrawEmblem(row, "icon_", item.row.module);
  for (int i = 1; i <= kMostStars; ++i) row.Show(Format("img_star_%d", i), i <= item.row.star);
  // The line's brown is a colour of paper: it stands on a pale plate, shown only with a line.
  const std::string condition = ConditionLine(item);
  SetRichColor(row.Rich("rich_condiction"), COLOR3B::DARK_BROWN);
  row.Rich("rich_condiction").Set(condition);
  row.Show("img_condiction_plate", !condition.empty());
  SetRichColor(row.Rich("rich_activity_desc"), COLOR3B::LIGHT_BROWN);
  // The table holds a line break as the two characters backslash and n, which are turned into a
  // real one here.
  row.Rich("rich_activity_desc").Set(ReplaceAll(item.row.desc, "\\n", "\n"));
  row.Show("img_finish", item.is_finished);
  row.Show("btn_goto", !item.is_finished);
  row.Button("btn_goto").SetCaption(item.row.btn_name);
  // The closure keeps its own copy of the row, because item is only a reference and the tap comes
  // after this call has returned.
  row.OnClick("btn_goto", [way = item.row] { WantHelper::Instance().Go(way); });
}

// A tab is one list, which starts from its top each time that it is chosen.
template <typename Item>
class WantPage : public TabPage {
 public:
  using Draw = void (*)(RenderNode&, const Item&);
  using Items = std::function<std::vector<Item>()>;

  WantPage(Draw draw, Items items) : draw_(draw), items_(std::move(items)) {}

 private:
  void LoadCallBack() override { list_ = Place<ListView<Item>>("ph_option_list", draw_); }
  void ShowIndexCallBack() override { list_->JumpToIndex(1); }
  void OnFlush(const FlushRequests&) override { list_->SetDataList(items_()); }

  Draw draw_;
  Items items_;
  // Set by LoadCallBack. The other two callbacks use it without a test, so the page must be loaded
  // before it is shown or flushed.
  Handle<ListView<Item>> list_;
};

// Captures data by reference, as HelperTab does, so the WantData has to outlive the window.
TabSpec CapabilityTab(const WantData& data) {
  return {.index = static_cast<int>(WantTab::kCapability),
          .label = Lang("Guide", "CapCalcul"),
          .page = PageOf<WantPage<WantCapabilityItem>>(&DrawCapability,
                                                       [&data] { return data.CapabilityItems(); }),
          .config_tab = {{"want_ui_cfg", "layout_capability"}}};
}

// Serves four tabs, which differ only in index, label and the list they ask for. The index is the
// enum's value, from 2 for levels to 5 for power.
TabSpec HelperTab(const WantData& data, WantTab tab, std::string_view label_key) {
  return {.index = static_cast<int>(tab),
          .label = Lang("Guide", label_key),
          .page = PageOf<WantPage<WantHelperItem>>(&DrawHelper,
                                                   [&data, tab] { return data.HelperItems(tab); }),
          .config_tab = {{"want_ui_cfg", "layout_want"}}};
}

}  // namespace

WantView::WantView(const WantData& data)
    : TabbedView({.view_name = std::string(GuideModuleName::Want),
                  .title = Lang("Guide", "WantTitle"),
                  .texture_path_list = {"res/xui/want.png", "res/xui/vip.png"}},
                 {CapabilityTab(data), HelperTab(data, WantTab::kLevel, "WantLevel"),
                  HelperTab(data, WantTab::kMoney, "WantMoney"),
                  HelperTab(data, WantTab::kEquip, "WantEquip"),
                  HelperTab(data, WantTab::kPower, "WantPower")}) {}

void WantView::LoadCallBack(int, int loaded_times) {
  // The title and the tab bar belong to the whole window, so they are set up on the first load and
  // left alone on later ones.
  if (loaded_times > 1) return;
  CreateTopTitle(ResPath::GetWant("t_want"));
  Tabbar* tabbar = GetTabbar();
  if (!tabbar) return;
  tabbar->SetToggleImage(ResPath::GetCommon(kTabPicture), ResPath::GetCommon(kChosenTabPicture));
  tabbar->SetTitleSize(kTabTitleSize);
  tabbar->SetTitleColors(COLOR3B::SKIN_PINK, COLOR3B::WHITE);
}

void WantView::OpenCallBack() {
  // Held by UntilClose and not by the window's lifetime, hence the new subscription at each
  // opening.
  UntilClose() += RoleData::Instance().NotifyAttrChange(&RoleVo::capability, [this] { Flush(); });
}

}  // namespace corvanth
