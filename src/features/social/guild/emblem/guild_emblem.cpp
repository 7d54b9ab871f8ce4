/*
 * Registers the emblem's tab and turns the server's level message into stored state and a redraw.
 * The page sends its requests through the static senders, and the answer comes back to the handler
 * here. The handler reaches the page only through the shared GuildData and its flush signal, so it
 * needs no pointer to the page.
 */
#include "features/social/guild/emblem/guild_emblem.h"

#include <functional>
#include <string>

#include "features/social/guild/emblem/guild_longhui_page.h"
#include "features/social/guild/guild_api.h"
#include "features/social/guild/model/guild_data.h"
#include "features/social/guild/window/guild_view.h"
#include "features/social/guild/window/guild_view_index.h"
#include "framework/constants/guide_module_name.h"
#include "player/remind/remind_id.h"

namespace corvanth {

GuildEmblem::GuildEmblem(GuildData& data) : data_(data) {
  RegisterProtocol<CSXianshuOperate>();
  RegisterProtocol(&GuildEmblem::OnXianshuInfo);
  scope_ += TabRegistry::AddPage(
      std::string(GuideModuleName::Guild),
      GuildView::Tab(GuildViewIndex::LH, PageOf<GuildLonghuiPage>(std::ref(data_)),
                     {{"guild_emblem_ui_cfg", "layout_longhui"}}, RemindId::guild_longhun));
  scope_ += AddGuildTourStop("GuildLonghuiPage", GuildViewIndex::LH);
}

// The level is stored first, because the redraw asked for at the end reads it back from data_.
void GuildEmblem::OnXianshuInfo(const SCXianshuInfo& message) {
  data_.SetXianshuLv(message.xianshu_level);
  guild::RecountReminds();
  data_.flush_wanted.Emit(GuildViewIndex::LH);
}

}  // namespace corvanth
