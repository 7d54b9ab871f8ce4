/*
 * Builds and feeds the two-page panel at the side of the honour hall's HUD. Init has the slide
 * helper make the panel, hangs the title strip and both pages on it, fills them and picks the info
 * page; DestroyTaskView takes it all down again. Child nodes are reached through handles that are
 * tested before use, so a flush with no panel simply returns. The figures come from the data
 * object at the time of the flush, and the only display state kept here is the chosen tab.
 */
#include "features/arenas/kuafu_honorhalls/honorhalls_follow.h"

#include "engine/nodes/sprite.h"
#include "features/arenas/kuafu_honorhalls/kuafu_honorhall_data.h"
#include "features/common/items/cell_row.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "framework/util/common_data_manager.h"
#include "framework/util/time_util.h"
#include "player/role/role_data.h"
#include "ui/render_unit.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

constexpr std::string_view kLayouts = "kuafu_honorhalls_ui_cfg";
constexpr std::string_view kChosenTab = "title_bg_10";
constexpr std::string_view kOtherTab = "title_bg_11";
constexpr float kFromTop = 150;
constexpr Size kTabSize = {100, 40};
// The show button stands at the screen's edge, by the panel's title strip.
constexpr float kShowButtonBelowTop = 10;

std::string CommonPicture(std::string_view name) { return ResPath::GetCommon(name); }

}  // namespace

// ---- A rank row -------------------------------------------------------------------------------

void HonorhallRankItemRender::OnFlush() {
  // A row without data is blanked, so that it cannot go on showing the entry it held before.
  if (!HasData()) {
    for (const char* name : {"lbl_rank", "lbl_name", "lbl_time"}) Text(name).Set("");
    return;
  }
  const XiuluoTowerRankEntry& entry = GetData();
  Text("lbl_rank").Set(std::to_string(GetIndex()));
  Text("lbl_name").Set(RoleData::ParseCrossServerUserName(entry.user_name));
  // A positive finish time marks a completed climb and is shown as a time. Otherwise the layer
  // reached is shown, counted from zero in the entry, so max_layer 4 reads as 5. Widening to 64
  // bits before the addition keeps the largest int from overflowing.
  Text("lbl_time")
      .Set(entry.finish_time > 0 ? TimeUtil::FormatSecond2MS(entry.finish_time)
                                 : Lang("Honorhalls", "Layer", int64_t{entry.max_layer} + 1));
}

// ---- The panel --------------------------------------------------------------------------------

HonorhallsFollow::~HonorhallsFollow() { DestroyTaskView(); }

void HonorhallsFollow::Init() {
  if (IsBuilt()) return;
  MainuiMultiLayout* built = slide_.Build("HonorhallsFollow", {Width, Height}, kFromTop);
  // With no panel built there is nothing to hang the rest on, and the handles stay empty.
  if (built == nullptr) return;
  MainuiMultiLayout& panel = *built;
  // Heights count up from the bottom of the screen: on a view 768 high the button goes to 768 -
  // 150 - 10 = 608.
  slide_.AddShowButton({0, HandleRenderUnit().GetHeight() - kFromTop - kShowButtonBelowTop},
                       {.name = "btn_hh_show",
                        .picture = ResPath::GetMainui("kf_btn_right"),
                        .size = kFollowShowButtonSize});
  BuildStrip(panel);
  BuildPages(panel);
  FlushInfoList();
  // SelectTab below refreshes only the page it shows, so the hidden ranking gets its first fill
  // here.
  FlushRankList();
  SelectTab(Tab::kInfo);
}

void HonorhallsFollow::BuildStrip(MainuiMultiLayout& panel) {
  Node& strip = panel.TextureLayout().Add<Node>();
  strip.SetName("layout_hh_strip");
  strip.SetContentSize({Width, kStripHeight});
  // Anchored by its top left corner at the panel's full height, the strip covers the heights from
  // 253 to 297.
  strip.SetAnchor({0, 1});
  strip.SetPosition({0, Height});
  const auto tab = [&](const char* name, const char* word, float x, Tab which) -> PushButton& {
    PushButton& button = strip.Add<PushButton>();
    button.SetName(name);
    // Both tabs start with the unchosen picture; SelectTab at the end of Init marks the right one.
    button.SetPicture(CommonPicture(kOtherTab));
    button.SetContentSize(kTabSize);
    Sprite& caption = button.Add<Sprite>(ResPath::GetMainui(word));
    caption.SetPosition({kTabSize.width / 2, kTabSize.height / 2});
    button.SetAnchor({0, 0.5});
    button.SetPosition({x, kStripHeight / 2});
    // The handler runs long after this lambda has returned, so it takes its tab by value and the
    // panel object through this.
    button.SetOnClick([this, which] { SelectTab(which); });
    return button;
  };
  info_tab_ = tab("btn_hh_info", "word_info1", 0, Tab::kInfo);
  rank_tab_ = tab("btn_hh_rank", "word_rank1", kTabSize.width, Tab::kRank);
  PushButton& hide = strip.Add<PushButton>();
  hide.SetName("btn_hh_hide");
  hide.SetPicture(ResPath::GetMainui("kf_btn_left"));
  hide.SetContentSize(kFollowShowButtonSize);
  // Anchored by its right edge, the hide button ends flush with the panel's width whatever its own
  // size.
  hide.SetAnchor({1, 0.5});
  hide.SetPosition({Width, kStripHeight / 2});
  hide.SetOnClick([this] { OnClickHide(); });
}

