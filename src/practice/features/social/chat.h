#pragma once

#include <deque>

#include "base/seam.h"
#include "practice/feature.h"
#include "practice/features/social/chat_gate.h"
#include "protocol/chat.h"

namespace corvanth::practice {

// Relays the channels and the private lines, keeps the blacklists, and serves the word list. The
// pen friend and the bots answer whispers, and the bots talk now and then.
class ChatRelay : public Feature {
 public:
  explicit ChatRelay(Server& server);
  void OnEnter(Player& player) override;
  void OnTick(double elapsed) override;
  void FillSettings(ClientSettings& settings) override;

  ChatSender SenderOf(Player& player);
  // Adds what another feature knows of a player who speaks, such as the cosmetics in use.
  Hooks<void(Player&, ChatSender&)> decorate{"decorate"};
  // Whether a guild line of the player's that is marked as a red packet's announces one that the
  // player really handed out; one vouched for is spent. Unvouched, the mark is taken off.
  Hooks<bool(Player&)> vouches_packet_line{"vouches_packet_line"};

 private:
  struct Answer {
    double time = 0;
    int64_t to_uid = 0;
    SCSingleChatAck line;
  };

  void OnChannelChat(Player& player, const CSChannelChatReq& request);
  bool Hears(Player& listener, Player& speaker, CHANNEL_TYPE channel) const;
  SingleChatResult Whisper(Player& player, const CSSingleChatReq& request);
  void OnAddBlack(Player& player, const CSAddBlackReq& request);
  void OnDeleteBlack(Player& player, const CSDeleteBlackReq& request);
  void LetABotTalk();
  void PenFriendWrites();
  void SoundAHorn(const RoleVo& bot, ChatSender sender);
  void SpeakByVoice(const ChatSender& sender);
  void SpreadHearsay(const RoleVo& bot);
  HttpResponse WordList(const HttpRequest& request) const;
  int64_t Timestamp() const;

  ChatGate gate_;
  Secret sign_key_;
  // Small talk leaves the shared generator, and so the rest of the world, alone.
  Random small_talk_;
  std::deque<Answer> answers_;
  double next_talk_time_ = 0;
  bool hushed_ = false;  // No small talk until a GM command lets the crowd talk again.
  size_t lines_said_ = 0;
  size_t crowd_turns_ = 0;
  size_t horns_sounded_ = 0;
  size_t hearsay_spread_ = 0;
};

}  // namespace corvanth::practice
