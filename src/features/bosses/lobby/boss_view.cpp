#include "features/bosses/lobby/boss_view.h"
#include "features/bosses/lobby/boss_lobby_tab.h"

#include <utility>

#include "base/format.h"
#include "features/bosses/boss_api.h"
#include "features/bosses/boss_data.h"
#include "features/bosses/lobby/boss_alert.h"
#include "features/guidance/guide/function_guide.h"
#include "framework/audio/audio_manager.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/guide_ui_name.h"
#include "framework/global_config.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "player/unlock/fun_open.h"
#include "protocol/boss_cross.h"
#include "protocol/game_enum.h"

namespace corvanth {
namespace {

// Tab numbers are group * 10 + place.
constexpr int kTabsPerGroup = 10;
// The two cross-server layers whose bosses the lobby asks for.
constexpr int kCrossLayersAsked = 2;
// The first argument that the sacred drop record is asked for with.
constexpr int kSacredDropArgument = 1;

constexpr std::string_view kFatigueNode = "layout_fatigue";

const std::vector<std::string> kAtlases = {"res/xui/boss.png", "res/xui/map.png",
                                           "res/xui/guild.png", "res/xui/vip.png",
                                           "res/xui/rank.png"};

std::string LobbyGroupLabel(int index) { return LangAt("Boss", "TabGrop", index / kTabsPerGroup); }

std::string LobbyTabLabel(int index) {
  return LangAt("Boss", Format("TabSub%d", index / kTabsPerGroup), index);
}

}  // namespace

TabSpec BossLobbyTab(int index, PageFactory page, std::vector<LayoutEntry> layout,
                     std::string_view remind_id) {
  return {.index = index,
          .label = LobbyTabLabel(index),
          .group = LobbyGroupLabel(index),
          .page = std::move(page),
          .config_tab = std::move(layout),
          .remind_id = std::string(remind_id)};
}

bool BossTabAllowedOnCrossServer(int index) {
  return index == BossViewIndex::KFBoss || index == BossViewIndex::ShengYuBoss ||
         index == BossViewIndex::KFDropRecord;
}

BossView::BossView(BossData& data)
    : TabbedView({.view_name = std::string(GuideModuleName::Boss),
                  .title = Lang("Boss", "Title"),
                  .texture_path_list = kAtlases,
                  .def_index = BossViewIndex::WorldBoss,
                  .is_modal = true},
                 {}),
      data_(data) {}

BossView::~BossView() = default;

// The home-server kinds stay in the bar on a cross server, and answer a tap with the tip. The bar
// then stays on the tab shown rather than jumping back to the realm bosses: a bar marking the realm
// bosses over the sacred or realm-drop page would show one tab and name another.
void BossView::Open(std::optional<int> index) {
  ApplyCrossServerLocks();
  TabbedView::Open(index);
}

void BossView::ApplyCrossServerLocks() {
  const bool on_cross = IS_ON_CROSSSERVER();
  for (const int tab : {BossViewIndex::WorldBoss, BossViewIndex::VipBoss, BossViewIndex::DabaoBoss,
                        BossViewIndex::DropRecord, BossViewIndex::PersonalBoss,
                        BossViewIndex::SGBOSS, BossViewIndex::SYBOSS}) {
    SetTabLock(tab, on_cross ? std::optional(Lang("Common", "OnCrossServerTip")) : std::nullopt);
  }
}

BossAlert& BossView::FollowReminder() {
  if (!follow_reminder_) {
    follow_reminder_ = std::make_unique<BossAlert>(BossAlertOptions{.show_check_box = true});
    follow_reminder_->SetCheckBoxDefaultSelect(false);
  }
  return *follow_reminder_;
}

BossAlert& BossView::ConcernReminder() {
  if (!concern_reminder_) {
    concern_reminder_ = std::make_unique<BossAlert>(BossAlertOptions{.show_check_box = true});
    concern_reminder_->SetCheckBoxDefaultSelect(false);
  }
  return *concern_reminder_;
}

const BossListRow* BossView::SetJumpInfo(int boss_id) {
  const BossListRow* entry = data_.GetBossInfoByBossId(boss_id);
  if (!entry) return nullptr;
  switch (entry->boss_type.value_or(BossType::PERSON_BOSS)) {
    case BossType::WORLD_BOSS:
      jump_tab_ = BossViewIndex::WorldBoss;
      break;
    case BossType::VIP_BOSS:
      jump_tab_ = BossViewIndex::VipBoss;
      break;
    case BossType::DABAO_BOSS:
      jump_tab_ = BossViewIndex::DabaoBoss;
      break;
    case BossType::PERSON_BOSS:
      jump_tab_.reset();
      break;
  }
  pending_layer_ = entry->layer;
  pending_position_ = entry->index;
  return entry;
}

// ---- Callbacks ----

void BossView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  CreateTopTitle(ResPath::GetWord("word_boss"));
  UntilRelease() += GuideTargets::RegisteGetGuideUi(
      GuideModuleName::Boss, std::bind_front(&BossView::GetGuideUiCallBack, this));
}

