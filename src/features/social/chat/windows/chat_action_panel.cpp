/*
 * Fills the chat window's "+" panel with its icon buttons, slides the panel up and down, and
 * carries out the action behind a tapped icon. The panel and its cover are nodes of the window's
 * layout, reached through handles. The channel is asked of the input at the moment of the tap, so
 * the refusals follow the tab the player is on then.
 */
#include "features/social/chat/windows/chat_action_panel.h"

#include "engine/actions/actions.h"
#include "features/social/chat/chat_ctrl.h"
#include "features/social/chat/chat_msg_input.h"
#include "features/social/chat/chat_rules.h"
#include "features/social/chat/windows/chat_view_icon.h"
#include "framework/language.h"
#include "player/role/role_data.h"

namespace corvanth {
namespace {

using ChatRules::Refuse;

struct Icon {
  std::string_view picture;
  std::string_view word;
};
// The order is tied to Choice: entry n is placed at ph_action_n and its number is cast to a
// Choice. "img_dice" is fourth, so it stands at ph_action_4 and acts as kDice. An entry that moves
// here must move in the enum too.
constexpr Icon kIcons[] = {{"img_chat_item", "word_item"},
                           {"img_coordinate", "word_coordinate"},
                           {"img_word_face", "word_word_face"},
                           {"img_dice", "word_dice"},
                           {"btn_redenvelopes", "word_redenvelopes"},
                           {"img_call", "word_call"}};
constexpr Vec2 kRise{0, 55};
constexpr double kSeconds = 0.2;

}  // namespace

// lowered_ is read through panel_, so panel_ must stay declared before it in the class.
ChatActionPanel::ChatActionPanel(const LayoutNodes& window, ChatMsgInput& input)
    : panel_(window.GetNode("layout_actions")),
      cover_(window.GetNode("layout_cover")),
      input_(input),
      lowered_(panel_->Position()) {
  int number = 0;
  for (const Icon& icon : kIcons) {
    ++number;
    window.Place<ChatViewIcon>(Format("ph_action_%d", number), icon.picture,
                               ChatWordPicture{icon.word},
                               [this, number] { OnBottomIconClick(Choice{number}); });
  }
  panel_->SetOpacity(0);
  // The cover's visibility doubles as the panel's open state, so there is no flag to keep in step.
  window.OnClick("btn_add", [this] { SetShown(!cover_->IsVisible()); });
  cover_->SetOnClick([this] { SetShown(false); });
}

void ChatActionPanel::SetShown(bool shown) {
  using namespace actions;
  cover_->SetVisible(shown);
  // A slide may still be running. Both moves aim at fixed positions, not offsets, so turning back
  // halfway still ends exactly at lowered_ or 55 above it. Hide comes last, after the fade has
  // played.
  panel_->StopAllActions();
  panel_->RunAction(
      shown ? Sequence({Show(), Spawn({FadeIn(kSeconds), MoveTo(kSeconds, lowered_ + kRise)})})
            : Sequence({Spawn({FadeOut(kSeconds), MoveTo(kSeconds, lowered_)}), Hide()}));
}

void ChatActionPanel::OnBottomIconClick(Choice choice) const {
  ChatCtrl& chat = ChatCtrl::Instance();
  const CHANNEL_TYPE channel = input_->GetChannel();
  switch (choice) {
    case Choice::kItem:
      return chat.OpenItem();
    case Choice::kPosition:
      return chat.GetMainRolePos();
    case Choice::kPhrase:
      if (channel == CHANNEL_TYPE::PRIVATE) return void(Refuse("PrivateNoImg"));
      return chat.OpenWordFace();
    case Choice::kDice:
      return input_->SendDice();
    case Choice::kRedPacket:
      if (channel != CHANNEL_TYPE::GUILD) return void(Refuse("HongBaoTips"));
      return ChatSeams::Instance().send_red_packet();
    case Choice::kGuildCall:
      // The channel is checked before the guild, so a player without a guild who taps this in the
      // world channel gets "GuildCallTips", not "NoGuild".
      if (channel != CHANNEL_TYPE::GUILD) return void(Refuse("GuildCallTips"));
      if (RoleData::Vo().guild_id <= 0) return void(Refuse("NoGuild"));
      return ChatSeams::Instance().call_guild();
  }
}

}  // namespace corvanth
