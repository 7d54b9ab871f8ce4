// The guild controller's place for its red packets: the chat's way to their page.
#include <memory>

#include "features/social/chat/chat_seams.h"
#include "features/social/guild/guild_ctrl.h"
#include "features/social/guild/red_pocket/guild_red_pockets.h"
#include "features/social/guild/window/guild_view_index.h"
#include "framework/time_ctrl.h"

namespace corvanth {

void GuildCtrl::RegisterRedPockets() {
  scope_ += Bind(OtherEventType::PASS_DAY, [] { GuildRedPockets::AskForRedPocketList(); });
  scope_ += ChatSeams::Instance().open_red_packets.Provide([this] { Open(GuildViewIndex::HB); });

  red_pockets_ = std::make_unique<GuildRedPockets>(
      data_, GuildRedPocketHooks{.flush_page = [this] { GuildViewFlush(GuildViewIndex::HB); }});
}

}  // namespace corvanth
