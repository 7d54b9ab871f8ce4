#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/geometry.h"
#include "features/social/chat/chat_msg_info.h"
#include "protocol/chat.h"

namespace corvanth {

// The chat window's tabs. The last three open other windows.
enum class ChatWindowIndex {
  System = 1,
  World,
  Private,
  Guild,
  Team,
  Blacklist,
  Setting,
  Location
};

// What other features ask of chat (docs/chat.md). A send that is refused tells the player why,
// and gives false; while no chat runs, sends give false and the rest does nothing.
namespace chat {

bool Running();

// ---- Sending. Content is markup, as ChatLinks::FormattingMsg makes it. ----

// Tells the telemetry service of a line as the player gave it, before its links became markup
// (a voice message by its sound's name). The channel send reports the line it sends once more.
void ReportTypedLine(CHANNEL_TYPE channel, const std::string& typed);
// What the player has written or spoken. In the world channel it starts the cool-down.
bool SendTo(ChatTarget target, const std::string& content,
            CHAT_CONTENT_TYPE type = CHAT_CONTENT_TYPE::TEXT);
// The line shows when the server echoes it.
bool SendChannelChat(CHANNEL_TYPE channel, const std::string& content,
                     CHAT_CONTENT_TYPE type = CHAT_CONTENT_TYPE::TEXT);
// To a friend, refused with the reason when the role is no friend or the text is empty or too
// long. With `keep_copy` the line joins the player's own chat log; with `convert` the text is
// taken as typed and its links become markup.
bool SendPrivateChatMsg(int64_t role_id, const std::string& text,
                        CHAT_CONTENT_TYPE type = CHAT_CONTENT_TYPE::TEXT, bool keep_copy = true,
                        bool convert = true);
// Straight to a player, friend or not: the server relays it and judges.
void SendSingleChat(int64_t role_id, const std::string& content,
                    CHAT_CONTENT_TYPE type = CHAT_CONTENT_TYPE::TEXT);
void SendCurrentTransmit(bool is_auto_buy, const std::string& content, CHAT_CONTENT_TYPE type,
                         SPEAKER_TYPE speaker_type);
void SendAddBlackReq(int64_t role_id);
void SendDeleteBlackReq(int64_t role_id);

// ---- Lines of the client's own making ----

// The time is the server's; 0 for now.
void AddSystemMsg(std::string text, int64_t time = 0);
void AddChannelMsg(ChatMsgInfo info);
// The markup of a place that a tap in chat flies to: a tile of a scene.
std::string PointLink(std::string_view scene_name, int x, int y, int scene_id);

// ---- Windows ----

void Open(std::optional<ChatWindowIndex> tab = {});
// Opens the conversation with a player, who is looked up by name unless it has begun already.
void AddPrivateRequset(const std::string& name, std::function<void()> on_success = {},
                       int64_t role_id = 0);
// The face and item pickers open that far from the middle of the screen, the guild panel's
// beside it.
void OpenFace(Vec2 offset = {});
void OpenBigFace();
void CloseFace();
void OpenItem(Vec2 offset = {});
void CloseItem();
void FlushChatWindowIcon();
// Picks the place where the main role stands, into the box that the pickers write into.
void GetMainRolePos();
// The title badge that stands for a VIP level, for the levels that have one.
std::optional<std::string> GetVipRes(int vip_level);

}  // namespace chat
}  // namespace corvanth
