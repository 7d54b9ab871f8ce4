/*
 * Builds the daily dungeon pop-ups once and keeps them for the life of the object, so that opening
 * one means handing it its record and showing it. PlugIn ties them to the router, the tour, the
 * daily window and two result signals, with each registration held by the caller's Scope. The
 * story chapter pop-up follows another path: it comes and goes with its source, and its own route
 * and tour stop live in story_scope_. Routes and tour stops go through the same Open methods as
 * other callers do, so there is one way into each pop-up.
 */
#include "features/dungeons/daily/pop/daily_popups.h"

#include "base/text.h"
#include "features/common/dungeons/fb_welkin_pre_view.h"
#include "features/common/rewards/act_ph_reward_view.h"
#include "features/dungeons/daily/daily_data.h"
#include "features/dungeons/daily/daily_view.h"
#include "features/dungeons/daily/pop/daily_catch_ghost_page.h"
#include "features/dungeons/daily/pop/daily_daily_fb_view.h"
#include "features/dungeons/daily/pop/daily_ju_qing_fb_view.h"
#include "features/dungeons/daily/pop/daily_team_view.h"
#include "features/dungeons/daily/pop/daily_tower_chooser_page.h"
#include "features/dungeons/daily/pop/peteq_reward_view.h"
#include "features/events/activity/activity_api.h"
#include "features/events/activity/daily_activity_protocols.h"
#include "framework/constants/guide_module_name.h"
#include "player/unlock/fun_open.h"
#include "ui/windows/tabbed_view.h"
#include "ui/windows/tour.h"

