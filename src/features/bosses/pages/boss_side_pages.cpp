/*
 * Builds five pop-up windows and connects them, two tabs and one lobby section to the rest of the
 * game. The windows are reached by route or through the tour: two are registered directly, while
 * the cave, elite and feixian ones go through an Open method that first fills their data in
 * BossData if there is none. The views must exist before they are registered, and scope_ holds the
 * registrations.
 */
#include "features/bosses/pages/boss_side_pages.h"

#include "features/bosses/boss_data.h"
#include "features/bosses/lobby/boss_lobby.h"
#include "features/bosses/lobby/boss_lobby_tab.h"
#include "features/bosses/pages/cave_boss_view.h"
#include "features/bosses/pages/dabao_boss_section.h"
#include "features/bosses/pages/elite_boss_view.h"
#include "features/bosses/pages/feixian_boss_view.h"
#include "features/bosses/pages/field_boss_map_view.h"
#include "features/bosses/pages/kf_drop_record_page.h"
#include "features/bosses/pages/sacred_boss_page.h"
#include "features/bosses/pages/sy_att_view.h"
#include "framework/constants/guide_module_name.h"
#include "player/unlock/fun_open.h"
#include "ui/windows/tabbed_view.h"
#include "ui/windows/tour.h"

namespace corvanth {
namespace {

// Routes of the windows that no tab or button opens.
constexpr std::string_view kCaveRoute = "boss_cave";
constexpr std::string_view kFieldMapRoute = "boss_field_map";
constexpr std::string_view kSYAttRoute = "boss_sy_att";
constexpr std::string_view kEliteRoute = "boss_elite_bosses";
constexpr std::string_view kFeixianRoute = "boss_feixian";
}  // namespace

BossSidePages::BossSidePages(BossData& data, BossLobby& lobby)
    : data_(data),
      sy_att_view_(std::make_unique<SYAttView>()),
      cave_view_(std::make_unique<BossCaveView>(data)),
      field_map_view_(std::make_unique<BossFieldMapView>(data)),
      elite_view_(std::make_unique<EliteBossView>(data)),
      feixian_view_(std::make_unique<FeixianBossView>(data)) {
  scope_ += TabRegistry::AddPage(
      std::string(GuideModuleName::Boss),
      BossLobbyTab(BossViewIndex::KFDropRecord, PageOf<KfDropRecordPage>(std::ref(data)),
                   {{"boss_side_ui_cfg", "layout_kf_drop_record"}}));
  scope_ += TabRegistry::AddPage(
      std::string(GuideModuleName::Boss),
      BossLobbyTab(BossViewIndex::ShengYuBoss, PageOf<SacredBossPage>(std::ref(data)),
                   {{"boss_sacred_ui_cfg", "layout_shengyu_boss"}}));
  // The lambda's reference capture binds to the BossData object itself, not to the constructor's
  // parameter, so the factory can run after the constructor has returned for as long as that
  // object lives.
  scope_ += lobby.Sections().Add(BossViewIndex::DabaoBoss,
                                 [&data] { return std::make_unique<DabaoBossSection>(data); });
  FunOpen& router = FunOpen::Instance();
  scope_ += router.RegisterRoute(kSYAttRoute, *sy_att_view_);
  scope_ += router.RegisterRoute(kFieldMapRoute, *field_map_view_);
  // The route calls OpenCaveView instead of taking the view, because the layers may need filling
  // before the window opens. The elite and feixian routes and the matching tour entries do the
  // same; the route's arguments are ignored.
  scope_ +=
      router.RegisterRoute(kCaveRoute, [this](std::optional<int>, RouteParams) { OpenCaveView(); });
  scope_ += Tour::Add(*sy_att_view_);
  scope_ += Tour::Add(*field_map_view_);
  scope_ += Tour::Add(*cave_view_, [this] { OpenCaveView(); });
  scope_ += router.RegisterRoute(kEliteRoute,
                                 [this](std::optional<int>, RouteParams) { OpenEliteView(); });
  scope_ += router.RegisterRoute(kFeixianRoute,
                                 [this](std::optional<int>, RouteParams) { OpenFeixianView(); });
  scope_ += Tour::Add(*elite_view_, [this] { OpenEliteView(); });
  scope_ += Tour::Add(*feixian_view_, [this] { OpenFeixianView(); });
}

// Defined here, where the view types are complete, as unique_ptr needs in order to delete them.
// Members are destroyed in reverse order of declaration, so scope_ goes before the views its
// registrations refer to; keep it declared last.
BossSidePages::~BossSidePages() = default;

void BossSidePages::OpenSYAttInfo() { sy_att_view_->Open(); }

void BossSidePages::OpenCaveView() {
  // Filled only while empty, so layers already present are kept. If the dabao list is empty as
  // well, the next opening tries again.
  if (data_.GetCaveBossAllInfo().empty()) data_.SetCaveBossAllInfo(CaveLayersOfDabao(data_));
  cave_view_->Open();
  cave_view_->Flush();
}

void BossSidePages::OpenEliteView() {
  if (data_.GetEliteBossList().empty()) data_.SetEliteBossList(ElitesOfTheAncientGrounds(data_));
  elite_view_->Open();
  elite_view_->Flush();
}

void BossSidePages::OpenFeixianView() {
  // Both tests are needed: zero purchases left can also occur on a day with real data, so floor 1
  // must be empty too. With 0 purchases left but bosses on floor 1, the data stays as it is.
  if (data_.GetFeixianBossInfo().left_buy_times == 0 && data_.GetFeixianLayerBossInfo(1).empty()) {
    FillFeixianSampleDay(data_);
  }
  feixian_view_->Open();
  feixian_view_->Flush();
}

}  // namespace corvanth
