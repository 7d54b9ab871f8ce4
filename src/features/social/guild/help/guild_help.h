#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "features/social/guild/guild_part.h"
#include "features/social/guild/help/guild_help_record.h"
#include "protocol/guild.h"
#include "protocol/guild_red_pocket.h"

namespace corvanth {

class Alert;

// The members' calls for one another: a call for help that flies the helper to the caller, the
// rally, and the line that tells the guild's chat where a member fell.
class GuildHelp : public GuildPart {
 public:
  GuildHelp();
  ~GuildHelp();

  static void SendSendGuildSosReq(int sos_type) { Send(CSSendGuildSosReq{sos_type}); }
  static void SendGuildBackToStationReq(int guild_id) { Send(CSGuildBackToStation{guild_id}); }
  static void SendGuildCallUpOperate() { Send(CSGuildCallUpOperate{}); }
  static void SendGuildCallOperate(int operate) { Send(CSGuildCallOperate{operate}); }

 private:
  void OnSCGuildMemberSos(const SCGuildMemberSos& message);
  void OnGuildCall(const SCGuildCall& message);
  void OnSCGuildTuanZhangBeenKilled(const SCGuildTuanZhangBeenKilled& message);
  void QiuJiuHandler(const GuildHelpRecord& record);
  void QiuJiuAlertOk(const GuildHelpRecord& record);
  void QiuJiuAlertCancel(const GuildHelpRecord& record);

  // The HUD's calls for help, by member.
  std::map<int64_t, Token> help_tips_;
  // The help and rally dialogs, made on first use and reused.
  std::unique_ptr<Alert> alert_qiujiu_;
  std::unique_ptr<Alert> guild_call_alert_;
};

}  // namespace corvanth
