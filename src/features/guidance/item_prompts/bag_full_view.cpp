/*
 * Offers two ways out of a bag that is nearly full, and closes once the chosen one has been
 * started.
 */
#include "features/guidance/item_prompts/bag_full_view.h"

#include "features/guidance/item_prompts/item_prompts.h"
#include "features/inventory/bag/role_bag_ctrl.h"
#include "framework/language.h"

namespace corvanth {

BagFullView::BagFullView()
    : XuiBaseView({.title = Lang("Guide", "BagFullTitle"),
                   .config_tab = {{"guide_ui_cfg", "layout_bag_full"}}}) {}

void BagFullView::LoadCallBack(int, int) {
  OnClick("btn_OK", [this] {
    RoleBagCtrl::Instance().OpenAutoSellView();
    Close();
  });
  OnClick("btn_cancel", [this] {
    ItemPrompts::Instance().open_devour();
    Close();
  });
  // The button calls open_devour, so it shows only while that seam has a provider.
  Show("btn_cancel", ItemPrompts::Instance().open_devour.Provided());
  Arrange("layout_answers");
}

}  // namespace corvanth
