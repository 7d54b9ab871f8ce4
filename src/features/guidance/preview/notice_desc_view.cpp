/*
 * Describes one feature in a window of its own. SetFunNoticeData keeps a copy of the row and opens
 * the window, OnFlush fills the nodes from that copy, and closing empties it.
 */
#include "features/guidance/preview/notice_desc_view.h"

#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "player/role/role_data.h"
#include "ui/render_unit.h"

namespace corvanth {
namespace {

constexpr int kIconEffect = 166;
constexpr double kEffectFrameSeconds = 0.17;
constexpr Vec2 kEffectOffset{1, 0};
constexpr int kEffectZOrder = 7;

}  // namespace

NoticeDescView::NoticeDescView()
    : XuiBaseView({.title = Lang("Notice", "PreviewTitle"),
                   .config_tab = {{"notice_ui_cfg", "layout_notice_desc"}},
                   .texture_path_list = {"res/xui/notice.png", "res/xui/bizuo.png"}}) {}

void NoticeDescView::SetFunNoticeData(NoticeRow row) {
  row_ = std::move(row);
  Open();
  // Asked for explicitly, since the window may already be open with another row's text.
  Flush();
}

void NoticeDescView::LoadCallBack(int, int) {
  // Over the icon, a pixel to its right, among the description's nodes rather than inside the icon.
  Node& icon = GetNode("img_icon");
  // Built once on loading and placed by the icon's bounds at that time; OnFlush changes the
  // picture but doesn't move the effect.
  RenderUnit::CreateEffect(kIconEffect, *icon.Parent(),
                           {.position = icon.BoundsInParent().Center() + kEffectOffset,
                            .z_order = kEffectZOrder,
                            .frame_interval = kEffectFrameSeconds});
}

void NoticeDescView::OnFlush(const FlushRequests&, int) {
  // A row without an icon path leaves the icon's picture as it was, whereas the name's picture
  // below is set every time.
  if (const std::string icon = row_.IconPath(); !icon.empty()) Image("img_icon").SetPicture(icon);
  Image("img_icon_name").SetPicture(row_.fun_name.empty() ? "" : ResPath::GetNotice(row_.fun_name));
  Rich("rich_fun_desc").Set(row_.fun_describe);
  // As it stands: 0 or below once the role has reached the level.
  const int64_t levels_to_go = int64_t{row_.open_level} - RoleData::Vo().level;
  // A feature that opens at 30 gives 3 at level 27 and -2 at level 32.
  Rich("rich_open_need").Set(Lang("Notice", "OpenNoticeDesc", row_.notice1, levels_to_go));
}

void NoticeDescView::CloseCallBack(CloseReason) { row_ = {}; }

}  // namespace corvanth
