/*
 * Builds its layout on the first request to show it and afterwards only toggles it; a request to
 * hide before then does nothing.
 */
#include "features/hud/parts/shielding_hint.h"

#include "ui/layout/layout_ref.h"
#include "ui/layout/xui.h"

namespace corvanth {
namespace {

constexpr std::string_view kRecord = "layout_lowfps";

}  // namespace

void ShieldingHint::SetShieldingDescIconVisble(bool visible) {
  if (!made_ && visible) {
    XUI::GeneratorUI(FindLayout("mainui_ui_cfg", kRecord), *this, *this);
    made_ = true;
    ArrangeAll();
  }
  if (made_) Show(kRecord, visible);
}

}  // namespace corvanth
