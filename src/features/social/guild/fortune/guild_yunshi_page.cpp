/*
 * Shows the main role's fortune colour on the left and the next one on the right, each with its
 * stars and bonuses. Showing the page asks the server for the members' fortunes, and the flush
 * that follows reads the result from GuildData. The number of blessings left comes from the same
 * data and is drawn even when no fortunes are known yet.
 */
#include "features/social/guild/fortune/guild_yunshi_page.h"

#include <algorithm>

#include "base/format.h"
#include "features/social/guild/fortune/guild_fortune.h"
#include "features/social/guild/fortune/yun_shi_zhu_fu_item_render.h"
#include "features/social/guild/model/guild_data.h"
#include "features/social/guild/window/guild_view_index.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "ui/text/markup.h"
#include "ui/windows/tabbed_view.h"

namespace corvanth {
namespace {

constexpr int kTopColor = 5;
constexpr int kOperationFont = 20;

}  // namespace

void GuildYunShiPage::InitGuildYunShiView() {
  OnClick("btn_yunshi", [this] { OnBtnYunShiZhuFu(); });
}

// Asked afresh, as on the blessing page: the last push may have told of one member only.
void GuildYunShiPage::ShowIndexCallBack() { GuildFortune::SendGetAllGuildMemberLuckyInfo(); }

void GuildYunShiPage::OnBtnYunShiZhuFu() { Window().ChangeToIndex(GuildViewIndex::ZF); }

void GuildYunShiPage::OnFlushGuildYunShiView() {
  const int left_today = data_.GetLuckyZhufuCfg() - data_.GetGuildZhuFuNum();
  RichText& operation = Rich("rich_operation_num");
  operation.SetHAlign(HAlign::kCenter);
  operation.Set(HtmlTool::GetHtml(Lang("Guild", "LuckyOperation", left_today), COLOR3B::LIGHT_BROWN,
                                  kOperationFont));
  if (data_.GetGuildLuckyInfo().member_luckyinfo_list.empty()) return;
  const auto& mine = data_.GetMyYunShiInfo();
  // Without an entry for the main role both halves keep what they showed before.
  if (!mine) return;
  const int color = mine->lucky_color;
  ShowHalf("left", color);
  // Colour 3 on the left puts 4 on the right; at the top colour both halves show 5.
  ShowHalf("right", color >= kTopColor ? kTopColor : color + 1);
}

void GuildYunShiPage::ShowHalf(std::string_view side, int color) {
  CreateYunShiStart(side, color);
  // A colour without a row shows 0% for both bonuses.
  const GuildMemberLuckyRow* row = data_.GetLuckyCfg(color);
  const std::string layout = Format("layout_yunshi_%s", side);
  Text(layout + "/lbl_yunshi_task_reward").Set(Format("%d%%", row ? row->task_factor : 0));
  Text(layout + "/lbl_yunshi_monster_drop").Set(Format("%d%%", row ? row->drop_factor : 0));
}

void GuildYunShiPage::CreateYunShiStart(std::string_view side, int color) {
  // At least one star is shown, so colour 0 looks like colour 1. Colour 3 shows three stars, all
  // with the picture for 3.
  const int shown = std::max(color, 1);
  for (int i = 1; i <= kStars; ++i) {
    Sprite& star = Image(Format("img_start_%s_%d", side, i));
    star.SetVisible(i <= shown);
    if (i <= shown) star.SetPicture(FortuneStarPicture(shown));
  }
  // Runs after the stars' visibility is set, so that the row is laid out for those now shown.
  Arrange(Format("layout_stars_%s", side));
}

}  // namespace corvanth
