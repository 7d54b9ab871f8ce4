// The guild controller's help calls, rallies, death notices and red packets.
#include <algorithm>
#include <string>
#include <vector>

#include "features/hud/hud.h"
#include "features/hud/mainui_icon.h"
#include "features/social/chat/chat_ctrl.h"
#include "features/social/chat/chat_links.h"
#include "features/social/chat/chat_seams.h"
#include "features/social/guild/guild_ctrl.h"
#include "features/social/guild/red_pocket/guild_help_record.h"
#include "features/social/guild/red_pocket/guild_red_packet_page.h"
#include "features/social/guild/red_pocket/guild_red_packet_tips.h"
#include "features/social/guild/task/guild_task_page.h"
#include "features/social/guild/window/guild_view.h"
#include "features/social/guild/window/guild_view_index.h"
#include "framework/constants/colors.h"
#include "framework/constants/guide_module_name.h"
#include "framework/global_config.h"
#include "framework/language.h"
#include "framework/scene_events.h"
#include "framework/tables/fb_scene_config_table.h"
#include "framework/time_ctrl.h"
#include "player/guild/guild_posts.h"
#include "player/items/bag_ctrl.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/role/role_data.h"
#include "player/task/task_ctrl.h"
#include "player/unlock/fun_open.h"
#include "ui/controls/alert.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/text/markup.h"
#include "ui/windows/tour.h"
#include "world/actors/main_role.h"
#include "world/logic/base_scene_logic.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

namespace Operate = GUILD_RED_POCKET_OPERATE_TYPE;

// At most this many calls for help stand on the HUD at once.
constexpr int kMostHelpTips = 3;
// The rally cannot fly into these scenes.
constexpr int kFirstNoFlyScene = 1300;
constexpr int kLastNoFlyScene = 1309;

void AskForRedPocketList() {
  GuildCtrl::SendGuildRedPocketOperate(Operate::GUILD_RED_POCKET_OPERATE_INFO_LIST);
}

}  // namespace

void GuildCtrl::RegisterRedPockets() {
  RegisterProtocol<CSGuildCallUpOperate>();
  RegisterProtocol<CSSendGuildSosReq>();
  RegisterProtocol<CSGuildBackToStation>();
  RegisterProtocol<CSGuildRedPocketOperate>();
  RegisterProtocol(&GuildCtrl::OnSCGuildMemberSos);
  RegisterProtocol(&GuildCtrl::OnGuildCall);
  RegisterProtocol(&GuildCtrl::OnSCGuildTuanZhangBeenKilled);
  RegisterProtocol(&GuildCtrl::OnGuildRedPocketListInfo);
  RegisterProtocol(&GuildCtrl::OnGuildRedPocketDistributeInfo);

  scope_ += Bind(MainUIEventType::MAINUI_OPEN_COMLETE, [] { AskForRedPocketList(); });
  scope_ += Bind(OtherEventType::PASS_DAY, [] { AskForRedPocketList(); });

  ChatSeams& chat = ChatSeams::Instance();
  scope_ += chat.open_red_packets.Provide([this] { Open(GuildViewIndex::HB); });
  scope_ +=
      chat.call_guild.Provide([] { SendGuildCallOperate(GUILD_CALL_OPERA_TYPE::GUILD_CALL_CALL); });

  scope_ += TabRegistry::AddPage(
      std::string(GuideModuleName::Guild),
      GuildView::Tab(GuildViewIndex::HB, PageOf<GuildRedPacketPage>(std::ref(data_)),
                     {{"guild_red_pocket_ui_cfg", "layout_red_packet"}},
                     RemindId::guild_redpacket));

  scope_ += BagCtrl::Instance().use_handlers.Add(
      [this](const ItemDataWrapper& item, const ItemConfig&, int64_t) {
        return UseRedItemOpenRedPacket(item.item_id);
      });

  // The guild tasks' tab lives beside the packets: both are the guild's own word to its members.
  scope_ += TabRegistry::AddPage(std::string(GuideModuleName::Guild),
                                 GuildView::Tab(GuildViewIndex::RW, PageOf<GuildTaskPage>(),
                                                {{"guild_task_ui_cfg", "layout_guild_task"}}));

  red_packet_tips_ = std::make_unique<GuildRedPacketTips>(data_);
  // The tour opens the first packet of the page's order, as a tap on its cell would.
  const auto open_first = [this] {
    const std::vector<GuildRedPocketView> live = data_.red_pockets.GetRedPocketListInfoPrune();
    if (!live.empty()) data_.red_pockets.SetSaveRedPocketInfo(live.front().entry);
    OpenGuildRedPacketView();
  };
  scope_ += Tour::Add(*red_packet_tips_, open_first);
  scope_ += FunOpen::Instance().RegisterRoute(
      red_packet_tips_->Name(),
      [open_first](std::optional<int>, const RouteParams&) { open_first(); });
}

// ---- Red packets --------------------------------------------------------------------------------

void GuildCtrl::OpenGuildRedPacketView() {
  if (!red_packet_tips_->IsOpen()) red_packet_tips_->Open();
}

bool GuildCtrl::UseRedItemOpenRedPacket(int item_id) {
  const std::vector<int>& red_items = data_.RedPacketItemIds();
  if (std::ranges::find(red_items, item_id) == red_items.end()) return false;
  FunOpen::Instance().OpenViewByName(GuideModuleName::Guild, GuildViewIndex::HB);
  return true;
}

