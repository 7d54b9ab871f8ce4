/*
 * Sets up a modal window that asks to close on a click anywhere. Loading calls CreateRecordList,
 * whose body is empty like those of the open, flush and release callbacks, so these add nothing to
 * the configured title and layout.
 */
#include "features/bosses/lobby/vip_enter_consum_view.h"

#include "framework/language.h"

namespace corvanth {

VipEnterConsumView::VipEnterConsumView()
    : XuiBaseView({.title = Lang("Boss", "VipEnterCostTitle"),
                   .config_tab = {{"boss_vip_enter_ui_cfg", "layout_vip_enter_consum"}},
                   .is_modal = true,
                   .is_any_click_close = true}) {}

VipEnterConsumView::~VipEnterConsumView() = default;

void VipEnterConsumView::LoadCallBack(int, int) { CreateRecordList(); }

void VipEnterConsumView::OpenCallBack() {}

void VipEnterConsumView::OnFlush(const FlushRequests&, int) {}

void VipEnterConsumView::ReleaseCallBack() {}

void VipEnterConsumView::CreateRecordList() {}

}  // namespace corvanth
