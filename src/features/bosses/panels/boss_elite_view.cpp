#include "features/bosses/panels/boss_elite_view.h"

#include "features/bosses/boss_api.h"
#include "features/bosses/panels/boss_panel_kit.h"

namespace corvanth {
namespace {

// At the left of the screen, a little below its centre, beside the boss list.
constexpr Vec2 kAlign = {0, 0.5};
constexpr Vec2 kOffset = {330, -20};

}  // namespace

BossEliteView::BossEliteView()
    : XuiBaseView({.config_tab = {{"boss_scene_ui_cfg", "layout_elite"}},
                   .is_modal = false,
                   .align = kAlign,
                   .offset = kOffset}) {}

void BossEliteView::LoadCallBack(int, int) {
  OnClick("btn_switch", [this] { OnClickSwitch(); });
}

void BossEliteView::OnClickSwitch() {
  boss::SetEliteMonsterList(elite_next_);
  elite_next_ = !elite_next_;
  Show("layout_bubble", false);
}

void BossEliteView::ChangePositionX(bool flag) { SlideX(GetRootNode(), flag); }

}  // namespace corvanth
