#include "features/bosses/pages/boss_side_pages.h"

#include <algorithm>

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
#include "framework/time_ctrl.h"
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
constexpr int kEliteType = 1;
// The sample's day: a full boss value and every purchase left, with bosses returning at steps.
constexpr int kSampleBossValue = 10;
constexpr int kSamplePurchases = 4;
constexpr int64_t kSampleStepSeconds = 1500;

// Nothing in the game fills the elite list: until something does, it is the first elite monster
// of each ancient ground, which the server keeps refresh records of.
std::vector<EliteBossRow> ElitesOfTheAncientGrounds(const BossData& data) {
  std::vector<EliteBossRow> elites;
  std::vector<int> layers_seen;
  for (const BossSheetRow& row : data.GetShangGuBossInfoCfg()) {
    if (row.type != kEliteType || std::ranges::count(layers_seen, row.level) > 0) continue;
    layers_seen.push_back(row.level);
    const MonsterRow* monster = BossData::GetMonsterInfo(row.boss_id);
    elites.push_back({.boss_id = row.boss_id,
                      .boss_name = monster ? monster->name : std::string(),
                      .scene_id = row.scene_id,
                      .born_x = row.x_pos,
                      .born_y = row.y_pos,
                      .drop_item_list = row.drop_item_list});
  }
  return elites;
}

// Every floor's bosses as a server might tell them: the first awake, the others on their way.
void FillFeixianSample(BossData& data) {
  const int64_t now = static_cast<int64_t>(TimeCtrl::GetServerTime());
  for (const FeixianBossTable::Floor& floor : data.GetFeixianBossSceneCfg()) {
    SCFeixianBossInfo info{.day_boss_val = kSampleBossValue,
                           .left_buy_times = kSamplePurchases,
                           .boss_layer = floor.boss_layer};
    for (const FeixianBossTable::Refresh& row : data.GetFeixianBossRefreshCfg()) {
      if (row.boss_layer != floor.boss_layer) continue;
      const int64_t step = static_cast<int64_t>(info.boss_info_list.size());
      info.boss_info_list.push_back(
          {.boss_id = row.boss_id,
           .next_flush_time = step == 0 ? 0 : now + step * kSampleStepSeconds});
    }
    data.SetFeixianBossInfo(info);
  }
}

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
  scope_ += lobby.Sections().Add(BossViewIndex::DabaoBoss,
                                 [&data] { return std::make_unique<DabaoBossSection>(data); });
  FunOpen& router = FunOpen::Instance();
  scope_ += router.RegisterRoute(kSYAttRoute, *sy_att_view_);
  scope_ += router.RegisterRoute(kFieldMapRoute, *field_map_view_);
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

BossSidePages::~BossSidePages() = default;

void BossSidePages::OpenSYAttInfo() { sy_att_view_->Open(); }

void BossSidePages::OpenCaveView() {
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
  if (data_.GetFeixianBossInfo().left_buy_times == 0 && data_.GetFeixianLayerBossInfo(1).empty()) {
    FillFeixianSample(data_);
  }
  feixian_view_->Open();
  feixian_view_->Flush();
}

}  // namespace corvanth
