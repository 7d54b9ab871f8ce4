/*
 * Rolls one horn line at a time from right to left across a clipped strip and calls back once it
 * has passed. A new Roll replaces the line under way.
 */
#include "features/social/chat/horn_ticker.h"

#include "engine/actions/actions.h"
#include "features/social/chat/chat_markup.h"
#include "framework/language.h"
#include "ui/text/markup.h"

namespace corvanth {

HornTicker::HornTicker(const Look& look) : look_(look), text_(&Add<RichText>()) {
  SetClipsChildren(true);
  text_->SetName("rich_horn");
  text_->SetAnchor({0, 0.5});
  text_->SetVisible(false);
}

void HornTicker::Roll(const ChatMsgInfo& horn, std::function<void()> on_passed) {
  std::string server;
  if (horn.speaker_type != SPEAKER_TYPE::SPEAKER_TYPE_LOCAL) {
    server = Lang("Login", "Fu", Format("%d", horn.server_id)) + "-";
  }
  // The name is plain text and must be escaped before it joins markup; the content is markup
  // already.
  std::string name = EscapeMarkup(horn.username);
  if (look_.colours_server) name = server + name;
  if (look_.colours_colon) name += ":";
  std::string sender = Colored(name, look_.name_color);
  if (!look_.colours_server) sender = server + sender;
  if (!look_.colours_colon) sender += ":";
  const std::string words = horn.IsAudio() ? "" : WithSmallFaces(horn.content);
  RichTextUtil::ParseRichText(*text_, sender + words, look_.font_size, look_.text_color,
                              {.from_player = horn.from_uid != 0});

  using namespace actions;
  // In a strip 400 wide, a text of 250 with a trail of 50 moves 700, from x 400 to -300, so its
  // right end stops 50 beyond the left edge. Dividing by the speed keeps long and short lines
  // equally fast.
  const float distance = ContentSize().width + text_->TextSize().width + look_.trail;
  text_->StopAllActions();
  text_->SetVisible(true);
  text_->SetPosition({ContentSize().width, ContentSize().height / 2});
  text_->RunAction(Sequence(
      {MoveBy(distance / look_.speed, {-distance, 0.0F}), Hide(), Call(std::move(on_passed))}));
}

void HornTicker::Stop() {
  // This drops the pending callback too, so a stopped line never reports that it passed.
  text_->StopAllActions();
  text_->SetVisible(false);
}

}  // namespace corvanth
