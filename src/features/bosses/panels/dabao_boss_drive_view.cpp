#include "features/bosses/panels/dabao_boss_drive_view.h"

#include "base/format.h"
#include "features/bosses/panels/boss_panel_kit.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"

namespace corvanth {
namespace {

constexpr std::string_view kCountDown = "drive_count";
constexpr double kSeconds = 10;

}  // namespace

DabaoBossDriveView::DabaoBossDriveView()
    : XuiBaseView({.config_tab = {{"boss_scene_ui_cfg", "layout_drive"}}, .is_modal = true}) {}

void DabaoBossDriveView::LoadCallBack(int, int) {
  OnClick("btn_ok", [this] { Close(); });
}

// Each showing counts its ten seconds afresh; closing, by the button or by the end, ends them.
void DabaoBossDriveView::OnFlush(const FlushRequests& requests, int) {
  if (!requests.All()) return;
  Image("img_word")
      .SetPicture(ResPath::GetBoss(Format("drive_boss_%d", static_cast<int>(from_type_))));
  UntilClose() += CountWholeSeconds(
      kCountDown, kSeconds,
      [this](int left) {
        Button("btn_ok").SetCaption(Format("%s(%d)", Lang("Common", "Confirm"), left));
      },
      [this] { Close(); });
}

}  // namespace corvanth
