#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/tables/chat_table.h"
#include "protocol/chat.h"

namespace corvanth {

// Who may say what, and the tables behind that. A check that fails tells the player why.
namespace ChatRules {

// Shows a text of the Chat module as a tip. Always false: `return Refuse("NoTeam")`.
bool Refuse(std::string_view key);
bool ExamineLength(std::string_view text);
bool ExamineChannelRule(CHANNEL_TYPE channel);
bool ExaminePrivateLevel();
// The level, and the VIP level.
bool ExaminePrivateRule();
// The top-up and the level that typed and spoken lines need.
bool GetIsSendChat();

// False for an invitation to a team that the role is too low for. It shows nothing.
bool FiltrationMsg(std::string_view content);

std::vector<ChatPhraseRow> GetWordFaceCfg();
// The characters that read as digits or letters, which higher levels may write.
std::vector<std::string> GetIgnoreChatfilterList();
// The words of a greeting that came without any.
std::string GetRandomContent();

}  // namespace ChatRules
}  // namespace corvanth
