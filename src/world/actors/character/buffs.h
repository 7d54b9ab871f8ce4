#pragma once

#include <cstdint>
#include <map>

#include "engine/nodes/animate_sprite.h"

namespace corvanth {

class Character;

// The buff mark of a character's record, and one effect sprite for each buff that is on.
class Buffs {
 public:
  explicit Buffs(Character& owner) : owner_(owner) {}

  void SetMark(uint64_t mark);
  // A type outside 0 to 63 changes nothing.
  void Switch(int buff_type, bool on);
  void UpdateBuffEffect();
  void SetVisible(bool visible);

  bool Has(int buff_type) const { return sprites_.contains(buff_type); }
  bool IsTransformed() const;
  AnimateSprite* GetSkillBuff() const;
  void SetHeight(float y);
  void SetOpacity(int opacity);

 private:
  uint64_t Mark() const;
  void Show(int buff_type);
  void Drop(int buff_type);

  Character& owner_;
  std::map<int, Handle<AnimateSprite>> sprites_;
  bool visible_ = true;
};

}  // namespace corvanth
