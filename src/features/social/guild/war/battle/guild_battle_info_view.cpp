/*
 * Builds a sliding HUD panel with two pages and fills it from battle data that it reads but never
 * changes. Init makes the panel, the expand button and their click handlers, then draws the first
 * figures; FlushGuildBattleInfoView redraws them later. Panel nodes are held through handles that
 * the click and refresh methods check first, so a refresh without a panel returns early.
 * DestroyTaskView drops the handles and resets the page, and a later Init can build again.
 */
#include "features/social/guild/war/battle/guild_battle_info_view.h"

#include "base/format.h"
#include "features/social/guild/war/battle/guild_battle_ctrl.h"
#include "features/social/guild/war/battle/guild_battle_data.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "framework/tables/scene_object_tables.h"
#include "player/role/role_data.h"
#include "ui/controls/alert.h"
#include "ui/text/markup.h"
#include "ui/text/rich_text.h"
#include "world/actors/boards/name_board.h"

namespace corvanth {
namespace {

constexpr std::string_view kLayouts = "guildbattle_ui_cfg";
constexpr float kFromTop = 225;
// The held areas read at the size of the names over the scene's figures.
constexpr int kAreaFontSize = static_cast<int>(NameBoard::FontSize);
constexpr int kFree = 0;
constexpr int kPaid = 1;

std::string GatherShowName(int gather_id) {
  const auto table = ConfigManager::GetAutoConfig<GatherTable>();
  const auto found = table->gather_list.find(gather_id);
  // An id without a row gives an empty name, so its area still takes a line in the list, only a
  // blank one.
  return found == table->gather_list.end() ? std::string() : found->second.show_name;
}

}  // namespace

// ---- A ranking row ------------------------------------------------------------------------------

void RankItemRender::OnFlush() {
  if (!HasData()) return;
  const XianMengZhanGuildRank& guild = GetData();
  Text("lbl_ranking").Set(std::to_string(GetIndex()));
  Label& name = Text("lbl_guild_name");
  name.Set(guild.guild_name);
  name.SetColor(CAMP_COLOR3B[guild.guild_camp]);
  Text("lbl_integral").Set(std::to_string(guild.guild_score));
  const std::optional<GuildWarHeldArea> area =
      GuildBattleCtrl::Instance().Data().GetAreaByGuildId(guild.guild_id);
  // The mark is set both ways, so a row whose guild has lost its area hides the old picture. An
  // area with gather_id 7 would use guildbattle_area_7.
  Show("img_guildbattle_area", area.has_value());
  if (area) {
    Image("img_guildbattle_area")
        .SetPicture(ResPath::GetCommon(Format("guildbattle_area_%d", area->gather_id)));
  }
}

// ---- The panel ----------------------------------------------------------------------------------

GuildBattleInfoView::GuildBattleInfoView(const GuildBattleData& data)
    : data_(data), slide_(Width, kSlideSeconds) {}

// Defined here, where alert.h is included: the header only declares Alert, and unique_ptr needs
// the complete type to delete it.
GuildBattleInfoView::~GuildBattleInfoView() { DestroyTaskView(); }

void GuildBattleInfoView::Init() {
  // A second call while the panel stands does nothing, so nodes and handlers are not made twice.
  if (IsBuilt()) return;
  // The bar's height comes on top of the content's: 297 + 47 gives a panel 247 wide and 344 high.
  const Size size{Width, Height + kBarHeight};
  MainuiMultiLayout* built = slide_.Build("GuildBattleInfoView", size, kFromTop);
  // With no panel, content_ and rank_list_ stay empty, and the refreshes below have nothing to
  // draw on.
  if (built == nullptr) return;
  MainuiMultiLayout& panel = *built;
  LayoutPanel& content = panel.TextureLayout().Add<LayoutPanel>(kLayouts, "layout_guildbattle");
  content.SetAnchor({0, 0});
  content.SetPosition({0, 0});
  content_ = content;
  content.OnClick("btn_tab_rank", [this] { OnClickTab(kRankPage); });
  content.OnClick("btn_tab_info", [this] { OnClickTab(kInfoPage); });
  content.OnClick("btn_task_left", [this] { OnClickCollapse(); });
  content.OnClick("btn_call_guildfriend", [this] { OnCallGuildFriend(); });
  rank_list_ = content.Place<ListView<RankItemRender>>("ph_rank_list");

  // The expand button stays on the HUD at the panel's top-left corner while the panel is away.
  Node& holder = *panel.Parent();
  LayoutPanel& expand = holder.Add<LayoutPanel>(kLayouts, "layout_guildbattle_expand");
  expand.SetAnchor({0, 1});
  expand.SetPosition(slide_.PanelCornerIn(holder));
  expand.SetVisible(false);
  expand.OnClick("btn_task_right", [this] { OnClickExpand(); });
  expand_ = expand;
  slide_.Attach(panel, expand);
  // Both calls work through content_, and the second also through rank_list_, so they must follow
  // the assignments above.
  OnClickTab(kRankPage);
  FlushGuildBattleInfoView();
}

// The destructor runs this too, so it can come on a view that was never built or is already torn
// down. page_ returns to the ranking, so ShownPage agrees with the page the next Init opens.
void GuildBattleInfoView::DestroyTaskView() {
  rank_list_ = {};
  alert_.reset();
  expand_ = {};
  content_ = {};
  slide_.Release();
  page_ = kRankPage;
}

void GuildBattleInfoView::FlushGuildBattleInfoView() {
  if (!IsBuilt()) return;
  FlushSelfInfo();
  FlushRankAndAreas();
}

void GuildBattleInfoView::SetVisible(bool visible) { slide_.SetVisible(visible); }

bool GuildBattleInfoView::GetVisible() const { return slide_.GetVisible(); }

void GuildBattleInfoView::OnClickTab(int page) {
  LayoutPanel* content = content_.Get();
  if (content == nullptr) return;
  // Any value but kInfoPage falls back to the ranking, so page_ holds one of the two pages.
  page_ = page == kInfoPage ? kInfoPage : kRankPage;
  const bool rank = page_ == kRankPage;
  Node& marker = content->GetNode("img_task_flag");
  // Only x moves, to 50 or 150; the layout's own y is kept.
  marker.SetPosition({rank ? kRankMarkX : kInfoMarkX, marker.Position().y});
  content->Show("layout_rank_page", rank);
  content->Show("layout_info_page", !rank);
  if (rank) {
    FlushSelfInfo();
  } else {
    FlushRankAndAreas();
  }
}

void GuildBattleInfoView::OnClickCollapse() { slide_.SlideOut(); }

void GuildBattleInfoView::OnClickExpand() { slide_.SlideIn(); }

void GuildBattleInfoView::OnCallGuildFriend() {
  const std::optional<SCXianMengZhanUserInfo>& role = data_.GetRoleInfo();
  const XianMengZhanOtherRow* other = data_.GetOtherCfg();
  // Without the role's call count or the configured limit, a free call can't be told from a paid
  // one, so the click sends nothing.
  if (!role || other == nullptr) return;
  // With a limit of 3, counts 0 to 2 send a free call at once, and a count of 3 asks about the
  // price first. The count is not raised here; it comes with the role info.
  if (role->call_count < other->guild_call_count_limit) {
    return GuildBattleCtrl::SendXianMengZhanGuildCall(kFree);
  }
  if (!alert_) {
    alert_ = std::make_unique<Alert>(
        AlertOptions{.on_ok = [] { GuildBattleCtrl::SendXianMengZhanGuildCall(kPaid); }});
  }
  // The dialog is kept between clicks but its text is set each time, so it shows the price in the
  // configuration just read.
  alert_->SetLableString(Lang("Guild", "UseGoldToCall", other->guild_call_gold_cost));
  alert_->Open();
}

void GuildBattleInfoView::FlushSelfInfo() {
  LayoutPanel* content = content_.Get();
  if (content == nullptr) return;
  const std::optional<SCXianMengZhanUserInfo>& role = data_.GetRoleInfo();
  // Figures that have not arrived yet show as 0. Role and guild info are separate, so one can be
  // filled while the other is still 0.
  content->Text("label_self_integral").Set(std::to_string(role ? role->score : 0));
  content->Text("label_self_kill").Set(std::to_string(role ? role->kill_count : 0));
  content->Text("label_self_assist").Set(std::to_string(role ? role->assist_count : 0));
  const std::optional<SCXianMengZhanGuildInfo>& guild = data_.GetGuildInfo();
  content->Text("label_guild_integral").Set(std::to_string(guild ? guild->score : 0));
}

void GuildBattleInfoView::FlushRankAndAreas() {
  LayoutPanel* content = content_.Get();
  if (content == nullptr) return;
  // Without a rank list the rows stay as they were, while the areas below are still redrawn.
  if (ListView<RankItemRender>* list = rank_list_.Get(); list != nullptr && data_.GetRankList()) {
    list->SetDataList(data_.GetSortRankList());
    list->JumpToIndex(0);  // New data starts at the top.
  }
  std::string areas;
  for (const int gather_id : data_.GetAllAreaByGuildId(RoleData::Vo().guild_id)) {
    areas +=
        HtmlTool::GetHtml(EscapeMarkup(GatherShowName(gather_id)), COLOR3B::YELLOW, kAreaFontSize) +
        "<br>";
  }
  if (areas.empty()) {
    areas = HtmlTool::GetHtml(Lang("Guild", "HasNoArea"), COLOR3B::YELLOW, kAreaFontSize);
  }
  content->Rich("rich_has_area").Set(areas);
}

}  // namespace corvanth
