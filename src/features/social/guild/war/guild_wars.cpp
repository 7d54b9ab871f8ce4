/*
 * Turns what happens in the guild's wars into redraws of the guild window and into windows of its
 * own. The constructor builds the end ranking and the two reward windows, then subscribes to
 * messages, rankings, activity signals and day counters; a handler stores what it needs and then
 * emits flush_wanted with the tab to redraw, or opens a window. Subscriptions and registrations
 * gather in scope_, which is the last member and so is destroyed before the views and the ranking
 * that the callbacks use. Requests are static and wait for no answer.
 */
#include "features/social/guild/war/guild_wars.h"

#include <functional>
#include <string>

#include "features/social/guild/activity/guild_activities.h"
#include "features/social/guild/guild_api.h"
#include "features/social/guild/model/guild_data.h"
#include "features/social/guild/war/guild_battle_end_rank_view.h"
#include "features/social/guild/war/guild_battle_reward_view.h"
#include "features/social/guild/war/guild_siege_page.h"
#include "features/social/guild/war/guild_territory_page.h"
#include "features/social/guild/war/guild_war_page.h"
#include "features/social/guild/window/guild_view.h"
#include "features/social/guild/window/guild_view_index.h"
#include "features/social/rank/rank_api.h"
#include "framework/constants/guide_module_name.h"
#include "framework/game_net.h"
#include "framework/tables/config_manager.h"
#include "player/day_counter/day_counter_ctrl.h"
#include "player/guild/guild_posts.h"
#include "player/society/lookup_seams.h"
#include "player/unlock/fun_open.h"
#include "player/unlock/route.h"
#include "protocol/day_counter.h"
#include "ui/windows/tour.h"

