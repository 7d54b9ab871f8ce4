#include "features/social/guild/build/guild_donation.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <string>

#include "features/social/guild/build/guild_build_page.h"
#include "features/social/guild/build/guild_juanxian_page.h"
#include "features/social/guild/window/guild_view.h"
#include "features/social/guild/window/guild_view_index.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "player/remind/remind_id.h"
#include "ui/notices/sys_msg_ctrl.h"

namespace corvanth {

GuildDonation::GuildDonation(GuildData& data) : data_(data) {
  RegisterProtocol<CSAddGuildExp>();
  RegisterProtocol<CSGuildUpLevel>();
  RegisterProtocol<CSGuildGetBuff>();
  RegisterProtocol<CSGuildDevelopOperate>();
  RegisterProtocol(&GuildDonation::OnAddGuildExpSucc);

  const std::string window(GuideModuleName::Guild);
  scope_ += TabRegistry::AddPage(
      window,
      GuildView::Tab(GuildViewIndex::JX, PageOf<GuildJuanxianPage>(std::ref(data_)),
                     {{"guild_build_ui_cfg", "layout_juanxian"}}, RemindId::guild_juanxian));
  scope_ += TabRegistry::AddPage(
      window, GuildView::Tab(GuildViewIndex::JS, PageOf<GuildBuildPage>(std::ref(data_)),
                             {{"guild_build_ui_cfg", "layout_build"}}));
  // The bar never shows the building tab, so the tour opens the window at it.
  scope_ += AddGuildTourStop("GuildBuildPage", GuildViewIndex::JS);
}

void GuildDonation::SendAddGuildExpReq(int kind, int64_t amount) {
  Send(CSGuildDevelopOperate{.operate_type = GUILD_BUILD_OPERA_TYPE::GUILD_DEVELOP_CONTRIBUTE,
                             .param1 = kind,
                             .param2 = amount});
}

void GuildDonation::SendGetBuffReq() {
  Send(CSGuildDevelopOperate{.operate_type = GUILD_BUILD_OPERA_TYPE::GUILD_DEVELOP_OPENGUWU});
}

// Each point of merit brings ten of guild experience.
void GuildDonation::OnAddGuildExpSucc(const SCAddGuildExpSucc& message) {
  constexpr int64_t kExpPerMerit = 10;
  constexpr int64_t kMost = std::numeric_limits<int64_t>::max() / kExpPerMerit;
  const int64_t merit = std::clamp(message.add_gongxian, -kMost, kMost);
  SysMsgCtrl::ErrorRemind(Lang("Guild", "AddGongXianVal", merit, merit * kExpPerMerit));
}

}  // namespace corvanth
