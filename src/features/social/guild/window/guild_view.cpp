#include "features/social/guild/window/guild_view.h"

#include <algorithm>

#include "base/format.h"
#include "base/text.h"
#include "features/events/icon_hall/act_hall_ctrl.h"
#include "features/guidance/guide/function_guide.h"
#include "features/social/guild/activity/guild_activities.h"
#include "features/social/guild/guild_api.h"
#include "features/social/guild/guild_ctrl.h"
#include "features/social/guild/model/guild_data.h"
#include "features/social/guild/model/guild_data_const.h"
#include "features/social/guild/window/guild_history_page.h"
#include "features/social/guild/window/guild_info_page.h"
#include "features/social/guild/window/guild_list_page.h"
#include "features/social/guild/window/guild_manage_menu.h"
#include "features/social/guild/window/guild_member_page.h"
#include "framework/audio/audio_manager.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/guide_ui_name.h"
#include "framework/constants/tab_index.h"
#include "framework/global_config.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/util/step_pool.h"
#include "player/items/item_catalogue.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/role/role_data.h"
#include "player/society/lookup_seams.h"
#include "ui/controls/alert.h"

namespace corvanth {
namespace {

constexpr std::string_view kModule = "Guild";
// The guild ranking by level, whose place the information tab shows.
constexpr int kLevelRanking = 0;
// Tab numbers are group * 10 + place.
constexpr int kTabsPerGroup = 10;

const std::vector<std::string> kAtlases = {"res/xui/guild.png", "res/xui/society.png",
                                           "res/xui/liekun.png"};

std::string GuildGroupLabel(int index) { return LangAt(kModule, "TabGrop", index / kTabsPerGroup); }

std::string GuildTabLabel(int index) {
  return LangAt(kModule, Format("TabSub%d", index / kTabsPerGroup), index);
}

}  // namespace

TabSpec GuildView::Tab(int index, PageFactory page, std::vector<LayoutEntry> layout,
                       std::string_view remind_id) {
  return {.index = index,
          .label = GuildTabLabel(index),
          .group = GuildGroupLabel(index),
          .page = std::move(page),
          .config_tab = std::move(layout),
          .remind_id = std::string(remind_id),
          .in_bar = std::ranges::find(GuildViewIndex::kOffTheBar, index) ==
                    GuildViewIndex::kOffTheBar.end()};
}

GuildView::GuildView(GuildData& data)
    : TabbedView({.view_name = std::string(GuideModuleName::Guild),
                  .title = Lang(kModule, "Title"),
                  .texture_path_list = kAtlases,
                  .def_index = GuildViewIndex::XX,
                  .is_modal = true},
                 {Tab(GuildViewIndex::XX, PageOf<GuildInfoPage>(std::ref(*this), std::ref(data)),
                      {{"guild_ui_cfg", "layout_guild_info"}}, RemindId::guild_fuli),
                  Tab(GuildViewIndex::DY, PageOf<GuildMemberPage>(std::ref(*this), std::ref(data)),
                      {{"guild_ui_cfg", "layout_menber_list"}}),
                  Tab(GuildViewIndex::LS, PageOf<GuildHistoryPage>(std::ref(data)),
                      {{"guild_ui_cfg", "layout_lishijilu"}}),
                  Tab(GuildViewIndex::XM, PageOf<GuildListPage>(std::ref(data)),
                      {{"guild_ui_cfg", "layout_guildlist"}})}),
      data_(data),
      manage_menu_(std::make_unique<GuildManageMenu>(*this, data)) {
  SetTabVisible();
  // The unlock rules show the tabs they open as the window is built; membership has the last word.
  on_built_ = TabRegistry::Instance().on_built.Connect([this](TabbedView* view) {
    if (view == this) SetTabVisible();
  });
}

GuildView::~GuildView() = default;

void GuildView::Open(std::optional<int> index) {
  SetTabVisible();
  TabbedView::Open(index);
}

// The window keeps the tabs' visibility whether or not it is built, so it holds from the first
// opening on. The building tab never shows; the guild list always does.
void GuildView::SetTabVisible() {
  const bool in_guild = RoleData::Vo().guild_id > 0;
  const bool packets_allowed = !IS_AUDIT_VERSION() && !IS_FREE_VERSION();
  for (const int tab : GuildViewIndex::kAll) {
    if (tab == GuildViewIndex::XM) continue;
    SetToggleVisible(tab, tab == GuildViewIndex::HB ? in_guild && packets_allowed : in_guild);
  }
  SetToggleVisible(GuildViewIndex::JS, false);
  for (const int tab : GuildViewIndex::kHidden) SetToggleVisible(tab, in_guild);
}

void GuildView::OnTabChangeHandler(int index) {
  if (!IsOpen()) return;
  if (index == GuildViewIndex::LK) {
    data_.SetLieKunRemind(0);
    Remind::Instance().DoRemind(RemindId::guild_liekun);
  }
  ChangeToIndex(index);
}

void GuildView::OnClosePanelAndHall() {
  Close();
  if (ActHallCtrl* hall = ActHallCtrl::TryInstance()) hall->Close();
}

void GuildView::Confirm(std::string text, std::function<void()> on_ok) {
  if (!pop_alert_) pop_alert_ = std::make_unique<Alert>();
  pop_alert_->SetLableString(std::move(text));
  pop_alert_->SetOkFunc(std::move(on_ok));
  pop_alert_->Open();
}

void GuildView::OnConfirmTanHeMengZhuHandler() { manage_menu_->OnConfirmTanHeMengZhuHandler(); }

void GuildView::OnFlushMember() { Flush(GuildViewIndex::DY); }

// Only the log: a full redraw of the warehouse asks for the event list again.
void GuildView::FlushCangKuList() { Flush(GuildViewIndex::CK, "cangku_list"); }

// ---- Callbacks ----

void GuildView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  CreateTopTitle(ResPath::GetGuild("t_guild"));
  if (!pop_alert_) pop_alert_ = std::make_unique<Alert>();
  UntilRelease() += GuideTargets::RegisteGetGuideUi(
      GuideModuleName::Guild, std::bind_front(&GuildView::GetGuideUiCallBack, this));
  UntilRelease() += RoleData::Instance().NotifyAttrChange(&RoleVo::longhun, [this] {
    GuildCtrl::Instance().UpdataRemindNum();
    Flush(GuildViewIndex::LH);
  });
}

