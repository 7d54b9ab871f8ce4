#include "features/guidance/guide/eye_opening.h"

#include "base/timers.h"
#include "engine/actions/actions.h"
#include "engine/nodes/sprite.h"
#include "ui/render_unit.h"
#include "ui/windows/zorders.h"

namespace corvanth {
namespace {

constexpr int kStages = 5;
constexpr double kStageSeconds = 0.6;
constexpr std::string_view kUpperLid = "res/xui/guide/eye_up.png";
constexpr std::string_view kLowerLid = "res/xui/guide/eye_down.png";

// Each stage parts the lids by one more fifth of their way, slowing as it ends, so the eyes open
// by five blinks' worth rather than in one slide.
Action Part(Vec2 way) {
  std::vector<Action> stages;
  for (int stage = 0; stage < kStages; ++stage) {
    stages.push_back(actions::Ease(actions::MoveBy(kStageSeconds, way / kStages), easing::SineOut));
  }
  return actions::Sequence(std::move(stages));
}

}  // namespace

EyeOpening::~EyeOpening() { Remove(); }

void EyeOpening::Play() {
  Remove();
  RenderUnit& unit = HandleRenderUnit();
  const Size screen = unit.GetSize();
  const Size lid{screen.width, screen.height / 2};
  Node& layer = unit.AddUi(std::make_unique<Node>(), COMMON_CONSTS::ZORDER_GUIDE);
  layer.SetName("open_eye");
  layer.SetContentSize(screen);
  // The player waits for the eyes: every touch stops here.
  layer.SetOnClick([] {});
  for (const bool upper : {true, false}) {
    Sprite& picture = layer.Add<Sprite>(upper ? kUpperLid : kLowerLid, lid);
    picture.SetAnchor({0, upper ? 0.0F : 1.0F});
    picture.SetPosition({0, lid.height});
    picture.RunAction(Part({0, upper ? lid.height : -lid.height}));
  }
  layer_ = layer;
  end_ = GlobalTimerQuest::AddDelayTimer([this] { Remove(); }, kStages * kStageSeconds);
}

void EyeOpening::Remove() {
  end_.Reset();
  if (Node* layer = layer_.Get()) layer->RemoveFromParent();
  layer_ = nullptr;
}

}  // namespace corvanth
