/*
 * Passes calls from other features on to the chat controller, which is looked up afresh on each
 * call, so callers need not know whether it exists. Sends that report success give false without a
 * controller, and calls through WithChat are dropped. A few functions use static members of the
 * chat classes instead and need no running controller.
 */
#include "features/social/chat/chat_api.h"

#include <utility>

#include "features/social/chat/chat_ctrl.h"
#include "features/social/chat/chat_links.h"

namespace corvanth::chat {
namespace {

// Runs `act` on the chat controller when one runs.
template <typename Act>
void WithChat(Act&& act) {
  // `act` runs before this returns or not at all, which is why the callers' lambdas may capture
  // their parameters by reference.
  if (ChatCtrl* ctrl = ChatCtrl::TryInstance()) std::forward<Act>(act)(*ctrl);
}

}  // namespace

bool Running() { return ChatCtrl::TryInstance() != nullptr; }

bool SendTo(ChatTarget target, const std::string& content, CHAT_CONTENT_TYPE type) {
  ChatCtrl* ctrl = ChatCtrl::TryInstance();
  // False means either a refusal or no controller; Running tells the two apart.
  return ctrl != nullptr && ctrl->SendTo(std::move(target), content, type);
}

// Unlike SendTo, this starts no world cool-down after a line has gone.
bool SendChannelChat(CHANNEL_TYPE channel, const std::string& content, CHAT_CONTENT_TYPE type) {
  ChatCtrl* ctrl = ChatCtrl::TryInstance();
  return ctrl != nullptr && ctrl->SendChannelChat(channel, content, type);
}

// Pass `convert` as false for content that is already markup, as the controller's own SendTo does
// for private targets.
bool SendPrivateChatMsg(int64_t role_id, const std::string& text, CHAT_CONTENT_TYPE type,
                        bool keep_copy, bool convert) {
  ChatCtrl* ctrl = ChatCtrl::TryInstance();
  return ctrl != nullptr && ctrl->SendPrivateChatMsg(role_id, text, type, keep_copy, convert);
}

void SendSingleChat(int64_t role_id, const std::string& content, CHAT_CONTENT_TYPE type) {
  // Nothing is returned, and the controller keeps no copy of the line for the player's log.
  WithChat([&](ChatCtrl& c) { c.SendSingleChat(role_id, content, type); });
}

void SendCurrentTransmit(bool is_auto_buy, const std::string& content, CHAT_CONTENT_TYPE type,
                         SPEAKER_TYPE speaker_type) {
  ChatCtrl::SendCurrentTransmit(is_auto_buy, content, type, speaker_type);
}

void SendAddBlackReq(int64_t role_id) { ChatCtrl::SendAddBlackReq(role_id); }
void SendDeleteBlackReq(int64_t role_id) { ChatCtrl::SendDeleteBlackReq(role_id); }

void AddSystemMsg(std::string text, int64_t time) {
  WithChat([&](ChatCtrl& c) { c.AddSystemMsg(std::move(text), time); });
}

void AddChannelMsg(ChatMsgInfo info) {
  WithChat([&](ChatCtrl& c) { c.AddChannelMsg(std::move(info)); });
}

std::string PointLink(std::string_view scene_name, int x, int y, int scene_id) {
  return ChatLink::Point(scene_name, x, y, scene_id).tag;
}

void Open(std::optional<ChatWindowIndex> tab) {
  WithChat([&](ChatCtrl& c) { c.Open(tab); });
}

void AddPrivateRequset(const std::string& name, std::function<void()> on_success, int64_t role_id) {
  // `on_success` runs only after a look-up by name whose result is accepted. If the conversation
  // with `role_id` already exists, it is opened and the callback is never called.
  WithChat([&](ChatCtrl& c) { c.AddPrivateRequset(name, std::move(on_success), role_id); });
}

void OpenFace(Vec2 offset) {
  WithChat([offset](ChatCtrl& c) { c.OpenFace(offset); });
}
void OpenBigFace() {
  WithChat([](ChatCtrl& c) { c.OpenBigFace(); });
}
void CloseFace() {
  WithChat([](ChatCtrl& c) { c.CloseFace(); });
}
void OpenItem(Vec2 offset) {
  WithChat([offset](ChatCtrl& c) { c.OpenItem(offset); });
}
void CloseItem() {
  WithChat([](ChatCtrl& c) { c.CloseItem(); });
}
void FlushChatWindowIcon() {
  WithChat([](ChatCtrl& c) { c.FlushChatWindowIcon(); });
}
void GetMainRolePos() {
  WithChat([](ChatCtrl& c) { c.GetMainRolePos(); });
}

std::optional<std::string> GetVipRes(int vip_level) { return ChatData::GetVipRes(vip_level); }

}  // namespace corvanth::chat