void BossView::OpenCallBack() {
  AudioManager& audio = AudioManager::Instance();
  audio.PlayOpenCloseUiEffect();
  const FunctionGuide* guide = FunctionGuide::TryInstance();
  if (guide == nullptr || !guide->GetIsGuideing()) {
    audio.PlayOtherEffect(&AudioOtherRow::Boss, AudioInterval::Ui);
  }
  SendOpenQueries();
}

// The order is the server's: world, dabao, the cross-server layers and drops, the local drops,
// the ancient grounds, the sacred grounds, the ShengYin totems' clock, then whatever the other
// kinds ask.
void BossView::SendOpenQueries() {
  boss::SendWorldBossReq(BossReqType::ALLINFO);
  boss::SendDongKuBossReq(BossReqType::ALLINFO);
  for (int layer = 1; layer <= kCrossLayersAsked; ++layer) {
    boss::SendCrossBossReq(KfReqType::ALLINFO, layer);
  }
  boss::SendCrossBossReq(KfReqType::DROPRECORD, 1);
  boss::SendWorldBossReq(BossReqType::DROP_HISTORY);
  boss::SendShangGuBossReq(SgReqType::ALLINFO);
  SendSacredQueries();
  boss::SendSYXuShiBossReq(GameEnum::SHENGYINFB_TYPE_GET_REFRESH_TIME);
  opened.Emit();
}

// The drops, the last chosen sacred layer's player information, and every layer's flush times.
void BossView::SendSacredQueries() {
  using namespace SACRED_BOSS_OPERA_TYPE;
  boss::SendSacredBossReq(SACRED_BOSS_OPERA_TYPE_DROP_RECORD, kSacredDropArgument);
  boss::SendSacredBossReq(SACRED_BOSS_OPERA_TYPE_PLAYER_INFO,
                          data_.GetShengyuBossBossLayer().value_or(1));
  const int layers = static_cast<int>(data_.GetShengyuBossBossList().size());
  for (int layer = 1; layer <= layers; ++layer) {
    boss::SendSacredBossReq(SACRED_BOSS_OPERA_TYPE_GET_FLUSH_INFO, layer);
  }
}

void BossView::ShowIndexCallBack(int) {
  if (const std::optional<int> jump = std::exchange(jump_tab_, std::nullopt)) ChangeToIndex(*jump);
}

// A "jum_info" request is the list page's: it shows the choice and leaves it pending here.
void BossView::OnFlush(const FlushRequests&, int) { FlushPersonalRemind(); }

// The personal tab's dot shows only once personal bosses are open to the player.
void BossView::FlushPersonalRemind() {
  if (!FunOpen::Instance().GetFunIsOpenedByTabName(TabIndex::NameOf(TabIndex::boss_personal))) {
    return;
  }
  SetRemindNumByIndex(BossViewIndex::PersonalBoss, data_.GetPersonBossRemindNum());
}

void BossView::CloseCallBack(CloseReason) {
  pending_layer_.reset();
  pending_position_.reset();
}

void BossView::ReleaseCallBack() {
  current_layer_ = 1;
  follow_reminder_.reset();
  concern_reminder_.reset();
}

std::optional<GuideTarget> BossView::GetGuideUiCallBack(std::string_view ui_name,
                                                        const GuideTargets::Params&) {
  if (ui_name != GuideUIName::WorldBossFatigue) return std::nullopt;
  const TabPage* page = FindPage<TabPage>(BossViewIndex::WorldBoss);
  Node* fatigue = page != nullptr ? page->FindNode(kFatigueNode) : nullptr;
  if (fatigue == nullptr) return std::nullopt;
  return GuideTarget{.node = fatigue};
}

}  // namespace corvanth