void GuildCtrl::OnGuildRedPocketListInfo(const SCGuildRedPocketListInfo& message) {
  const GuildRedPocketListChange change = data_.red_pockets.SetRedPocketListInfo(message);
  if (change.show_tip) {
    Hud::ShowTip(red_pocket_tip_, {.type = MAINUI_TIP_TYPE::REDPOCKET, .on_click = [] {
                                     FunOpen::Instance().OpenViewByName(GuideModuleName::Guild,
                                                                        GuildViewIndex::HB);
                                   }});
  } else {
    red_pocket_tip_.Reset();
  }
  for (const std::string& text : change.announcements) {
    ChatCtrl::Instance().SendChannelChat(CHANNEL_TYPE::GUILD, text);
  }
  GuildViewFlush(GuildViewIndex::HB);
  Remind::Instance().DoRemind(RemindId::guild_redpacket);
}

void GuildCtrl::OnGuildRedPocketDistributeInfo(const SCGuildRedPocketDistributeInfo& message) {
  data_.red_pockets.SetRedPocketDistributeInfo(message);
  if (red_packet_tips_->IsOpen()) red_packet_tips_->Flush();
}

// ---- Calls for help -----------------------------------------------------------------------------

void GuildCtrl::OnSCGuildMemberSos(const SCGuildMemberSos& message) {
  if (message.member_uid == RoleData::Vo().role_id) return;
  if (Scene::Instance().GetSceneType() != SceneType::Common) return;
  if (help_tips_.contains(message.member_uid)) return;
  const GuildHelpRecord record{.x = message.member_pos_x,
                               .y = message.member_pos_y,
                               .member_uid = message.member_uid,
                               .scene_id = message.member_scene_id,
                               .name = message.member_name,
                               .camp = RoleData::Vo().camp};
  Token tip = Hud::AddTip({.type = MAINUI_TIP_TYPE::YUAN,
                           .most = kMostHelpTips,
                           .on_click = [this, record] { QiuJiuHandler(record); }});
  if (tip.Active()) help_tips_[record.member_uid] = std::move(tip);
}

void GuildCtrl::QiuJiuHandler(const GuildHelpRecord& record) {
  if (!alert_qiujiu_) alert_qiujiu_ = std::make_unique<Alert>();
  // The member chose the name: it enters the markup escaped.
  alert_qiujiu_->SetLableString(
      Lang("Guild", "QIUYUAN", CAMP_COLOR[record.camp].Hex(), EscapeMarkup(record.name)));
  alert_qiujiu_->SetOkFunc([this, record] { QiuJiuAlertOk(record); });
  alert_qiujiu_->SetCancelFunc([this, record] { QiuJiuAlertCancel(record); });
  alert_qiujiu_->Open();
}

void GuildCtrl::QiuJiuAlertCancel(const GuildHelpRecord& record) {
  help_tips_.erase(record.member_uid);
}

void GuildCtrl::QiuJiuAlertOk(const GuildHelpRecord& record) {
  Scene& scene = Scene::Instance();
  scene.ClearAllOperate();
  MoveToPosCache& cache = scene.GetMoveToPosCache();
  cache.SetTile({record.x, record.y});
  // With this reason the flight may go straight into another scene.
  cache.cache_reason = std::string(CacheReason::kEscortRescue);
  scene.GetSceneLogic().FlyToPos({record.x, record.y}, record.scene_id, SceneObjType::Unknown,
                                 false);
  cache.cache_reason.clear();
  help_tips_.erase(record.member_uid);
}

// ---- The rally ----------------------------------------------------------------------------------

void GuildCtrl::OnGuildCall(const SCGuildCall& message) {
  if (!guild_call_alert_) guild_call_alert_ = std::make_unique<Alert>();
  guild_call_alert_->SetLableString(Lang("Guild", "GuildCallFollow"));
  // A later rally while the dialog is open takes its place.
  guild_call_alert_->SetOkFunc([message] {
    if (message.target_sceneid >= kFirstNoFlyScene && message.target_sceneid <= kLastNoFlyScene)
      return SysMsgCtrl::ErrorRemind(Lang("Chat", "NoFlyScene"));
    TaskCtrl::SendFlyByShoe(message.target_sceneid, {message.caller_x, message.caller_y});
  });
  guild_call_alert_->Open();
}

// ---- A member's death ---------------------------------------------------------------------------

void GuildCtrl::OnSCGuildTuanZhangBeenKilled(const SCGuildTuanZhangBeenKilled& message) {
  Scene& scene = Scene::Instance();
  if (scene.GetCurFbSceneCfg().be_killed_rumor != 1 || IS_ON_CROSSSERVER()) return;
  const RoleVo& role = RoleData::Vo();
  if (role.guild_id <= 0 || !scene.HasMainRole()) return;
  const TilePos at = scene.GetMainRole().GetLogicPos();
  const std::string scene_name = scene.GetSceneName();
  // The killer chose the name, so it goes in escaped; the place is a link of chat's own making.
  const std::string place = ChatLink::Point(scene_name, at.x, at.y, scene.GetSceneId()).tag;
  const std::string text =
      Lang("Guild", "TuanZhangBeenKilledText", GuildPosts::PostName(role.guild_post),
           EscapeMarkup(role.role_name), scene_name, EscapeMarkup(message.killer_name), place);
  ChatCtrl::Instance().SendChannelChat(CHANNEL_TYPE::GUILD, text);
}

}  // namespace corvanth