namespace corvanth {
namespace {

constexpr std::string_view kLayouts = "daily_pop_ui_cfg";
// What the tour and the routes open when they are told nothing.
constexpr int kTourTeamType = 1;
constexpr int kTourChapter = 0;
// Counts from 1, unlike the chapter above: this is the second chest, which PeteqRewardView reads
// as row 1 and also sends as 1.
constexpr int kTourChest = 2;

// A parameter that does not parse as a number takes the fallback, so a mistyped route still opens
// something.
int ParamOr(const std::string& text, int fallback) { return ParseInt(text).value_or(fallback); }

}  // namespace

// The views and callbacks keep references to data, so it must outlive this object. The ring bonus
// and welkin callbacks read data_ when they are called, not here.
DailyPopups::DailyPopups(DailyData& data)
    : data_(data),
      dailyfb_view_(std::make_unique<DailyDailyFbView>(data)),
      dailyteam_view_(std::make_unique<DailyTeamView>()),
      ph_reward_view_(std::make_unique<ActPhRewardView>(
          "DailyPhRewardView", LayoutEntry{std::string(kLayouts), "layout_paohuan_reward"},
          [this](int hit_seq) { return data_.GetPaohuanPoolReward(hit_seq); })),
      daliy_peteq_reward_view_(std::make_unique<PeteqRewardView>(data)),
      welkin_pre_view_(std::make_unique<FBWelkinPreView>(
          "DailyWelkinPreView",
          std::make_unique<WelkinRanksOf<DailyData>>([this] { return &data_; }))) {}

// Defaulted here because the header only forward-declares the views, and unique_ptr needs the full
// types to delete them. Members go in reverse order: story_scope_ first, then the story pop-up,
// then the source that the pop-up refers to.
DailyPopups::~DailyPopups() = default;

// The callbacks registered here capture this, so the scope has to end before this object does.
void DailyPopups::PlugIn(Scope& scope, DailyView& window) {
  AddRoutes(scope);
  AddTourStops(scope);
  AddPages(scope, window);
  // New role info redraws the resource dungeon's pop-up, whose counts would otherwise stay as they
  // were at opening.
  scope += data_.dailyfb_role_info.Connect([this] { dailyfb_view_->Flush(); });
  // The roll's result once reached only the activity window's own roll pop-up, so a card tapped
  // in this daily twin never turned over. The twin hears the result too: the roll answers the card
  // tapped in whichever of the two roll windows is open.
  if (DailyActivityProtocols* daily = activities::Daily()) {
    scope += daily->roll_result.Connect(
        [this](const PaoHuanRollResult& result) { ph_reward_view_->SetFinishData(result); });
  }
}

// The first row of the kind wins. The pointer leads into the table's own row, so use it at once
// rather than storing it.
const DailyFbRow* DailyPopups::FindDailyFb(int dailyfb_type) const {
  for (const DailyFbRow& row : dailyfb_->dailyfb) {
    if (row.dailyfb_type == dailyfb_type) return &row;
  }
  return nullptr;
}

// The record goes in before the flush, which then draws this row even if the pop-up was already
// showing another.
void DailyPopups::OpenDailyFbView(const DailyFbRow& record) {
  dailyfb_view_->SetDailyFbData(record);
  dailyfb_view_->Open();
  dailyfb_view_->Flush();
}

void DailyPopups::OpenDailyTeamView(int team_type) {
  dailyteam_view_->SetCreateTeamData({.team_type = team_type});
  dailyteam_view_->Open();
}

void DailyPopups::OpenPhRewardView() { ph_reward_view_->Open(); }

void DailyPopups::OpenPeteqRewardView(int chapter, int chest) {
  daliy_peteq_reward_view_->OpenReward(chapter, chest);
}

void DailyPopups::OpenWelkinPreView() { welkin_pre_view_->Open(); }

void DailyPopups::PlugStorySource(std::unique_ptr<StoryChapterSource> source) {
  // The order matters: the route and tour stop use the pop-up and the source, and the pop-up holds
  // a reference to the source. Each user goes before what it uses. A null source ends here, with
  // the story pop-up unplugged.
  story_scope_.Clear();
  juqingfb_view_.reset();
  story_source_ = std::move(source);
  if (!story_source_) return;
  juqingfb_view_ = std::make_unique<DailyJuQingFbView>(*story_source_);
  // The source is asked for the name at each opening. It cannot be null here, since the callbacks
  // that hold this lambda are dropped before the source is replaced.
  const auto open_chapter = [this](int chapter) {
    OpenJuQingFbView({.chapter = chapter, .chapter_name = story_source_->ChapterName(chapter)});
  };
  story_scope_ += Tour::Add(*juqingfb_view_, [open_chapter] { open_chapter(0); });
  // Console: "daily_juqing_pop##op=CHAPTER".
  story_scope_ += FunOpen::Instance().RegisterRoute(
      "daily_juqing_pop", [open_chapter](std::optional<int>, const RouteParams& p) {
        // "op=2" opens chapter 2; a parameter that is no number opens chapter 0.
        open_chapter(ParamOr(p.open_param, 0));
      });
}

void DailyPopups::OpenJuQingFbView(const StoryChapterRecord& record) {
  // Callers may ask before a source is plugged in; there is no view to fill then.
  if (!juqingfb_view_) return;
  juqingfb_view_->SetChapterData(record);
  juqingfb_view_->Open();
}

// Console routes: "daily_fb_pop##op=KIND", "daily_team_pop##op=TYPE",
// "peteq_reward##op=CHAPTER,uip=CHEST", "daily_ph_reward", "daily_welkin_preview".
void DailyPopups::AddRoutes(Scope& scope) {
  FunOpen& router = FunOpen::Instance();
  scope += router.RegisterRoute("daily_fb_pop", [this](std::optional<int>, const RouteParams& p) {
    // A kind without a row opens nothing, so the route needs no check of its parameter beforehand.
    if (const DailyFbRow* row = FindDailyFb(ParamOr(p.open_param, kDailyFbExp))) {
      OpenDailyFbView(*row);
    }
  });
  scope += router.RegisterRoute("daily_team_pop", [this](std::optional<int>, const RouteParams& p) {
    OpenDailyTeamView(ParamOr(p.open_param, kTourTeamType));
  });
  scope += router.RegisterRoute("peteq_reward", [this](std::optional<int>, const RouteParams& p) {
    // "op=1,uip=3" opens the third chest of chapter 1. If uip is no number, the chest is
    // kTourChest.
    OpenPeteqRewardView(ParamOr(p.open_param, kTourChapter), ParamOr(p.to_ui_param, kTourChest));
  });
  scope += router.RegisterRoute("daily_ph_reward", [this] { OpenPhRewardView(); });
  scope += router.RegisterRoute("daily_welkin_preview", [this] { OpenWelkinPreView(); });
}

// The stops with a callback need a record or numbers before their view can show anything; the
// other two views open without arguments.
void DailyPopups::AddTourStops(Scope& scope) {
  scope += Tour::Add(*dailyfb_view_, [this] {
    if (const DailyFbRow* row = FindDailyFb(kDailyFbExp)) OpenDailyFbView(*row);
  });
  scope += Tour::Add(*dailyteam_view_, [this] { OpenDailyTeamView(kTourTeamType); });
  scope += Tour::Add(*ph_reward_view_);
  scope += Tour::Add(*daliy_peteq_reward_view_,
                     [this] { OpenPeteqRewardView(kTourChapter, kTourChest); });
  scope += Tour::Add(*welkin_pre_view_);
}

void DailyPopups::AddPages(Scope& scope, DailyView& window) {
  const std::string view_name(GuideModuleName::Daily);
  // The page factories keep this raw pointer and use it when a tab is built, so the window must
  // outlive the scope's registrations.
  DailyView* view = &window;
  // Both pages differ only in index, factory and layout root; the label follows from the index.
  const auto page = [](int index, PageFactory factory, std::string_view root) {
    return TabSpec{.index = index,
                   .label = DailyView::TabLabel(index),
                   .page = std::move(factory),
                   .config_tab = {{std::string(kLayouts), std::string(root)}}};
  };
  using namespace DailyViewIndex;
  scope += TabRegistry::AddPage(
      view_name, page(CatchGhost, PageOf<DailyCatchGhostPage>(view), "layout_panel_daily_big"));
  scope += TabRegistry::AddPage(
      view_name, page(PaTaFb, PageOf<DailyTowerChooserPage>(view), "layout_panel_daily2"));
}

}  // namespace corvanth
