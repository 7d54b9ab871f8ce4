/*
 * Builds one tab description for the team-room page and uses it twice: as the single tab of a
 * frame of its own and, through PlugIn, as a tab of the daily window. PlugIn also registers the
 * frame's route and its tour stop, and ending the token it returns takes back all three.
 */
#include "features/dungeons/daily/daily_team_fb_view.h"

#include <memory>

#include "features/dungeons/daily/daily_data.h"
#include "features/dungeons/daily/daily_team_fb_page.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "player/unlock/fun_open.h"
#include "ui/windows/tour.h"

namespace corvanth {
namespace {

TabSpec TeamFbTab(DailyData& data) {
  return {.index = DailyTeamFbPage::kTab,
          .label = Lang("Daily", "TeamFbTab"),
          .page = PageOf<DailyTeamFbPage>(std::ref(data)),
          .config_tab = {{"daily_team_ui_cfg", "layout_panel_teamfb"}}};
}

// The tour shows the first dungeon's rooms.
constexpr int kTourDungeon = 1;
constexpr double kTourRoomsSeconds = 1;

}  // namespace

DailyTeamFbView::DailyTeamFbView(DailyData& data)
    : TabbedView({.name = std::string(kViewName),
                  .title = Lang("Daily", "TeamFbTitle"),
                  .reports_close_btn = false},
                 {TeamFbTab(data)}) {}

Token DailyTeamFbView::PlugIn(DailyData& data) {
  // Shared, because the token's end action keeps a copy of the pointer: the registrations must
  // outlive this call.
  auto tokens = std::make_shared<Scope>();
  *tokens += TabRegistry::AddPage(std::string(GuideModuleName::Daily), TeamFbTab(data));
  *tokens += FunOpen::Instance().RegisterRoute(kRoute, *this);
  *tokens += Tour::Add(
      *this,
      [this] {
        Open(DailyTeamFbPage::kTab);
        // Looked up only after Open, and skipped if no page is found.
        if (auto* page = FindPage<DailyTeamFbPage>(DailyTeamFbPage::kTab)) {
          page->SelectDungeon(kTourDungeon);
        }
      },
      kTourRoomsSeconds);
  return Token::OnEnd([tokens] { tokens->Clear(); });
}

}  // namespace corvanth
