/*
 * Builds two pages of the events hall from one layout table and fills them from the activity data.
 * Each constructor generates its nodes first and stops early when the event has no client row, so
 * a refresh must cope with handles that were never filled. The rebate page writes its title and
 * description once, but its time line and figures at each refresh. The double-reward page only
 * hands its list the row numbers, from which each item derives both its pictures and its
 * destination.
 */
#include "features/events/server_activity/hall/act_notice_views.h"

#include <vector>

#include "base/format.h"
#include "base/text.h"
#include "base/xml_util.h"
#include "features/events/server_activity/server_activity_data.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/tab_index.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "player/unlock/fun_open.h"
#include "ui/controls/label_atlas_image.h"

namespace corvanth {
namespace {

constexpr std::string_view kSubviewTable = "act_subview_ui_cfg";
constexpr int kPageOrder = 999;
constexpr int kFieldOrder = 200;
constexpr std::string_view kDigits = "res/xui/common/green_num_";
constexpr std::string_view kPercent = "percent";  // The digit set's percent glyph.

// Where each row's button leads: the dungeons that pay double.
struct DoubleWay {
  std::string_view module;
  std::optional<std::string_view> tab_name;
  std::optional<int> tab;
};
// Indexed by the item's number less one, so the order must match the numbered pictures that
// OnFlush loads. A way gives its tab either by name, looked up at the click, or directly as a
// number.
constexpr DoubleWay kWays[ActDoubleAward::kRows] = {
    {GuideModuleName::FuBenPanel, "fubenpanel_material", std::nullopt},
    {GuideModuleName::Marry, "marry_fb", std::nullopt},
    {GuideModuleName::TeamFb, std::nullopt, 1},
};

}  // namespace

ActConsumeView::ActConsumeView(const OperatorPageArgs& args) : ActBaseView(args) {
  Node& root = Generate(FindLayout(kSubviewTable, kLayout));
  // Replaces the order of act_id + 100 that Generate has just set.
  root.SetZOrder(kPageOrder);
  root.SetTag(kPageOrder);
  const ClientActivityRow* row = data_.GetClientActCfg(act_id_);
  if (!row) return;
  AddPainting(ActBaseDescView::kPainting);
  // The layout's placeholders count from 1 and fields_ from 0, so fields_[0] sits on
  // ph_consume_expense1.
  for (int k = 0; k < kFields; ++k) {
    NumberBar& field =
        CommonDataManager::CreateLabelAtlasImage(GetNode(Format("ph_consume_expense%d", k + 1)));
    field.SetName("consume_field");
    field.SetZOrder(kFieldOrder);
    fields_[k] = field;
  }
  Text("layout_little_title/label_title_name").Set(row->act_name);
  // A text of "a@b" puts a in the first description and b in the second; without an "@" the second
  // is emptied.
  const std::vector<std::string> parts = Split(row->top_desc, "@");
  if (!parts.empty()) {
    Rich("rich_text_one").Set(parts[0]);
    Rich("rich_xiaofei_desc").Set(parts.size() > 1 ? parts[1] : std::string());
  }
}

void ActConsumeView::RefreshView(std::string_view) {
  const ClientActivityRow* row = data_.GetClientActCfg(act_id_);
  if (!row) return;
  // Asked by the activity type alone.
  const std::string left =
      ServerActivityData::LeftTimeText(ServerActivityData::GetActivityLeftTime(row->open_type));
  Rich("rich_text_two")
      .Set(left.empty() ? std::string()
                        : XmlUtil::RelaceTagContent(row->top_time, "time_left", left));
  const SCRAConsumeGoldFanliInfo* figures = data_.hall.GetRAConsumeGoldFanliData();
  // Until figures exist the number fields stay as they are; the time line above is already
  // refreshed.
  if (!figures) return;
  const int64_t values[kFields] = {figures->consume_gold, figures->consume_percent,
                                   figures->consume_fanli};
  for (int k = 0; k < kFields; ++k) {
    NumberBar* field = fields_[k].Get();
    if (!field) continue;
    // Of the three values, only the rate in the middle carries a unit.
    if (k == 1) field->SetNumUnit(kPercent);
    CommonDataManager::SetUiLabelAtlasImage(values[k], *field, kDigits);
  }
}

void DouBleItemRender::CreateChild() {
  OnClick("btn_double_departure", [this] { OnClickQianWanHandler(); });
}

void DouBleItemRender::OnFlush() {
  if (!HasData()) return;
  const int n = GetData();
  Image("img_db_t1").SetPicture(ResPath::GetOpenServerActivity(Format("doubleaward_txt%d", n)));
  Image("img_db_t2").SetPicture(ResPath::GetOpenServerActivity(Format("doubleaward_tt%d", n)));
}

void DouBleItemRender::OnClickQianWanHandler() const {
  // Keeps the table index in range: item 3 reads kWays[2], and has no tab name, so it passes tab 1
  // as it stands.
  if (!HasData() || GetData() < 1 || GetData() > ActDoubleAward::kRows) return;
  const DoubleWay& way = kWays[GetData() - 1];
  const std::optional<int> tab = way.tab_name ? TabIndex::ByName(*way.tab_name) : way.tab;
  FunOpen::Instance().OpenViewByName(way.module, tab);
}

ActDoubleAward::ActDoubleAward(const OperatorPageArgs& args) : ActBaseView(args) {
  Node& root = Generate(FindLayout(kSubviewTable, kLayout));
  root.SetZOrder(kPageOrder);
  root.SetTag(kPageOrder);
  if (!data_.GetClientActCfg(act_id_)) return;
  AddPainting(ActBaseDescView::kPainting);
  auto& list = Place<ListView<DouBleItemRender>>("ph_list_view");
  list_ = list;
}

void ActDoubleAward::RefreshView(std::string_view) {
  if (ListView<DouBleItemRender>* list = list_.Get()) list->SetDataList(std::vector<int>{1, 2, 3});
}

}  // namespace corvanth
