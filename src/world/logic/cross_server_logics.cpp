#include "world/logic/cross_server_logics.h"

#include "base/count_down_manager.h"
#include "base/maths.h"
#include "engine/nodes/sprite.h"
#include "player/role/role_data.h"
#include "ui/controls/number_bar.h"
#include "ui/render_unit.h"
#include "world/actors/main_role.h"
#include "world/logic/base_scene_logic.h"
#include "world/scene/hud_link.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

// Below the scene's other pieces of the interface.
constexpr int kBadgeOrder = -1;
constexpr int kBadgeTag = 0;
constexpr double kTickSeconds = 1;

}  // namespace

// ---- The kept attack mode ---------------------------------------------------------------------

void KeptAttackMode::Keep() { mode_ = RoleData::Vo().attack_mode; }

void KeptAttackMode::Restore(bool force) {
  if (!mode_) return;
  HudLink::Instance().set_attack_mode(*mode_, force);
  mode_.reset();
}

// ---- The count-down badge ---------------------------------------------------------------------

SceneCountDownBadge::SceneCountDownBadge(Look look) : look_(std::move(look)) {}

SceneCountDownBadge::~SceneCountDownBadge() {
  countdown_.Reset();
  if (Node* layout = layout_.Get()) layout->RemoveFromParent();
}

bool SceneCountDownBadge::IsShown() const {
  const Node* layout = layout_.Get();
  return layout != nullptr && layout->IsVisible();
}

bool SceneCountDownBadge::IsCounting() const { return CountDownManager::HasCountDown(look_.key); }

void SceneCountDownBadge::SetShown(bool shown) {
  if (Node* layout = layout_.Get()) layout->SetVisible(shown);
}

void SceneCountDownBadge::Close() {
  countdown_.Reset();
  CountDownManager::RemoveCountDown(look_.key);
  SetShown(false);
}

void SceneCountDownBadge::Build() {
  auto layout = std::make_unique<Node>();
  Sprite& picture = layout->Add<Sprite>(look_.picture);
  picture.SetAnchor({0, 0});
  picture.SetPosition({0, 0});
  layout->SetContentSize(picture.ContentSize());
  NumberBar& digits = layout->Add<NumberBar>(look_.digit_root);
  digits.SetName("rich_num");
  digits.SetAnchor({0, 1});
  digits.SetPosition(look_.digits_at);
  digits_ = digits;
  layout->SetAnchor({0.5, 0.5});
  if (look_.place) layout->SetPosition(look_.place());
  layout_ = HandleRenderUnit().AddUi(std::move(layout), kBadgeOrder, kBadgeTag);
}

void SceneCountDownBadge::Open(double remaining) {
  SetShown(true);
  if (IsCounting()) return;
  if (!IsBuilt()) Build();
  SetShown(remaining > 0);
  if (remaining <= 0) return;
  if (NumberBar* digits = digits_.Get()) digits->SetNumber(CeilToInt(remaining));
  countdown_ = CountDownManager::AddCountDown(
      look_.key, {.total_time = remaining,
                  .interval = kTickSeconds,
                  .on_update =
                      [this](double elapsed, double total) {
                        if (NumberBar* digits = digits_.Get())
                          digits->SetNumber(CeilToInt(total - elapsed));
                      },
                  .on_complete =
                      [this] {
                        CountDownManager::RemoveCountDown(look_.key);
                        SetShown(false);
                      }});
}

// ---- Shared rules -----------------------------------------------------------------------------

std::optional<TilePos> CrossServerRules::NearestMonsterRecord(double max_tiles) {
  Scene& scene = Scene::Instance();
  const TilePos from = scene.GetMainRole().GetLogicPos();
  std::optional<TilePos> nearest;
  double limit = max_tiles * max_tiles;
  for (const auto& [obj_id, record] : scene.GetObjMoveInfoList()) {
    const double distance = DistanceSquared(from, record.GetLogicPos());
    if (distance < limit && record.GetVo().obj_type == SceneObjType::Monster &&
        BaseSceneLogic::IsAttackMonster(record.GetVo().type_special_id)) {
      nearest = record.GetLogicPos();
      limit = distance;
    }
  }
  return nearest;
}

}  // namespace corvanth
