#include "features/social/guild/help/guild_help.h"

#include <string>
#include <utility>

#include "features/hud/hud.h"
#include "features/social/chat/chat_api.h"
#include "features/social/chat/chat_seams.h"
#include "framework/constants/colors.h"
#include "framework/global_config.h"
#include "framework/language.h"
#include "framework/scene_events.h"
#include "framework/tables/fb_scene_config_table.h"
#include "player/guild/guild_posts.h"
#include "player/role/role_data.h"
#include "player/task/task_ctrl.h"
#include "ui/controls/alert.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/text/markup.h"
#include "world/actors/main_role.h"
#include "world/logic/base_scene_logic.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

// At most this many calls for help stand on the HUD at once.
constexpr int kMostHelpTips = 3;
// The rally cannot fly into these scenes.
constexpr int kFirstNoFlyScene = 1300;
constexpr int kLastNoFlyScene = 1309;

}  // namespace

GuildHelp::GuildHelp() {
  RegisterProtocol<CSGuildCallUpOperate>();
  RegisterProtocol<CSSendGuildSosReq>();
  RegisterProtocol<CSGuildBackToStation>();
  RegisterProtocol<CSGuildCallOperate>();
  RegisterProtocol(&GuildHelp::OnSCGuildMemberSos);
  RegisterProtocol(&GuildHelp::OnGuildCall);
  RegisterProtocol(&GuildHelp::OnSCGuildTuanZhangBeenKilled);
  scope_ += GlobalEventSystem::Bind(SceneEventType::SCENE_CHANGE_COMPLETE,
                                    [this](SceneType, SceneType new_type) {
                                      // Help requests stand only in common scenes.
                                      if (new_type != SceneType::Common) help_tips_.clear();
                                    });
  scope_ += ChatSeams::Instance().call_guild.Provide(
      [] { SendGuildCallOperate(GUILD_CALL_OPERA_TYPE::GUILD_CALL_CALL); });
}

GuildHelp::~GuildHelp() = default;

// ---- Calls for help -----------------------------------------------------------------------------

void GuildHelp::OnSCGuildMemberSos(const SCGuildMemberSos& message) {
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

void GuildHelp::QiuJiuHandler(const GuildHelpRecord& record) {
  if (!alert_qiujiu_) alert_qiujiu_ = std::make_unique<Alert>();
  // The member chose the name: it enters the markup escaped.
  alert_qiujiu_->SetLableString(
      Lang("Guild", "QIUYUAN", CAMP_COLOR[record.camp].Hex(), EscapeMarkup(record.name)));
  alert_qiujiu_->SetOkFunc([this, record] { QiuJiuAlertOk(record); });
  alert_qiujiu_->SetCancelFunc([this, record] { QiuJiuAlertCancel(record); });
  alert_qiujiu_->Open();
}

void GuildHelp::QiuJiuAlertCancel(const GuildHelpRecord& record) {
  help_tips_.erase(record.member_uid);
}

void GuildHelp::QiuJiuAlertOk(const GuildHelpRecord& record) {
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

void GuildHelp::OnGuildCall(const SCGuildCall& message) {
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

void GuildHelp::OnSCGuildTuanZhangBeenKilled(const SCGuildTuanZhangBeenKilled& message) {
  Scene& scene = Scene::Instance();
  if (scene.GetCurFbSceneCfg().be_killed_rumor != 1 || IS_ON_CROSSSERVER()) return;
  const RoleVo& role = RoleData::Vo();
  if (role.guild_id <= 0 || !scene.HasMainRole()) return;
  const TilePos at = scene.GetMainRole().GetLogicPos();
  const std::string scene_name = scene.GetSceneName();
  // The killer chose the name, so it goes in escaped; the place is a link of chat's own making.
  const std::string place = chat::PointLink(scene_name, at.x, at.y, scene.GetSceneId());
  // The post's name in the notice's own list, or nothing for a role without a known post.
  const std::string post = GuildPosts::GUILD_POST_AUTHORITY_LIST(role.guild_post)
                               ? LangAt("Guild", "GuildPost", role.guild_post)
                               : std::string();
  const std::string text =
      Lang("Guild", "TuanZhangBeenKilledText", post, EscapeMarkup(role.role_name), scene_name,
           EscapeMarkup(message.killer_name), place);
  chat::SendChannelChat(CHANNEL_TYPE::GUILD, text);
}

}  // namespace corvanth
