/*
 * Fills a layer button and then applies the selection look itself, so a button given new data also
 * shows whether it is chosen.
 */
#include "features/bosses/boss_layer_button.h"

#include "framework/constants/colors.h"
#include "framework/resources/res_path.h"

namespace corvanth {

void BossLayerButton::OnFlush() {
  Text(LabelNode()).Set(GetData());
  OnSelectChange(IsSelect());
}

void BossLayerButton::OnSelectChange(bool selected) {
  Image(BackgroundNode()).SetPicture(ResPath::GetCommon(selected ? "btn_102" : "btn_101"));
  Text(LabelNode()).SetColor(selected ? COLOR3B::WHITE : COLOR3B::DEEP_BROWN);
}

}  // namespace corvanth
