/*
 * Builds the crystal gathering's follow panel and keeps its figures current. Init builds the frame
 * through slide_, adds the header, the rank link and the role info layout, and then fills it; the
 * controller calls FlushRoleInfo again when self info or a ranking arrives. The info_ handle tells
 * whether the layout exists, so refreshes outside the panel's life do nothing. Sliding and
 * visibility are left to slide_, and DestroyTaskView lets go of both.
 */
#include "features/arenas/kuafu_shuijing/shui_jing_follow.h"

#include "base/format.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "features/arenas/kuafu_shuijing/activity_rank_panel_view.h"
#include "features/arenas/kuafu_shuijing/kuafu_shuijing_ctrl.h"
#include "features/arenas/kuafu_shuijing/kuafu_shuijing_data.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "ui/render_unit.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

constexpr std::string_view kLayouts = "kuafu_shuijing_ui_cfg";
constexpr Size kCaptionSize = {110, 40};
constexpr float kRankFont = 20;
constexpr float kCaptionX = 12;

}  // namespace

// The hide button's handler holds this, so the panel must not outlast the object.
ShuiJingFollow::~ShuiJingFollow() { DestroyTaskView(); }

void ShuiJingFollow::Init() {
  if (IsBuilt()) return;
  MainuiMultiLayout* built = slide_.Build("ShuiJingFollow", {Width, Height}, kFromTop);
  // If no panel could be built, info_ stays empty and later refreshes return early.
  if (built == nullptr) return;
  MainuiMultiLayout& panel = *built;
  // Heights are measured from the bottom, so the button's distance from the top is subtracted from
  // the full height.
  slide_.AddShowButton({0, HandleRenderUnit().GetHeight() - kShowButtonFromTop},
                       {.name = "btn_sj_show",
                        .picture = ResPath::GetMainui("shuijing_btn_right"),
                        .size = kFollowShowButtonSize});
  BuildHeader(panel);
  LayoutPanel& info = panel.TextureLayout().Add<LayoutPanel>(kLayouts, "layout_sj_role_info");
  info.SetAnchor({0, 0});
  info.SetPosition({0, 0});
  // The handle must be set before FlushRoleInfo, which returns at once while it is empty.
  info_ = info;
  FlushRoleInfo();
}

void ShuiJingFollow::BuildHeader(MainuiMultiLayout& panel) {
  Node& header = panel.TextureLayout().Add<Node>();
  header.SetName("layout_sj_header");
  header.SetContentSize({Width, kHeaderHeight});
  // The header is held by its top left corner at the panel's full height, so it hangs down from
  // the top edge.
  header.SetAnchor({0, 1});
  header.SetPosition({0, Height});
  Sprite& back = header.Add<Sprite>(ResPath::GetCommon("title_bg_6"));
  back.SetContentSize({Width, kHeaderHeight});
  back.SetAnchor({0, 0});
  PushButton& caption = header.Add<PushButton>();
  caption.SetName("btn_sj_caption");
  caption.SetPicture(ResPath::GetMainui("word_info"));
  caption.SetContentSize(kCaptionSize);
  caption.SetAnchor({0, 0.5});
  caption.SetPosition({kCaptionX, kHeaderHeight / 2});
  PushButton& hide = header.Add<PushButton>();
  hide.SetName("btn_sj_hide");
  hide.SetPicture(ResPath::GetMainui("shuijing_btn_left"));
  hide.SetContentSize(kFollowShowButtonSize);
  hide.SetAnchor({0, 0.5});
  // Held by its left edge at the full width, the button sits just outside the panel's right side.
  hide.SetPosition({Width, kHeaderHeight / 2});
  hide.SetOnClick([this] { OnClickHide(); });

  Label& rank = panel.TextLayout().Add<Label>(Lang("ShuiJing", "ToLookRank"));
  rank.SetName("lbl_sj_look_rank");
  // The style is read, changed and set back so that only the font size differs from the label's
  // own.
  TextStyle style = rank.Style();
  style.size = kRankFont;
  rank.SetStyle(style);
  rank.SetBox({Width, kRankHeight});
  // On the role info's plate, along the panel's bottom edge below the figures.
  rank.SetAnchor({0, 0});
  rank.SetPosition({0, 0});
  rank.SetTouchEnabled(true);
  rank.SetOnClick([] { OnClickRank(); });
}

void ShuiJingFollow::FlushRoleInfo() {
  LayoutPanel* info = info_.Get();
  if (info == nullptr) return;
  const ShuiJingRoleInfo& role = data_.GetRoleInfo();
  info->Text("label_glod").Set(Format("%d", role.bind_gold));
  // This shows the gathers left: with 10 in the table and 3 done it reads 7. The subtraction is
  // done in 64 bits so that it cannot overflow an int.
  info->Text("label_cur_times")
      .Set(Format("%d", int64_t{data_.GetGatherTimes()} - role.gather_times));
  // Position 0 means no rank yet, so words stand there instead of a number.
  info->Text("label_cur_rank")
      .Set(role.rank_pos == 0 ? Lang("ShuiJing", "CurrRank") : Format("%d", role.rank_pos));
  info->Text("label_cur_jifen").Set(Format("%d", role.score));
  for (const CrossShuijingStone& stone : role.rf_stone_list) {
    // An item id of 0 or less ends the list, and nothing after it is read. An id that ItemID lacks
    // skips only that stone.
    if (stone.item_id <= 0) break;
    const auto label = ItemID.find(stone.item_id);
    if (label == ItemID.end()) continue;
    // The number ItemID gives picks the label: a stone mapped to 2 writes its count into
    // label_item_2.
    info->Text(Format("label_item_%d", label->second)).Set(Format("%d", stone.num));
  }
}

void ShuiJingFollow::OnClickRank() {
  // The click handler captures nothing, so the window and the rewards are both reached through the
  // controller's instance.
  KuafuShuiJingCtrl& ctrl = KuafuShuiJingCtrl::Instance();
  ctrl.RankView().SetRankData(ctrl.Data().GetRankRewardInfo());
}

void ShuiJingFollow::OnClickHide() { slide_.SlideOut(); }

void ShuiJingFollow::OnClickShow() { slide_.SlideIn(); }

void ShuiJingFollow::SetVisible(bool visible) { slide_.SetVisible(visible); }

bool ShuiJingFollow::GetVisible() const { return slide_.GetVisible(); }

void ShuiJingFollow::DestroyTaskView() {
  // The handle is emptied before the panel goes, so that no refresh can reach its layout. This
  // runs on leaving the scene and again from the destructor, so it must bear being called twice.
  info_ = {};
  slide_.Release();
}

}  // namespace corvanth
