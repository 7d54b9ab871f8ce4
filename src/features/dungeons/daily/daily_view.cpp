/*
 * Runs the daily dungeon window: it builds the welfare tab, lets other pages plug in at their
 * indexes, and answers the tutorials that point at its tabs and buttons. Opening goes through
 * Open, which picks the tab after a release; loading then sets up the title, guide lookup, count
 * and close button, and each opening starts a reminder listener that closing drops. The close
 * button goes through the guards before the window closes. Callbacks registered in a scope hold
 * the window itself, so those scopes must end before it does.
 */
#include "features/dungeons/daily/daily_view.h"

#include "base/format.h"
#include "base/maths.h"
#include "base/text.h"
#include "features/dungeons/daily/chapters/daily_equip_fb_page.h"
#include "features/dungeons/daily/daily_ctrl.h"
#include "features/dungeons/daily/daily_data.h"
#include "features/dungeons/daily/daily_welfare_page.h"
#include "features/guidance/guide/function_guide.h"
#include "framework/audio/audio_manager.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/guide_ui_name.h"
#include "framework/constants/tab_index.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "player/guide/guide_targets.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/shop/operate_results.h"
#include "player/unlock/fun_open.h"
#include "ui/windows/tour.h"

namespace corvanth {
namespace {

using namespace DailyViewIndex;

// FindGuideTarget turns a TabIndex value into a tab with TabOf and passes it straight to the tab
// bar and ChangeToIndex, while pages plug in under the DailyViewIndex numbers. Should the two
// lists part, a tutorial would point at another tab, so the build stops instead.
static_assert(RiChang == TabIndex::TabOf(TabIndex::daily_richang));
static_assert(PaTaFb == TabIndex::TabOf(TabIndex::daily_pata_fb));
static_assert(WuShuang == TabIndex::TabOf(TabIndex::daily_wushuang));
static_assert(TeamFb == TabIndex::TabOf(TabIndex::daily_team_fb));
static_assert(Equip == TabIndex::TabOf(TabIndex::daily_equip_fb));
static_assert(HighFb == TabIndex::TabOf(TabIndex::daily_high_fb));
static_assert(WaBao == TabIndex::TabOf(TabIndex::daily_wabao));
static_assert(CatchGhost == TabIndex::TabOf(TabIndex::daily_catch_ghost));
static_assert(PetQuality == TabIndex::TabOf(TabIndex::daily_pet_quality));
static_assert(Huan == TabIndex::TabOf(TabIndex::daily_huan));
static_assert(Tumo == TabIndex::TabOf(TabIndex::daily_tumo));
static_assert(PetEquip == TabIndex::TabOf(TabIndex::daily_pet_equip));
static_assert(JuQing == TabIndex::TabOf(TabIndex::daily_juqing));

// The router sends the module's own name to the daily work, so the window has a route of its own.
constexpr std::string_view kRoute = "daily_dungeons";
constexpr std::string_view kLayouts = "daily_ui_cfg";
constexpr Size kContentSize{960, 580};
// The window stands at the right edge of the screen.
constexpr Vec2 kAlignRight{1, 0.5};

// The kinds of redraw the controller asks for that reach a tab of their own.
std::optional<int> IndexOfTab(DailyTab tab) {
  switch (tab) {
    case DailyTab::kRiChang:
      return RiChang;
    case DailyTab::kTeam:
      return TeamFb;
    case DailyTab::kEquip:
      return Equip;
    case DailyTab::kHigh:
      return HighFb;
    case DailyTab::kChallenge:
      return PetQuality;
    case DailyTab::kWeapon:
      return PetEquip;
    case DailyTab::kWushuang:
      return WuShuang;
    case DailyTab::kHuan:
      return Huan;
    case DailyTab::kTumo:
      return Tumo;
    // These two have no single tab to redraw, so FlushTab does nothing for them.
    case DailyTab::kAll:
    case DailyTab::kSky:
      return std::nullopt;
  }
  return std::nullopt;
}

// The tutorials point at a tab of the bar, or at the close button.
std::optional<GuideTarget> FindGuideTarget(DailyView& view, std::string_view ui_name,
                                           const GuideTargets::Params& params) {
  if (ui_name == GuideUIName::Tab) {
    const std::optional<int> value =
        params.empty() ? std::nullopt : TabIndex::ByName(params.front());
    if (!value) return std::nullopt;
    const int tab = TabIndex::TabOf(*value);
    // A sub-page counts as its tab: with index 902 showing, TabOfPage gives 902 / 100 = 9, so a
    // tutorial pointing at tab 9 has nothing left to tap and is told to go on to its next step.
    if (tab == TabOfPage(view.GetShowIndex())) {
      return GuideTarget{.kind = GuideTarget::Kind::NextGuideStepFlag};
    }
    Tabbar* tabbar = view.GetTabbar();
    Node* toggle = tabbar ? tabbar->GetToggleByIndex(tab) : nullptr;
    if (!toggle) return std::nullopt;
    return GuideTarget{.node = toggle, .action = [&view, tab] { view.ChangeToIndex(tab); }};
  }
  if (ui_name == GuideUIName::EquipFbEnterBtn) {
    // The page's nodes are its own; the window finds them under its root.
    Node* root = view.FindPage<DailyEquipFbPage>(Equip) ? view.GetRealRootNode() : nullptr;
    Node* enter = root ? root->FindByName("btn_equip_enter") : nullptr;
    if (!enter) return std::nullopt;
    // The page is looked up again when the action runs, because it may have gone since the target
    // was handed out.
    return GuideTarget{.node = enter, .action = [&view] {
                         if (auto* page = view.FindPage<DailyEquipFbPage>(Equip)) {
                           page->EnterEqFbHandler(DailyEquipFbPage::kEnter);
                         }
                       }};
  }
  if (ui_name == GuideUIName::CloseBtn) {
    Node* close = view.FindNode(kCloseButtonName);
    if (!close) return std::nullopt;
    return GuideTarget{.node = close, .action = [&view] { view.Close(); }};
  }
  return std::nullopt;
}

}  // namespace

std::string DailyView::TabLabel(int index) {
  const std::vector<std::string> names = LangList("Daily", "ToggleNameList");
  // Tabs count from 1 and the list from 0, so tab 5 reads element 4. The subtraction is done in 64
  // bits so that even the lowest int cannot overflow, and an index without a word gives an empty
  // label.
  const std::string* name = At(names, int64_t{index} - 1);
  return name ? *name : std::string();
}

// TabLabel can be called while the base is being built because it is static. The page factory gets
// `this` before data_ is bound, and the page's constructor reads Data(), so the page must not be
// built until this constructor has finished.
DailyView::DailyView(DailyData& data)
    : TabbedView({.view_name = std::string(GuideModuleName::Daily),
                  .title = Lang("Daily", "Title"),
                  .size = kContentSize,
                  .texture_path_list = {"res/xui/guild.png", "res/xui/equipment.png"},
                  .def_index = RiChang,
                  .is_modal = true,
                  .align = kAlignRight},
                 {{.index = RiChang,
                   .label = TabLabel(RiChang),
                   .page = PageOf<DailyWelfarePage>(this),
                   .config_tab = {{std::string(kLayouts), "layout_panel_richang"}}}}),
      data_(data) {}

void DailyView::AddRouteAndTour(
    Scope& scope, std::function<void(std::optional<int>, const RouteParams&)> on_route) {
  scope += FunOpen::Instance().RegisterRoute(
      kRoute,
      [this, on_route = std::move(on_route)](std::optional<int> tab, const RouteParams& params) {
        // The window opens first, so on_route can work on a window that is already on its tab.
        Open(tab);
        on_route(tab, params);
      });
  scope += Tour::Add(*this);
}

void DailyView::AddPage(Scope& scope, PagePlug plug) {
  scope += TabRegistry::AddPage(std::string(GuideModuleName::Daily),
                                {.index = plug.index,
                                 .label = TabLabel(plug.index),
                                 .page = std::move(plug.page),
                                 .config_tab = {std::move(plug.layout)}});
  // The index and the prepare function go into the callback by value, since `plug` is gone by the
  // time the tour runs. A plug may leave `prepare` out, and calling an empty std::function throws,
  // hence the test.
  scope += Tour::Add(
      std::move(plug.tour_stop),
      [this, index = plug.index, prepare = std::move(plug.prepare)] {
        Open(index);
        if (prepare) prepare();
      },
      plug.entrance_seconds, [this] { Close(); });
}

void DailyView::AddPageTour(Scope& scope, int index) {
  scope += Tour::Add(
      Format("DailyView.page_%d", index), [this, index] { Open(index); }, 0, [this] { Close(); });
}

void DailyView::Open(std::optional<int> index) {
  // ReleaseCallBack sets the flag and the next opening uses it up. After a release, Open()
  // therefore goes to tab 1, while a further Open() passes the empty index on to the base. An
  // index given by the caller is kept in both cases.
  if (released_ && !index) index = RiChang;
  released_ = false;
  TabbedView::Open(index);
}

Token DailyView::GuardClose(std::function<bool()> keeps_open, Origin origin) {
  return close_guards_.Add(std::move(keeps_open), origin);
}

void DailyView::FlushTab(DailyTab tab) {
  if (const std::optional<int> index = IndexOfTab(tab)) Flush({*index});
}

void DailyView::OpenSelectDailyRichang(int position) {
  // Position 0 is the first cell, so only negative values are refused.
  if (position < 0) return;
  // A page that has not drawn its grid yet chooses the cell as it draws.
  cur_fl_index = position;
  if (DailyWelfarePage* page = FindPage<DailyWelfarePage>(RiChang))
    page->SelectByPosition(position);
}

// ---- Callbacks ----

void DailyView::LoadCallBack(int, int loaded_times) {
  // The setup below belongs to the whole window, not to one tab, so later loads skip it.
  if (loaded_times > 1) return;
  CreateTopTitle(ResPath::GetDaily("title"));
  // CloseCallBack leaves this token alone, so the lookup may still be active when the window loads
  // again; a second registration would answer the same names twice.
  if (!guide_lookup_.Active()) {
    guide_lookup_ = GuideTargets::RegisteGetGuideUi(
        GuideModuleName::Daily,
        [this](std::string_view ui_name, const GuideTargets::Params& params) {
          return FindGuideTarget(*this, ui_name, params);
        });
  }
  // The welfare tab counts the dungeons with free entries left in figures; no other tab counts.
  if (Tabbar* tabbar = GetTabbar()) tabbar->ShowRemindCount(RiChang);
  // The listener reports only changes, so the first figure has to be written here.
  SetRemindNumByIndex(RiChang, data_.GetDailyFbRemind());
  // The back key taps the button too, so both go by the guards.
  if (Node* close = GetCloseBtn()) close->SetOnClick([this] { OnClickClose(); });
}

void DailyView::OpenCallBack() {
  AudioManager::Instance().PlayOpenCloseUiEffect();
  // Held only while the window is open: CloseCallBack resets it.
  remind_listener_ = Remind::Instance().NotifyOneRemindChange(
      [this](const std::string& id, int) { OnRemindChange(id); });
}

void DailyView::ShowIndexCallBack(int index) {
  // The bar has no entries for sub-pages, so index 203 lights entry 203 / 100 = 2.
  if (Tabbar* tabbar = GetTabbar()) tabbar->ChangeToIndex(TabOfPage(index));
  // The pages read the flag into their sweeps and entries; a tab always starts with it off.
  QuickBuy::SetAutoBuyFlag(false);
}

void DailyView::OnFlush(const FlushRequests& requests, int) {
  if (const int* position = requests.Get(kSelectDailyRichang)) OpenSelectDailyRichang(*position);
}

void DailyView::CloseCallBack(CloseReason) {
  if (DailyWelfarePage* page = FindPage<DailyWelfarePage>(RiChang)) page->ForgetBuyAnswer();
  // The guide may not exist when the window closes, so it is asked for with TryInstance and
  // tested.
  if (FunctionGuide* guide = FunctionGuide::TryInstance()) {
    guide->StopGuideByModuleName(GuideModuleName::Daily);
  }
  remind_listener_.Reset();
}

void DailyView::ReleaseCallBack() { released_ = true; }

void DailyView::OnClickClose() {
  // One guard answering true is enough to keep the window open; with no guards it closes at once.
  // Direct calls to Close, such as those of the tour stops, do not pass through here.
  const bool kept =
      close_guards_.FindIf([](std::function<bool()>& keeps_open) { return keeps_open(); });
  if (!kept) Close();
}

void DailyView::OnRemindChange(const std::string& remind_id) {
  // Other reminders do not change the welfare figure, and without a bar there is nowhere to write
  // it.
  if (remind_id != RemindId::daily_fuben || !GetTabbar()) return;
  SetRemindNumByIndex(RiChang, data_.GetDailyFbRemind());
}

}  // namespace corvanth
