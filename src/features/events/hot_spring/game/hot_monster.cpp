#include "features/events/hot_spring/game/hot_monster.h"

#include "base/format.h"
#include "engine/actions/actions.h"
#include "features/common/model_animate.h"
#include "features/events/hot_spring/game/san_xiao_rules.h"
#include "framework/resources/res_path.h"
#include "world/actors/boards/hp_board.h"

namespace corvanth {
namespace {

constexpr int kBoardZOrder = 1000;
constexpr float kBoardHeight = 100;
// On the ring at the monster's feet: the rows stand too close for a bar over the tallest heads.
constexpr float kBoardAboveType = -12;
constexpr double kFullPercent = 100;
constexpr double kFallSeconds = 0.2;
constexpr float kFallScale = 0.1F;
// The part of the arena that the figure covers, about its feet.
constexpr float kFigureHalfWidth = 50;
constexpr float kFigureHeight = 130;

Rect Around(Vec2 feet) {
  return {feet.x - kFigureHalfWidth, feet.y, 2 * kFigureHalfWidth, kFigureHeight};
}

// The HUD hides the bars of the scene that lie under its buttons; a bar in this window lies over
// the HUD and always shows.
class ArenaHpBoard : public HpBoard {
 public:
  void DrawWithChildren(Canvas& canvas) const override { Node::DrawWithChildren(canvas); }
};

}  // namespace

HotMonster::HotMonster(Node& arena, const HotSpringGameTable& table, int index, Vec2 position)
    : table_(table), index_(index), position_(position) {
  ModelAnimate& display = arena.Add<ModelAnimate>(ResPath::GetMonsterAnimPath);
  display.SetName(Format("monster_%d", index + 1));
  display.SetPosition(position);
  display.SetVisible(true);
  monster_display_ = display;
  HpBoard& board = arena.AddChild(std::make_unique<ArenaHpBoard>(), kBoardZOrder);
  board.SetProgress(ResPath::GetTitle("hp_board"));
  board.SetBgProgress(ResPath::GetTitle("hp_board_bg"));
  board.SetPercent(kFullPercent);
  board.SetVisible(true);
  board.SetPosition(position + Vec2{0, kBoardHeight});
  hp_board_ = board;
}

HotMonster::~HotMonster() {
  if (Node* display = monster_display_.Get()) display->RemoveFromParent();
  if (Node* board = hp_board_.Get()) board->RemoveFromParent();
}

// A type that does not change keeps its look.
void HotMonster::SetMonsterType(int monster_type) {
  if (monster_type == monster_type_) return;
  monster_type_ = monster_type;
  if (monster_display_) monster_display_->Show(SanXiaoRules::MonsterResOf(table_, monster_type));
  if (hp_board_) hp_board_->SetPosition(position_ + Vec2{0, kBoardAboveType});
}

void HotMonster::SetHp(int hp) {
  hp_ = hp;
  if (hp_board_) hp_board_->SetPercent(static_cast<double>(hp) / kFullHp * kFullPercent);
}

void HotMonster::SetDead() {
  using namespace actions;
  const auto fall = [] {
    return Sequence({ScaleTo(kFallSeconds, kFallScale), ScaleTo(kFallSeconds, 1)});
  };
  for (Node* node :
       {static_cast<Node*>(monster_display_.Get()), static_cast<Node*>(hp_board_.Get())}) {
    if (node == nullptr) continue;
    node->StopAllActions();
    node->RunAction(fall());
  }
}

void HotMonster::SetPosition(Vec2 position) {
  position_ = position;
  if (monster_display_) monster_display_->SetPosition(position);
}

void HotMonster::SetVisible(bool visible) {
  if (monster_display_) monster_display_->SetVisible(visible);
  if (hp_board_) hp_board_->SetVisible(visible);
}

bool HotMonster::IsVisible() const { return monster_display_ && monster_display_->IsVisible(); }

bool HotMonster::IsClick(Vec2 point) const {
  return IsVisible() && Around(position_).Contains(point);
}

}  // namespace corvanth
