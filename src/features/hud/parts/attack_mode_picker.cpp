#include "features/hud/parts/attack_mode_picker.h"

#include "features/hud/hud_api.h"
#include "features/hud/mainui_data.h"
#include "framework/language.h"
#include "player/role/role_data.h"
#include "protocol/game_enum.h"
#include "protocol/scene_type.h"
#include "ui/notices/sys_msg_ctrl.h"

namespace corvanth {
namespace {

constexpr int kModes[] = {GameEnum::ATTACK_MODE_PEACE, GameEnum::ATTACK_MODE_GUILD,
                          GameEnum::ATTACK_MODE_ALL, GameEnum::ATTACK_MODE_BANGPAI};

// Each row's words, by their entry in AttackModeText: peace reads the third, the cross-realm guild
// hunt the fourth.
constexpr std::pair<int, int> kModeTexts[] = {{GameEnum::ATTACK_MODE_PEACE, 3},
                                              {GameEnum::ATTACK_MODE_GUILD, 1},
                                              {GameEnum::ATTACK_MODE_ALL, 2},
                                              {GameEnum::ATTACK_MODE_BANGPAI, 4}};

constexpr float kRowPitch = 56;

std::string RowName(int mode) { return Format("layout_mode_%d", mode); }

}  // namespace

AttackModePicker::AttackModePicker() : HudPiece("layout_modes") {
  SetVisible(false);
  SetOnClick([this] { SetVisible(false); });
  for (const auto& [mode, entry] : kModeTexts) {
    Text(Format("lbl_mode_%d", mode)).Set(LangAt("Mainui", "AttackModeText", entry));
  }
  for (const int mode : kModes) {
    OnClick(RowName(mode), [this, mode] {
      SetVisible(false);
      hud::SendSetAttackMode(mode);
    });
  }
}

void AttackModePicker::Open() {
  if (!MainuiData::CanPickAttackMode()) {
    return SysMsgCtrl::ErrorRemind(Lang("Activity", "CannotChangeMode"));
  }
  // The rows are those of the first opening, wherever it is opened later.
  if (!has_rows_) {
    has_rows_ = true;
    Show(RowName(GameEnum::ATTACK_MODE_BANGPAI),
         MainuiData::CurSceneType() == SceneType::CROSS_LIEKUN);
  }
  OnResize();
  SetVisible(true);
  FlushAttackSelectState();
}

// A mode that changes while the list is open, as on entering a place that sets it, moves the mark.
void AttackModePicker::OpenCallback() {
  GetScope() += RoleData::Instance().NotifyAttrChange(&RoleVo::attack_mode, [this] {
    if (IsVisible()) FlushAttackSelectState();
  });
}

void AttackModePicker::FlushAttackSelectState() {
  for (const int mode : kModes) {
    Show(Format("img_chosen_%d", mode), mode == RoleData::Vo().attack_mode);
  }
}

// The list ends below its last row that is shown.
void AttackModePicker::OnResize() {
  HudPiece::OnResize();
  if (GetNode(RowName(GameEnum::ATTACK_MODE_BANGPAI)).IsVisible()) return;
  Node& list = GetNode("layout_modes");
  const Rect frame = list.BoundsInParent();
  list.SetFrame({frame.x, frame.y + kRowPitch, frame.width, frame.height - kRowPitch});
  Arrange("layout_modes");
}

}  // namespace corvanth
