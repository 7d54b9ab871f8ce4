#pragma once

#include "base/geometry.h"
#include "base/handle.h"

namespace corvanth {

class HpBoard;
class ModelAnimate;
class Node;
struct HotSpringGameTable;

// One monster of the mini-game's grid, on the arena, with its health bar.
class HotMonster {
 public:
  static constexpr int kFullHp = 5;

  HotMonster(Node& arena, const HotSpringGameTable& table, int index, Vec2 position);
  ~HotMonster();
  HotMonster(const HotMonster&) = delete;
  HotMonster& operator=(const HotMonster&) = delete;

  void SetMonsterType(int monster_type);
  int GetMonsterType() const { return monster_type_; }
  int GetIndex() const { return index_; }
  void SetIndex(int index) { index_ = index; }
  int GetHp() const { return hp_; }
  void SetHp(int hp);
  // Shrinks and swells back: the fall.
  void SetDead();
  Vec2 GetPosition() const { return position_; }
  void SetPosition(Vec2 position);
  void SetVisible(bool visible);
  bool IsVisible() const;
  // Whether an arena point lies on the monster's figure.
  bool IsClick(Vec2 point) const;
  void OnClick() { is_select_ = true; }
  void CancelSelect() { is_select_ = false; }
  bool IsSelected() const { return is_select_; }

 private:
  const HotSpringGameTable& table_;
  Handle<ModelAnimate> monster_display_;
  Handle<HpBoard> hp_board_;
  int index_ = 0;
  int hp_ = kFullHp;
  int monster_type_ = 0;
  bool is_select_ = false;
  Vec2 position_;
};

}  // namespace corvanth