namespace corvanth {
namespace {

// The guild ranking that decides the guild war's territories.
constexpr int kGuildWarRankType = GuildRankType::XianmengZhan;

}  // namespace

// data_ is declared first, so it is bound before the territory callback that captures this can
// run. The siege claim only sends, and leaves the redraw to the daily counter watched in
// ListenToTheActivities; the territory claim also asks for its redraw at once.
GuildWars::GuildWars(GuildData& data, GuildActivities& activities, GuildView& view)
    : data_(data),
      view_(view),
      end_rank_view_(std::make_unique<GuildBattleEndRankView>()),
      siege_reward_view_(std::make_unique<GuildBattleRewardView>(
          "GuildBattleRewardView",
          [] { SendGongchengzhanOperate(SIEGE_OPERA_TYPE::FETCH_DAY_REWARD); })),
      territory_reward_view_(
          std::make_unique<GuildBattleRewardView>("GuildTerritoryRewardView", [this] {
            SendLingyuShuishouOperaReq(LINGYUSHUISHOU_OPERA_TYPE::FETCH_XMZ_REWARD);
            data_.flush_wanted.Emit(GuildViewIndex::TERRITORY);
          })) {
  GameNet& net = GameNet::Instance();
  net.Pool().Register(kMessageInfo<CSGongchengzhanOperate>);
  net.Pool().Register(kMessageInfo<CSGuildBattleRankInfoReq>);
  net.Pool().Register(kMessageInfo<CSLingyuShuishouOperaReq>);
  scope_ += net.RegisterMsgOperate(kMessageInfo<SCGuildBattleRankInfo>, [this](MessageRef message) {
    BattleRanklist(*message.As<SCGuildBattleRankInfo>());
  });
  scope_ += RankApi::OnList({RankKind::Guild, kGuildWarRankType}, [this] {
    // The rows are built anew in the ranking's own order, so an empty ranking empties the kept
    // one.
    std::vector<GuildWarRankRow> ranking;
    for (const RankLine& line : RankApi::Lines({RankKind::Guild, kGuildWarRankType})) {
      ranking.push_back(
          {.guild_id = line.guild_id, .guild_name = line.guild_name, .camp = line.camp});
    }
    AckGuildWarRanking(ranking);
  });
  ListenToTheActivities(activities);
  RegisterPages();
  RegisterWindows();
}

// Defined here because the header only declares the view classes, and unique_ptr needs their full
// types to delete them.
GuildWars::~GuildWars() = default;

void GuildWars::ListenToTheActivities(GuildActivities& activities) {
  scope_ += activities.city_lord_changed.Connect(
      [this](int64_t) { data_.flush_wanted.Emit(GuildViewIndex::SIEGE); });
  scope_ += activities.guild_war_ranking_wanted.Connect(
      [] { SendCSGuildBattleRankInfoReq(GUILD_BATTLE_INFO_REQ_TYPE_RANK); });
  scope_ += activities.battle_ended.Connect([this](const SCGuildBattleEndRankInfo& message) {
    // The list goes in before either branch, so both a redrawn and a newly opened window show this
    // battle.
    end_rank_view_->SetDataList(message.rank_list, message.is_win);
    // A window still open from the last battle shows the new one at once.
    if (end_rank_view_->IsOpen()) return end_rank_view_->Flush();
    end_rank_view_->Open();
  });
  // The plain rule asks the guild window to redraw under a tab key that the window does not
  // know, which lands as a redraw of whatever tab is shown. The siege tab is where the day's
  // reward stands, so that is the tab redrawn.
  scope_ += DayCounterCtrl::WatchCounter(DAYCOUNT_ID_GCZ_DAILY_REWARD_TIMES, [this](int) {
    data_.flush_wanted.Emit(GuildViewIndex::SIEGE);
  });
  scope_ += DayCounterCtrl::WatchCounter(DAYCOUNT_ID_XIANMENGZHAN_RANK_REWARD_TIMES, [this](int) {
    data_.flush_wanted.Emit(GuildViewIndex::TERRITORY);
  });
}

void GuildWars::RegisterPages() {
  const std::string window(GuideModuleName::Guild);
  // std::ref passes the model and this object by reference, so the pages work on the shared state
  // and both must outlive them.
  TabSpec siege = GuildView::Tab(GuildViewIndex::SIEGE,
                                 PageOf<GuildSiegePage>(std::ref(data_), std::ref(*this)),
                                 {{"guild_war_ui_cfg", "layout_guild_fight"}});
  // in_bar must be set before the spec is moved into the registry.
  siege.in_bar = false;
  scope_ += TabRegistry::AddPage(window, std::move(siege));
  scope_ += TabRegistry::AddPage(
      window, GuildView::Tab(GuildViewIndex::WAR, PageOf<GuildWarPage>(std::ref(data_)),
                             {{"guild_war_ui_cfg", "layout_guild_war"}}));
  TabSpec territory = GuildView::Tab(GuildViewIndex::TERRITORY,
                                     PageOf<GuildTerritoryPage>(std::ref(data_), std::ref(*this)),
                                     {{"guild_war_ui_cfg", "layout_guild_territory"}});
  territory.in_bar = false;
  scope_ += TabRegistry::AddPage(window, std::move(territory));
  // The inner function copies tab, since the parameter is gone by the time the tour calls it.
  const auto open_at = [](int tab) { return [tab] { guild::Open(tab); }; };
  const auto close = [] { guild::Close(); };
  scope_ += Tour::Add("GuildSiegePage", open_at(GuildViewIndex::SIEGE), 0, close);
  scope_ += Tour::Add("GuildWarPage", open_at(GuildViewIndex::WAR), 0, close);
  scope_ += Tour::Add("GuildTerritoryPage", open_at(GuildViewIndex::TERRITORY), 0, close);
}

// The end ranking and the two reward windows open by their routes too, on what the model holds.
void GuildWars::RegisterWindows() {
  const auto open_end_rank = [this] { end_rank_view_->OpenForTour(); };
  const auto open_siege_reward = [this] {
    guild::Open(GuildViewIndex::SIEGE);
    // The owners are optional: until they have come, value_or gives an empty list and the route
    // goes on with that.
    const auto& owners = data_.GetGuildGongChengInfo();
    siege_reward_view_->SetData(GuildWarRules::SiegeRewardRecord(
        data_.GetSiegeConfig(), owners.value_or(std::vector<GuildSiegeEntry>{}), 1,
        data_.GUILDVO.guild_id, data_.GUILDVO.guild_post == GUILD_POST::TUANGZHANG, 0));
    siege_reward_view_->Open();
  };
  const auto open_territory_reward = [this] {
    guild::Open(GuildViewIndex::TERRITORY);
    const Table<LingyuShuishouTable> rewards;
    // guild_war_ranking_ is empty until the first AckGuildWarRanking, so the record may be made
    // from no ranking at all.
    territory_reward_view_->SetData(GuildWarRules::TerritoryRewardRecord(
        *rewards, guild_war_ranking_, 1, data_.GUILDVO.guild_id, 0));
    territory_reward_view_->Open();
  };
  scope_ += Tour::Add(*end_rank_view_, open_end_rank);
  scope_ += Tour::Add(*siege_reward_view_, open_siege_reward);
  scope_ += Tour::Add(*territory_reward_view_, open_territory_reward);
  // Fits a plain opener to the router's signature; both route arguments are dropped, so they
  // cannot change what opens.
  const auto route = [](std::function<void()> open) {
    return [open = std::move(open)](std::optional<int>, const RouteParams&) { open(); };
  };
  FunOpen& router = FunOpen::Instance();
  scope_ += router.RegisterRoute(end_rank_view_->Name(), route(open_end_rank));
  scope_ += router.RegisterRoute(siege_reward_view_->Name(), route(open_siege_reward));
  scope_ += router.RegisterRoute(territory_reward_view_->Name(), route(open_territory_reward));
}

// ---- Requests -----------------------------------------------------------------------------------

void GuildWars::SendGongchengzhanOperate(int operate, int param1) {
  GameNet::Send(CSGongchengzhanOperate{.operate = operate, .param1 = param1});
}

void GuildWars::SendCSGuildBattleRankInfoReq(int req_type) {
  GameNet::Send(CSGuildBattleRankInfoReq{.req_type = req_type});
}

void GuildWars::SendLingyuShuishouOperaReq(int opera_type, int param) {
  GameNet::Send(CSLingyuShuishouOperaReq{.opera_type = opera_type, .param = param});
}

void GuildWars::SendGuildWarRankListReq() {
  // The answer arrives at the OnList listener in the constructor, which is keyed by the same
  // constant; the two must stay the same or the reply goes unheard.
  LookupSeams::Instance().send_guild_rank_list_req(kGuildWarRankType);
}

// ---- Answers ------------------------------------------------------------------------------------

void GuildWars::BattleRanklist(const SCGuildBattleRankInfo& message) {
  // Stored first, because the redraw set off by the next line reads the model.
  data_.OnGuildBattleRanklist(message.xmz_rank_list);
  data_.flush_wanted.Emit(GuildViewIndex::WAR);
}

void GuildWars::AckGuildWarRanking(const std::vector<GuildWarRankRow>& ranking) {
  // The copy is made before the signal, so a listener that calls GuildWarRanking sees the rows it
  // was just handed.
  guild_war_ranking_ = ranking;
  guild_war_ranking_arrived.Emit(guild_war_ranking_);
}

void GuildWars::RefreshView() { data_.flush_wanted.Emit(GuildViewIndex::SIEGE); }

// Unlike RefreshView, this flushes the window directly and passes a key for one part of the siege
// tab; with the window closed nothing is asked for.
void GuildWars::RefreshChengZhuDisplayView() {
  if (view_.IsOpen()) view_.Flush(GuildViewIndex::SIEGE, GuildSiegePage::kChengZhuDisplay);
}

}  // namespace corvanth
