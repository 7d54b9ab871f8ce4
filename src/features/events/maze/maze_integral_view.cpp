/*
 * Fills the list of score rewards and answers taps on its rows. A flush of the view hands the
 * model's reward list to the list view, and each row then draws itself from its own entry. A tap
 * sends the reward's seq through MazeCtrl and leaves the row's status alone, so the tag and box
 * change only when a row is flushed again.
 */
#include "features/events/maze/maze_integral_view.h"

#include "base/format.h"
#include "engine/nodes/animate_sprite.h"
#include "features/events/maze/maze_ctrl.h"
#include "features/events/maze/maze_target_render.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/resources/ui_folders.h"
#include "player/items/item_catalogue.h"
#include "ui/render_unit.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

constexpr int kListZ = 99;
constexpr int kCloseZ = 100;
constexpr int kClaimableTagEffect = 3055;
constexpr int kBoxFlashEffect = 3077;
constexpr float kBoxFlashScale = 0.9F;

}  // namespace

void MazeIntegralItemRender::PlayBoxFlash() {
  // The effect is made on the first call and kept, so later claims replay the same sprite.
  if (!box_flash_) {
    box_flash_ = RenderUnit::CreateEffect(std::nullopt, Image("img_box"), {.z_order = 10});
    box_flash_->SetScale(kBoxFlashScale);
  }
  box_flash_->Play(ResPath::GetEffectAnimPath(kBoxFlashEffect), {.loops = 1});
}

// The first reward's name is blue and the others' red.
void MazeIntegralItemRender::OnFlush() {
  const MazeIntegralVo& reward = GetData();
  // An item without a config gives an empty name, and the row still shows its count. Names are
  // escaped because they go into a markup string.
  const ItemConfig* config = ItemCatalogue::GetItemConfig(reward.reward_item.item_id);
  const std::string name = config ? EscapeMarkup(config->name) : std::string();
  const std::string_view color = GetIndex() <= 1 ? "{wordcolor;0278ff;" : "{wordcolor;ff2828;";
  Rich("rich_content").Set(Format("%s%s}X%d", color, name, reward.reward_item.num));
  Text("lbl_need").Set(Format("X%d", reward.need_jifen));
  Sprite& tag = Image("img_tag");
  Sprite& box = Image("img_box");
  // DEFAULT hides the tag over a closed box, YILINGQU shows tag_103 with an open box, and
  // WEILINGQU shows tag_100 with a closed box and plays the tag effect once per flush.
  tag.SetVisible(reward.status != DEFAULT);
  if (reward.status == YILINGQU) {
    tag.SetPicture(ResPath::GetCommon("tag_103"));
    SetMazeSpriteFrame(box, "maze_box_open");
    return;
  }
  SetMazeSpriteFrame(box, "maze_box_close");
  if (reward.status != WEILINGQU) return;
  tag.SetPicture(ResPath::GetCommon("tag_100"));
  if (!tag_effect_) tag_effect_ = RenderUnit::CreateEffect(std::nullopt, tag, {.z_order = 10});
  tag_effect_->Play(ResPath::GetEffectAnimPath(kClaimableTagEffect), {.loops = 1});
}

MazeIntegralView::MazeIntegralView(MazeCtrl& ctrl)
    : XuiBaseView({.name = "MazeIntegralView",
                   .config_tab = {{"maze_ui_cfg", 2}},
                   .texture_path_list = {"res/xui/maze.png"},
                   .is_modal = true,
                   .is_any_click_close = true,
                   .open_mode = OpenMode::OpenOnly}),
      ctrl_(ctrl) {}

void MazeIntegralView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  auto& list = Place<ListView<MazeIntegralItemRender>>("ph_listview");
  list.SetZOrder(kListZ);
  list.SetSelectCallBack(
      [this](const MazeIntegralVo& reward, int index) { OnSelect(reward, index); });
  listview_integral_ = list;
  GetNode("btn_close_window").SetZOrder(kCloseZ);
}

void MazeIntegralView::OnFlush(const FlushRequests&, int) {
  // The handle is empty until the first load and after ReleaseCallBack; a flush then does nothing.
  if (listview_integral_) listview_integral_->SetDataList(ctrl_.Data().GetMazeIntegralConfig());
}

void MazeIntegralView::OnSelect(const MazeIntegralVo& reward, int index) {
  if (listview_integral_->GetData(index) == nullptr) return;
  MazeCtrl::SendFetchMazeJifenReward(reward.seq);
  // The request has gone out by now; the status decides only whether the box flashes.
  if (reward.status != WEILINGQU) return;
  if (MazeIntegralItemRender* row = listview_integral_->GetItemAt(index)) row->PlayBoxFlash();
}

}  // namespace corvanth
