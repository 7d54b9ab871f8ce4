#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "features/social/guild/guild_part.h"
#include "features/social/guild/model/guild_data.h"
#include "protocol/guild_storage.h"

namespace corvanth {

class Alert;

// The members' fortune: the fortune page and the blessing page that opens from it, their
// messages and requests, and the HUD's tips of members who ask the main role for a blessing.
class GuildFortune : public GuildPart {
 public:
  explicit GuildFortune(GuildData& data);
  ~GuildFortune();

  static void SendGuildZhuLuckyReq(int64_t role_id) { Send(CSGuildZhuLuckyReq{role_id}); }
  static void SendGetAllGuildMemberLuckyInfo() { Send(CSGetAllGuildMemberLuckyInfo{}); }
  static void SendInviteLuckyZhufu(int64_t role_id) { Send(CSInviteLuckyZhufu{role_id}); }

  // A blessing tip was tapped: asks whether to bless the member who asked.
  void ClickTipsHandler(const GuildBlessingAsk& ask, int tip);

 private:
  void RegisterPages();
  void OnGuildLuckyInfo(const SCGuildLuckyInfo& message);
  void OnInviteLuckyZhufu(const SCInviteLuckyZhufu& message);
  void OnGuildLuckyChangeNotice(const SCGuildLuckyChangeNotice& message);
  void FlushPages();

  GuildData& data_;
  // The asks for a blessing by their order of arrival, and who asked, by role id.
  std::map<int, Token> blessing_tips_;
  int last_blessing_tip_ = 0;
  std::map<int64_t, GuildBlessingAsk> yunshi_uid_list_;
  // The dialog that asks, made on first use.
  std::unique_ptr<Alert> alert_window_;
};

}  // namespace corvanth
