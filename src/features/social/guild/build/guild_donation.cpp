/*
 * Joins the guild's donation and building tabs to the guild window and carries their messages to
 * and from the server. The constructor registers the messages, adds both pages and then the tour's
 * stops, gathering what it adds in scope_. Pages and rows send through the static methods here,
 * and the server's word on a donation comes back to OnJuanXianResult, which only tells the player
 * the gain. The tour's column of rows is built when its stop opens and removed when it closes,
 * with tour_rows_ as the link between the two.
 */
#include "features/social/guild/build/guild_donation.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "base/format.h"
#include "features/social/guild/build/guild_build_page.h"
#include "features/social/guild/build/guild_build_rows.h"
#include "features/social/guild/build/guild_juanxian_page.h"
#include "features/social/guild/model/guild_data.h"
#include "features/social/guild/window/guild_view.h"
#include "features/social/guild/window/guild_view_index.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "player/remind/remind_id.h"
#include "ui/layout/layout_ref.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/render_unit.h"
#include "ui/windows/tour.h"

namespace corvanth {

GuildDonation::GuildDonation(GuildData& data) : data_(data) {
  RegisterProtocol<CSAddGuildExp>();
  RegisterProtocol<CSGuildUpLevel>();
  RegisterProtocol<CSGuildGetBuff>();
  RegisterProtocol<CSGuildDevelopOperate>();
  // Only this message comes in and has a handler; the four above are registered by type alone.
  RegisterProtocol(&GuildDonation::OnJuanXianResult);

  const std::string window(GuideModuleName::Guild);
  // std::ref makes the page work on this same GuildData; without it the factory would hold a copy
  // of its own.
  scope_ += TabRegistry::AddPage(
      window,
      GuildView::Tab(GuildViewIndex::JX, PageOf<GuildJuanxianPage>(std::ref(data_)),
                     {{"guild_build_ui_cfg", "layout_juanxian"}}, RemindId::guild_juanxian));
  scope_ += TabRegistry::AddPage(
      window, GuildView::Tab(GuildViewIndex::JS, PageOf<GuildBuildPage>(std::ref(data_)),
                             {{"guild_build_ui_cfg", "layout_build"}}));
  // The bar never shows the building tab, so the tour opens the window at it.
  scope_ += AddGuildTourStop("GuildBuildPage", GuildViewIndex::JS);
  AddTourRows();
}

// The four halls, then the guild's building stuffs (the construction token while it lists none),
// in one column in the middle of the screen.
void GuildDonation::AddTourRows() {
  static constexpr int kHalls = 4;
  static constexpr float kRowWidth = 460;
  static constexpr float kRowHeight = 96;
  const auto close = [this] {
    // Before the first opening there is no column, hence the test.
    if (tour_rows_) tour_rows_->RemoveFromParent();
  };
  // The lambda holds its own copy of close, since it outlives this method's locals.
  const auto open = [this, close] {
    // An earlier column goes first, so opening the stop twice does not leave two on the screen.
    close();
    RenderUnit& screen = RenderUnit::Instance();
    Node& column = screen.AddUi(std::make_unique<Node>());
    column.SetName("GuildBuildRows");
    // A copy, so that the token added below for an empty list does not enter the guild's record.
    // It is read at each opening, not when the stop is registered.
    std::vector<int> stuffs = data_.GUILDVO.stuff_list;
    if (stuffs.empty()) stuffs.push_back(data_.Config().other_config.jianshe_item_id);
    const int rows = kHalls + static_cast<int>(stuffs.size());
    // The y of the column's upper edge, with y growing upward. Four halls and one stuff make 5
    // rows of 96, or 480; on a screen 720 high the edge is at (720 + 480) / 2 = 600. The first row
    // is then placed at 504 and the last at 120, which leaves 120 above and below.
    const float top = (screen.GetHeight() + static_cast<float>(rows) * kRowHeight) / 2;
    const auto place = [&](RenderNode& row, int at) {
      row.SetPosition(
          {(screen.GetWidth() - kRowWidth) / 2, top - static_cast<float>(at + 1) * kRowHeight});
    };
    const LayoutRef hall_layout = FindLayout("guild_build_ui_cfg", "ph_hall_item");
    for (int hall = 1; hall <= kHalls; ++hall) {
      auto& row = column.Add<GuildBuffItem>();
      row.SetUiConfig(hall_layout);
      row.SetName(Format("hall_%d", hall));
      place(row, hall - 1);
      row.SetData(hall);
    }
    const LayoutRef stuff_layout = FindLayout("guild_build_ui_cfg", "ph_stuff_item");
    for (size_t k = 0; k < stuffs.size(); ++k) {
      auto& row = column.Add<GuildStuffItemRender>();
      row.SetUiConfig(stuff_layout);
      row.SetName(Format("stuff_%d", k + 1));
      // Stuffs follow the halls in the same column, so the first of them takes place 4, counted
      // from 0.
      place(row, kHalls + static_cast<int>(k));
      row.SetData(stuffs[k]);
    }
    // Kept only once the column is filled; close finds it through this handle.
    tour_rows_ = column;
  };
  scope_ += Tour::Add("GuildBuildRows", open, 0, close);
}

// The meaning of amount follows kind: the donation page passes gold for GOLD and a number of
// tokens for ITEM.
void GuildDonation::SendAddGuildExpReq(int kind, int64_t amount) {
  Send(CSGuildDevelopOperate{.operate_type = GUILD_BUILD_OPERA_TYPE::GUILD_DEVELOP_CONTRIBUTE,
                             .param1 = kind,
                             .param2 = amount});
}

void GuildDonation::SendGetBuffReq() {
  Send(CSGuildDevelopOperate{.operate_type = GUILD_BUILD_OPERA_TYPE::GUILD_DEVELOP_OPENGUWU});
}

// Each point of merit brings ten of guild experience.
void GuildDonation::OnJuanXianResult(const SCAddGuildExpSucc& message) {
  constexpr int64_t kExpPerMerit = 10;
  constexpr int64_t kMost = std::numeric_limits<int64_t>::max() / kExpPerMerit;
  // Bounds the merit so that the product below cannot overflow, which is undefined for signed
  // integers. The limit is 922337203685477580, and ten times that still fits. An ordinary merit of
  // 25 passes unchanged and is shown with 250 experience.
  const int64_t merit = std::clamp(message.add_gongxian, -kMost, kMost);
  SysMsgCtrl::ErrorRemind(Lang("Guild", "AddGongXianVal", merit, merit * kExpPerMerit));
}

}  // namespace corvanth
