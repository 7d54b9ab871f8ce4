/*
 * Runs the dialog that picks how many of one item to use. SetData stores the request and flushes,
 * and OnFlush turns it into a fresh count_ from the bag, the daily uses and the suggestion. The
 * slider and the buttons then change only count_, and ShowCount redraws from it, so the number,
 * the slider and the box agree. OnConfirm reads the same count_ and either uses the items or hands
 * them to the over-cap view.
 */
#include "features/growth/offline_rest/user_offline_view.h"

#include "base/format.h"
#include "engine/nodes/label.h"
#include "features/common/items/base_cell.h"
#include "features/growth/offline_rest/offline_rest_ctrl.h"
#include "features/inventory/bag/bag_seams.h"
#include "framework/constants/colors.h"
#include "framework/resources/ui_folders.h"
#include "player/items/item_data.h"
#include "ui/widgets/slider.h"

namespace corvanth {
namespace {

constexpr int kFullPercent = 100;
// The slider is drawn from the settings' pictures, at this scale of their own size.
constexpr float kSliderScale = 0.7F;

WidgetStyle SliderStyle(Size room) {
  WidgetStyle style = Theme::Style("slider");
  style.picture.value = ResPath::GetSetting("setting_porg_bg");
  style.picture_on.value = ResPath::GetSetting("setting_porg");
  style.icon.value = ResPath::GetSetting("offline_btn");
  // Dividing by the scale cancels the later SetScale: a room 210 wide gives a slider 300 wide,
  // drawn at 210 again.
  style.w = room.width / kSliderScale;
  style.h = room.height / kSliderScale;
  return style;
}

// The ball is the slider's last picture, drawn over its track and fill.
float BallX(const Node& slider) {
  // Relies on the ball being the last child; a slider without children reads as 0.
  const auto children = slider.Children();
  return children.empty() ? 0 : children.back()->Position().x;
}

}  // namespace

UserOffLineView::UserOffLineView(const OfflineRestData& data)
    : XuiBaseView({.name = "UserOffLineView",
                   .config_tab = {{"offlinerest_ui_cfg", "layout_use_offline"}},
                   .texture_path_list = {"res/xui/setting.png"},
                   .is_modal = true}),
      data_(data) {}

void UserOffLineView::SetData(int item_id, std::optional<int64_t> default_num) {
  // Both values are stored before the flush, because OnFlush reads them from the members.
  item_id_ = item_id;
  default_num_ = default_num;
  Open();
  Flush();
}

void UserOffLineView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  cell_ = Place<BaseCell>("ph_offline_cell");
  const std::string_view slot = "layout_use_offline/ph_sliding";
  slider_ = Place<Slider>(slot, SliderStyle(GetNode(slot).ContentSize()));
  slider_->SetScale(kSliderScale);
  slider_->SetRange(0, kFullPercent);
  slider_->SetOnChange([this](int percent) {
    count_.SetPercent(percent);
    ShowCount();
  });
  // Both resting positions are taken at load, before ShowCount first moves the box; it adds every
  // later shift to them.
  num_box_x_ = GetNode("layout_num").Position().x;
  start_ball_x_ = BallX(*slider_);
  OnClick("btn_sub", [this] {
    count_.Minus();
    ShowCount();
  });
  OnClick("btn_add", [this] {
    count_.Plus();
    ShowCount();
  });
  OnClick("btn_confirm", [this] { OnConfirm(); });
  OnClick("btn_cancel", [this] { Close(); });
}

void UserOffLineView::OnFlush(const FlushRequests&, int) {
  const ItemData& items = ItemData::Instance();
  const ItemConfig* config = ItemData::GetItemConfig(item_id_);
  const int64_t held = items.GetItemNumInBagById(item_id_);
  // Stays empty when the item has no daily limit or no config. A limit of 5 with 2 uses made gives
  // 3.
  std::optional<int64_t> uses_left;
  if (config && config->use_daytimes > 0) {
    uses_left = config->use_daytimes - items.GetItemUseTimes(item_id_);
  }
  // The count is built anew, so a flush drops whatever the player had picked.
  count_ = BatchUseCount(held, uses_left, default_num_);
  if (cell_) cell_->SetData({.item_id = item_id_, .num = held, .is_bind = 1});
  Text("lbl_item_name").Set(config ? config->name : "");
  if (config) Text("lbl_item_name").SetColor(ITEM_COLOR[config->color]);
  // The classic books answer how much inner breath the role can still take in.
  const Seam<int64_t()>& breath = BagSeams::Instance().inner_energy_room;
  // This limit has to follow the rebuilding of count_ above, which would otherwise discard it. The
  // seam is called only once it is known to be provided.
  if (IsClassicBook(item_id_) && config && breath.Provided()) {
    const std::optional<int64_t> room = ClassicBookRoom(breath(), config->param1);
    if (room) count_.LimitTo(*room);
  }
  ShowCount();
}

void UserOffLineView::ShowCount() {
  Text("lbl_num").Set(Format("%d", count_.Count()));
  const double percent = count_.SliderPercent();
  if (!slider_) return;
  // The cast drops the fraction, so 66.7 puts the slider at 66; the number shown comes from count_
  // and is not affected.
  slider_->SetValue(static_cast<int>(percent));
  // The count's box rides above the slider's ball, which moves at the slider's scale.
  const float ball_x = (BallX(*slider_) - start_ball_x_) * kSliderScale;
  // The shift is measured from the resting position: a ball 100 further along in the slider's
  // space moves the box by 70.
  Node& box = GetNode("layout_num");
  box.SetPosition({num_box_x_ + ball_x, box.Position().y});
}

void UserOffLineView::OnConfirm() {
  const int64_t count = count_.Count();
  // With nothing to use, confirming just closes the dialog.
  if (count < 1) return Close();
  // Past the cap nothing is used here: the item and the count pass to the other view. Items that
  // add no offline time never take this branch.
  if (data_.IsOverstep(item_id_, count)) {
    OfflineRestCtrl::Instance().OpenOfflineOverstepView(item_id_, count);
    return Close();
  }
  OfflineRestCtrl::UseItems(item_id_, count);
  OfflineRestCtrl::OpenAfterUse(item_id_);
  Close();
}

}  // namespace corvanth
