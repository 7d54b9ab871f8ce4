/*
 * Shows a stone with the boss's name and a countdown to its return. LoadInfoFromVo builds the name
 * that InitAnimation then writes on the stone, so it has to run first. Update compares the return
 * time with the server clock and shows, rewrites or hides the whole model.
 */
#include "world/objects/boss_stone_obj.h"

#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/time_ctrl.h"
#include "world/objects/object_pieces.h"

namespace corvanth {
namespace {

constexpr EffectPiece kMist{191, {}, InnerLayerType::Main + 1, 1, FrameTime::ModuleEffect};
constexpr float kTextSize = 22;
constexpr float kStoneHeight = 75;
constexpr float kNameHeight = 250;
constexpr Size kNameBox{300, 300};
constexpr float kCountdownHeight = 180;
constexpr Size kCountdownBox{200, 250};
constexpr float kBoardHeight = 90;

// Both texts stand on the stone's own layer, centred in their boxes above the foot.
Label& AttachStoneText(DrawObj& model, std::string_view text, Color color, float height, Size box) {
  Label& label = AttachCaption(model, text, kTextSize, color, height, 0);
  label.SetBox(box);
  return label;
}

}  // namespace

BossStoneObj::BossStoneObj(std::shared_ptr<BossStoneVo> vo)
    : SceneObj(SceneObjType::BossStoneObj, std::move(vo)) {}

void BossStoneObj::LoadInfoFromVo() {
  const BossStoneVo& vo = GetVo();
  SetLogicPos(vo.Tile());
  // The level is added from 2 upwards: level 1 gives the bare name, level 60 gives the name
  // followed by "Lv.60".
  name_ = vo.boss_level > 1 ? Format("%s Lv.%d", vo.boss_name, vo.boss_level) : vo.boss_name;
}

void BossStoneObj::InitAnimation() {
  GetModel().AttachNode(std::make_unique<Sprite>(ResPath::GetScene("boss_dead_stone")),
                        {0, kStoneHeight});
  AttachEffect(GetModel(), kMist);
  AttachStoneText(GetModel(), name_, COLOR3B::G_Y, kNameHeight, kNameBox);
  // Stands until the first update writes the time.
  boss_live_time_ = AttachStoneText(GetModel(), "boss_live_time", COLOR3B::DARK_RED,
                                    kCountdownHeight, kCountdownBox);
  SetHeight(kBoardHeight);
}

void BossStoneObj::Update(double now, double) {
  // Read from the vo on each update, so a time given through SetBossStoneInfo counts from the next
  // one.
  const double seconds_left = static_cast<double>(GetVo().live_time) - TimeCtrl::GetServerTime();
  if (seconds_left <= 0) {
    // The stone is hidden, not removed: if live_time moves into the future again, the lines below
    // bring it back.
    if (GetModel().IsVisible()) GetModel().SetVisible(false);
    return;
  }
  // The text is rewritten at most once a second. After a refresh at 10.0, updates before 11.0 stop
  // here.
  if (now < next_refresh_time_) return;
  next_refresh_time_ = now + 1;
  boss_live_time_->Set(TimeUtil::FormatSecond(seconds_left) + Lang("Boss", "LiveTime"));
  if (!GetModel().IsVisible()) GetModel().SetVisible(true);
}

}  // namespace corvanth
