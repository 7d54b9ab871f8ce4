#pragma once

#include <vector>

#include "base/geometry.h"
#include "base/token.h"
#include "framework/tables/config_manager.h"

namespace corvanth {

class Character;

// The objects that the console window puts into the scene. The server knows nothing of them.
class TestObjects {
 public:
  TestObjects();

  void ToggleMonsterGrid();
  void ToggleNpc();
  void ToggleDoor();
  void AddMonsters();
  void DeleteMonsters() { Delete(add_monster_list_); }
  void ScaleMonstersBy(float change) const;
  void AddRoles();
  void DeleteRoles() { Delete(add_role_list_); }
  void PlayEffect() const;
  static void ChargeAtEnemy();

 private:
  using Ids = std::vector<int>;

  struct ClientTestTable {
    struct Row {
      int test_monster_id = 0;
      int test_effect_id = 0;
      int test_door_id = 0;
      FIELDS(test_monster_id, test_effect_id, test_door_id)
    };

    static constexpr TableName kTable{"client_test", TableFolder::kOlder};
    Row client_test;
    FIELDS(client_test)
  };

  // Returns whether there was anything to delete.
  static bool Delete(Ids& ids);
  void AddMonster(Ids& ids, TilePos tile, int direction, int pose) const;
  void OnChangeScene();

  Table<ClientTestTable> table_;
  Ids test_monster_list_;
  Ids test_npc_list_;
  Ids add_monster_list_;
  Ids add_role_list_;
  Ids door_list_;
  Scope scope_;
};

}  // namespace corvanth
