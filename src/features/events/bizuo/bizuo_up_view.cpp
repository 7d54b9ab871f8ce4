/*
 * Fills a modal pop-up with the image, two rewards and power figure of one daily-work level, and
 * sends the claim for it. Loading places the controls once, and each flush then looks up the
 * level's row afresh and writes it into them. The claim repeats that lookup instead of using
 * anything kept from the last flush, then closes the window.
 */
#include "features/events/bizuo/bizuo_up_view.h"

#include "features/common/items/base_cell.h"
#include "features/common/model_animate.h"
#include "features/events/bizuo/bizuo_ctrl.h"
#include "framework/constants/frame_time.h"
#include "framework/constants/scene_obj_state.h"
#include "framework/resources/res_path.h"
#include "ui/controls/number_bar.h"

namespace corvanth {
namespace {

constexpr int kDimOpacity = 200;
constexpr float kDigitSpace = -2;

void ShowReward(BaseCell& cell, const std::vector<ItemDataWrapper>& rewards, size_t at) {
  if (at < rewards.size()) {
    cell.SetData(rewards[at]);
  } else {
    // Cells are reused between flushes, so a row with fewer rewards has to empty the cell or it
    // would keep the previous item.
    cell.ClearData();
  }
}

}  // namespace

BiZuoUpView::BiZuoUpView()
    : XuiBaseView({.config_tab = {{"bizuo_ui_cfg", "layout_bizuo_up"}},
                   .texture_path_list = {"res/xui/role.png"},
                   .is_modal = true,
                   .background_opacity = kDimOpacity}) {}

void BiZuoUpView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  cell_1_ = Place<BaseCell>("ph_item_1");
  cell_2_ = Place<BaseCell>("ph_item_2");
  OnClick("btn_lingqu", [this] { OnClaim(); });
  display_ = Place<ModelAnimate>("ph_eqeffect", ResPath::GetMountAnimPath);
  display_->SetFrameInterval(FrameTime::ModuleEffect);
  display_->SetAction(SceneObjState::Jump2);
  power_ = Place<NumberBar>("ph_capability", "res/xui/common/num_107_");
  power_->SetSpace(kDigitSpace);
}

void BiZuoUpView::OnFlush(const FlushRequests&, int) {
  const BiZuoData& data = BiZuoCtrl::Instance().Data();
  const std::optional<SCDailyWorkAllInfo>& info = data.GetAllInfo();
  // Before any info has arrived, level 0 is looked up. A level without a row leaves the controls
  // as they were.
  const DailyWorkLevelRow* row = data.GetLevelCfgByLevel(info ? info->level : 0);
  if (row == nullptr) return;
  if (const DailyWorkLevelRow* look = data.GetEffectScaleValue(row->type)) {
    display_->SetScale(static_cast<float>(look->scale));
  }
  display_->Show(data.GetBiZuoEffect(row->type).value_or(0));
  ShowReward(*cell_1_, row->reward_item, 0);
  ShowReward(*cell_2_, row->reward_item, 1);
  power_->SetNumber(row->capability);
}

// The level sent comes from the table row, or is 0 without one. The window closes at once and does
// not wait for an answer.
void BiZuoUpView::OnClaim() {
  const BiZuoData& data = BiZuoCtrl::Instance().Data();
  const std::optional<SCDailyWorkAllInfo>& info = data.GetAllInfo();
  const DailyWorkLevelRow* row = data.GetLevelCfgByLevel(info ? info->level : 0);
  BiZuoCtrl::SendBiZuoOperate(DAILY_WORK_OPERA_REQ_TYPE::DW_OPERA_REQ_TYPE_FETCH_REWARD, 0,
                              row ? row->level : 0);
  Close();
}

}  // namespace corvanth