void GuildView::OpenCallBack() {
  AudioManager::Instance().PlayOpenCloseUiEffect();
  GuildCtrl::Instance().GetAllGuildData();
  GuildActivities::SendCrossLieKunFBReq(CROSS_LIEKUNFB_REQ_TYPE::LIEKUNFB_TYPE_GET_PLAYER_INFO, 0,
                                        RoleData::Vo().guild_id);
  ListenToTheBag();
}

// The warehouse and the donations follow the bag while the window is open.
void GuildView::ListenToTheBag() {
  ItemData& items = ItemData::Instance();
  UntilClose() += items.NotifyDataChangeCallBack([this](const ItemChange& change) {
    Flush({GuildViewIndex::CK, GuildViewIndex::JX}, GuildViewFlush::kItemDataChange,
          std::map<int, ItemChange>{{change.index, change}});
  });
  UntilClose() += items.NotifyDataListChangeCallBack(
      [this] { Flush(GuildViewIndex::CK, GuildViewFlush::kItemDataListChange); });
  UntilClose() += items.NotifyColddownChangeCallBack([this](int colddown_id) {
    const std::map<int, GuildItemCd> cooling = CoolingItems(colddown_id);
    if (!cooling.empty()) Flush(GuildViewIndex::CK, GuildViewFlush::kItemCdChange, cooling);
  });
}

// The bag's items of that cooldown; of every cooldown for 0.
std::map<int, GuildItemCd> GuildView::CoolingItems(int colddown_id) {
  std::map<int, GuildItemCd> cooling;
  const ItemData& items = ItemData::Instance();
  for (const auto& [index, item] : items.GetBagItemDataList()) {
    const ItemConfig* config = ItemCatalogue::GetExpenseItemConfig(item.item_id);
    if (config == nullptr || config->colddown_id <= 0) continue;
    if (colddown_id != 0 && config->colddown_id != colddown_id) continue;
    cooling[index] = {.item_id = item.item_id,
                      .index = index,
                      .cd_end_time = items.GetColddownEndTime(config->colddown_id),
                      .client_colddown = config->client_colddown};
  }
  return cooling;
}

void GuildView::ShowIndexCallBack(int index) {
  const int guild_id = RoleData::Vo().guild_id;
  if (index == GuildViewIndex::LS) {
    guild::SendGetGuildInfoReq(GuildDataConst::GUILD_INFO_TYPE::GUILD_EVENT_LIST, guild_id);
  } else if (index == GuildViewIndex::XX) {
    LookupSeams::Instance().send_guild_rank_list_req(kLevelRanking);
  } else if (index == GuildViewIndex::MJ) {
    Remind::Instance().DoRemind(RemindId::guild_open_act);
  } else if (index == GuildViewIndex::CK) {
    // The warehouse's work, filed under its whole tab number, goes ahead of other spread work.
    StepPool::SetFirstGroup(TabIndex::guild_cangku);
  }
  // The plain rule sets the tabs' visibility here only on the first show after a load, and
  // otherwise on a guild change. It is set on every show instead: it reads nothing but membership
  // and the build's flags, and the unlock rules only ever open tabs, so a repeat changes nothing
  // except where a membership change was missed while the bar was being rebuilt.
  SetTabVisible();
}

// Closing every window at once leaves a running guild tutorial alone.
void GuildView::CloseCallBack(CloseReason reason) {
  if (reason == CloseReason::kSystem) return;
  if (FunctionGuide* guide = FunctionGuide::TryInstance()) {
    guide->StopGuideByModuleName(GuideModuleName::Guild);
  }
}

void GuildView::ReleaseCallBack() { pop_alert_.reset(); }

std::optional<GuideTarget> GuildView::GetGuideUiCallBack(std::string_view ui_name,
                                                         const GuideTargets::Params& params) {
  if (ui_name == GuideUIName::CloseBtn) {
    Node* close = FindNode(kCloseButtonName);
    if (close == nullptr) return std::nullopt;
    return GuideTarget{.node = close, .action = [this] { OnClosePanelAndHall(); }};
  }
  GuildListPage* list = FindPage<GuildListPage>(GuildViewIndex::XM);
  if (list == nullptr) return std::nullopt;
  if (ui_name == GuideUIName::GuildItem) {
    const int row = params.empty() ? 0 : ParseInt(params.front()).value_or(0);
    Node* item = list->GetGuildItemByGuide(row);
    if (item == nullptr) return std::nullopt;
    return GuideTarget{.node = item, .action = [list, row] { list->ClickItemByGuide(row); }};
  }
  if (ui_name == GuideUIName::GuildOneKeyBtn) return list->GetOneKeyShenQing();
  return std::nullopt;
}

}  // namespace corvanth
