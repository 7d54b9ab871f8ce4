/*
 * Fills the fishing pop-up and sends the player on to the cross server. Loading builds the title,
 * the reward cells and the button handlers; each showing writes the time text and then asks for a
 * flush, which redraws the shengwang figure. The join button looks at the activity's state on the
 * client first, and only an open activity leads to a request and closes the window. The cells live
 * as nodes in the window's layout, while this class keeps handles to them and drops those on
 * release.
 */
#include "features/arenas/kuafu_fishing/kuafu_fishing_entry_view.h"

#include "base/format.h"
#include "base/maths.h"
#include "features/arenas/cross_server/cross_server_ctrl.h"
#include "features/common/items/base_cell.h"
#include "features/events/activity_hall/activity_hall_data.h"
#include "framework/constants/colors.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/tab_index.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "player/activity/activity_data.h"
#include "player/role/role_data.h"
#include "player/unlock/fun_open.h"
#include "protocol/activity_type.h"
#include "ui/controls/desc_tip.h"
#include "ui/notices/sys_msg_ctrl.h"

namespace corvanth {
namespace {

constexpr float kCellSpacing = 95;
constexpr float kShowTimeFont = 22;

}  // namespace

KuafuFishingEntryView::KuafuFishingEntryView()
    : XuiBaseView({.name = "KuafuFishingEntryView",
                   .view_name = std::string(GuideModuleName::Fishing),
                   .title = Lang("Fishing", "EntryTitle"),
                   .config_tab = {{"act_fishing_ui_cfg", "layout_kuafu_fishing"}},
                   .texture_path_list = {"res/xui/fishing.png"},
                   .is_modal = true}) {}

KuafuFishingEntryView::~KuafuFishingEntryView() = default;

void KuafuFishingEntryView::LoadCallBack(int, int loaded_times) {
  // Loading can run more than once, and the title is wanted only from the first run.
  if (loaded_times == 1) CreateTopTitle(ResPath::GetFishing("t_fish_title_name"));
  CreateItemSlot();
  OnClick("btn_action", [this] { OnClickHandler(); });
  OnClick("btn_kuafu_fishing_tip", [] {
    DescTip::SetContent(Lang("Fishing", "FishTips"), Lang("Fishing", "FishTipsTitle"));
  });
  OnClick("layout_shengwang_shop", [] {
    FunOpen::Instance().OpenViewByName(GuideModuleName::Shop, TabIndex::shop_shengwang);
  });
}

// Cell n shows reward n - 1 of the activity's hall row, and hides when there is none.
void KuafuFishingEntryView::CreateItemSlot() {
  // Handles from an earlier load go first, so the list holds exactly kRewardCells entries
  // afterwards.
  cells_.clear();
  const std::optional<ActivityHallRow> row =
      ActIvityHallData::Instance().GetActivityCfgByType(ACTIVITY_TYPE::kf_FISHING);
  Node& first = GetNode("ph_item_cell");
  for (int i = 0; i < kRewardCells; ++i) {
    BaseCell& cell = GetNode("layout_kuafu_fishing").Add<BaseCell>();
    cell.SetName(Format("cell_reward_%d", i + 1));
    const Size size = first.ContentSize();
    // A node's position is that of its anchor point, so the anchor's share of the size is taken
    // off to reach the corner. With x 200, anchor 0.5 and width 80 the corner is at 160.
    const Vec2 corner{first.Position().x - first.Anchor().x * size.width,
                      first.Position().y - first.Anchor().y * size.height};
    // The cells run to the right from the placeholder's corner, at offsets 0, 95, 190 and 285.
    cell.SetFrame({{corner.x + kCellSpacing * static_cast<float>(i), corner.y}, size});
    const ItemDataWrapper* item = row ? At(row->reward_item, i) : nullptr;
    cell.SetVisible(item != nullptr);
    if (item) cell.SetData(*item);
    cells_.emplace_back(cell);
  }
}

void KuafuFishingEntryView::ShowIndexCallBack(int) {
  RichText& show_time = Rich("rich_kuafu_fishing_show_time");
  show_time.SetAlign(HAlign::kRight, VAlign::kCenter);
  RichTextUtil::ParseRichText(show_time, Lang("Fishing", "KuaFuFishing"), kShowTimeFont,
                              COLOR3B::LIGHT_BROWN);
  Flush();
}

void KuafuFishingEntryView::OnFlush(const FlushRequests&, int) {
  // Read from the role at each flush, so the figure is as fresh as the last flush.
  Text("lbl_shengwang_value").Set(Format("%d", RoleData::Vo().shengwang));
}

void KuafuFishingEntryView::OnClickHandler() {
  // While the activity is closed the player gets a message, nothing is sent and the window stays
  // open.
  if (!ActivityData::Instance().GetActivityIsOpen(ACTIVITY_TYPE::kf_FISHING)) {
    SysMsgCtrl::ErrorRemind(Lang("Activity", "HuoDongWeiKaiQi"));
    return;
  }
  CrossServerCtrl::SendCrossStartReq(ACTIVITY_TYPE::kf_FISHING);
  Close();
}

void KuafuFishingEntryView::ReleaseCallBack() { cells_.clear(); }

}  // namespace corvanth