void HonorhallsFollow::BuildPages(MainuiMultiLayout& panel) {
  LayoutPanel& info = panel.TextureLayout().Add<LayoutPanel>(kLayouts, "layout_role_info");
  info.SetAnchor({0, 0});
  info.SetPosition({0, 0});
  info_page_ = info;
  // Cells count from 0 and the layout's placeholders from 1, so cell 0 sits at ph_info_item_1.
  for (int k = 0; k < kCells; ++k) {
    BaseCell& cell = info.Place<BaseCell>("ph_info_item_" + std::to_string(k + 1));
    cell.SetName("cell_layer_" + std::to_string(k + 1));
    cell.SetScale(kCellScale);
    layer_cells_[static_cast<size_t>(k)] = cell;
  }
  // Hidden once at building; nothing in this class turns the picture on again.
  info.Show("img_yilingqu", false);

  LayoutPanel& rank = panel.TextureLayout().Add<LayoutPanel>(kLayouts, "layout_hh_new");
  rank.SetAnchor({0, 0});
  rank.SetPosition({0, 0});
  rank.SetVisible(false);
  rank_page_ = rank;
  rank_list_ = rank.Place<ListView<HonorhallRankItemRender>>("ph_list");
  for (int k = 0; k < kCells; ++k) {
    BaseCell& cell = rank.Place<BaseCell>("ph_rank_item_" + std::to_string(k + 1));
    cell.SetName("cell_rank_" + std::to_string(k + 1));
    cell.SetScale(kCellScale);
    rank_cells_[static_cast<size_t>(k)] = cell;
  }
}

// Lets go of each child handle and then has the slide helper release the panel. The destructor
// calls it as well, so it has to work with nothing built. Resetting the tab makes ShownTab report
// the info page until the next Init.
void HonorhallsFollow::DestroyTaskView() {
  rank_list_ = {};
  info_page_ = {};
  rank_page_ = {};
  info_tab_ = {};
  rank_tab_ = {};
  layer_cells_ = {};
  rank_cells_ = {};
  slide_.Release();
  tab_ = Tab::kInfo;
}

void HonorhallsFollow::SelectTab(Tab tab) {
  // Without a panel the chosen tab is left as it is, so tab_ cannot name a page that was never
  // shown.
  if (!IsBuilt()) return;
  tab_ = tab;
  const bool info = tab == Tab::kInfo;
  if (PushButton* button = info_tab_.Get())
    button->SetPicture(CommonPicture(info ? kChosenTab : kOtherTab));
  if (PushButton* button = rank_tab_.Get())
    button->SetPicture(CommonPicture(info ? kOtherTab : kChosenTab));
  if (LayoutPanel* page = info_page_.Get()) page->SetVisible(info);
  if (LayoutPanel* page = rank_page_.Get()) page->SetVisible(!info);
  // The page coming into view is redrawn, whatever was last drawn on it.
  if (info) {
    FlushInfoList();
  } else {
    FlushRankList();
  }
}

void HonorhallsFollow::OnClickHide() { slide_.SlideOut(); }

void HonorhallsFollow::OnClickShow() { slide_.SlideIn(); }

void HonorhallsFollow::SetVisible(bool visible) { slide_.SetVisible(visible); }

bool HonorhallsFollow::GetVisible() const { return slide_.GetVisible(); }

void HonorhallsFollow::FlushInfoList() {
  LayoutPanel* page = info_page_.Get();
  if (page == nullptr) return;
  const HonorhallRoleInfo& info = data_.GetRoleInfo();
  // The server counts layers from 0, the table from 1: cur_layer 0 is looked up and shown as layer
  // 1.
  const int64_t layer = int64_t{info.cur_layer} + 1;
  page->Text("label_cur_layer").Set(std::to_string(layer));
  // Above the top layer the cells keep what they show.
  if (layer <= data_.GetMaxLayer()) {
    const std::vector<ItemDataWrapper>* reward = data_.GetRewardItem(layer);
    // A layer with no row in the table is passed on as an empty list of items.
    FillItemCells(layer_cells_, reward != nullptr ? *reward : std::vector<ItemDataWrapper>{});
  }
  // SetRankNum only looks up the player's place. If no reward row covers that place, the rank
  // cells keep their items.
  if (const std::vector<ItemDataWrapper>* reward = data_.GetRankRewardAuto(data_.SetRankNum())) {
    FillItemCells(rank_cells_, *reward);
  }
  const int need = data_.GetUpLayerKills(layer);
  Label& kills = page->Text("label_curlayer_kill");
  kills.Set(std::to_string(info.cur_layer_kill_count) + " / " + std::to_string(need));
  // The count turns from red to yellow on reaching the goal: 4 / 5 is red, 5 / 5 yellow. A layer
  // without a row needs 0 kills, so it shows as met.
  kills.SetColor(info.cur_layer_kill_count >= need ? COLOR3B::DARK_YELLOW : COLOR3B::RED);
  // Dashes stand in while exp holds no value, which keeps an unknown amount apart from a real
  // zero.
  page->Text("label_exp").Set(info.exp ? CommonDataManager::ConverExp(*info.exp) : "--");
}

void HonorhallsFollow::FlushRankList() {
  if (ListView<HonorhallRankItemRender>* list = rank_list_.Get()) {
    list->SetDataList(data_.GetRankInfo());
  }
}

}  // namespace corvanth
