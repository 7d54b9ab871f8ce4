#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "practice/feature.h"
#include "protocol/chat.h"
#include "protocol/role_vo.h"

namespace corvanth::practice {

// Who may say what: the client's rules of chat, from the same tables and constants, kept again
// here because a client can be made to skip them.
class ChatGate {
 public:
  explicit ChatGate(Server& server);

  // The levels at which the role may speak, as the server tells them: none once its top-ups reach
  // the waiver.
  SCChatLevelLimit LevelLimits(Player& player) const;
  // Empty when the line may go out, or else why it may not.
  std::optional<std::string> RefuseChannelLine(Player& player, const CSChannelChatReq& request);
  std::optional<std::string> RefuseWhisper(Player& player, const CSSingleChatReq& request) const;

 private:
  // A phrase from the picker or a roll of the dice, which a role of any level may send.
  bool IsReadyLine(const std::string& content) const;
  std::optional<std::string> RefuseFreeText(Player& player, const RoleVo& role,
                                            CHAT_CONTENT_TYPE type,
                                            const std::string& content) const;

  Server& server_;
  std::set<std::string> phrases_;  // As they are sent, with their faces as markup.
  std::string dice_line_;          // The format of a roll.
  int world_vip_level_ = 0;
  int private_vip_level_ = 0;
  int64_t free_text_recharge_ = 0;
  // By role id: when it last spoke to the world, on the server's clock.
  std::map<int64_t, double> last_world_lines_;
};

}  // namespace corvanth::practice
