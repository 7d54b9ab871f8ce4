#include <vector>

#include "base/maths.h"
#include "practice/features/character/roles.h"
#include "practice/features/growth/mount_ling_chong.h"
#include "practice/features/world/world.h"
#include "practice/server.h"
#include "protocol/mount.h"
#include "protocol/scene_view.h"

// Riding: getting on and off the riding mount, and the look that everyone in view then sees. The
// riding state is the mount lines' own flag, so their info messages carry it; the fight mount is
// switched by the lines, and only its look is shown from here. The spirit child wears the looks of
// the spirit pet, spirit steed and spirit wing lines, ridden or not.

namespace corvanth::practice {
namespace {

namespace Kind = MOUTN_LINGCHONG_APPE_TYPE;

// Where each line's look goes in the role's record, and the notice that tells of it.
struct LookPart {
  int RoleVo::*field;
  int line;
  ROLE_APPE_TYPE type;
  bool only_ridden;
};
constexpr LookPart kLookParts[] = {
    {&RoleVo::mount_appeid, Kind::MOUNT, ROLE_APPE_TYPE::ROLE_APPE_TYPE_MOUNT, true},
    {&RoleVo::fight_mount_used_image_id, Kind::PKMOUNT, ROLE_APPE_TYPE::ROLE_APPE_TYPE_FIGHT_MOUNT,
     true},
    {&RoleVo::soulboy_lt_id, Kind::LINGCHONG, ROLE_APPE_TYPE::ROLE_APPE_TYPE_LINGCHONG, false},
    {&RoleVo::soulboy_ls_id, Kind::LINGQI, ROLE_APPE_TYPE::ROLE_APPE_TYPE_LINGQI, false},
    {&RoleVo::lingtong_wing_id, Kind::LINGYI, ROLE_APPE_TYPE::ROLE_APPE_TYPE_LINGYI, false},
};

}  // namespace

class Mount : public Feature {
 public:
  explicit Mount(Server& server) : Feature(server) { On(&Mount::OnGoon); }

  // Whoever comes into view later sees the look in the role's record.
  void OnEnter(Player& player) override {
    // The lines are made after riding, so they are listened to once the first player comes.
    if (!look_watch_.Active()) {
      look_watch_ = Use<MountLingChong>().look_changed.Connect(
          [this](Player& rider, int) { ShowLook(rider); });
    }
    RoleVo& vo = Use<Roles>().Vo(player);
    for (const LookPart& part : kLookParts) vo.*part.field = LookOf(player, part);
  }

 private:
  void OnGoon(Player& player, const CSGoonMount& request) {
    MountLingChong& lines = Use<MountLingChong>();
    const bool on = request.mount_flag != MountFlag::UnMount;
    lines.Line(player, Kind::MOUNT).mount_flag = on ? MountFlag::Mount : MountFlag::UnMount;
    // One mount at a time: the riding mount sends the fight mount away.
    GrowthLine& fight_mount = lines.Line(player, Kind::PKMOUNT);
    if (on && std::exchange(fight_mount.mount_flag, MountFlag::UnMount) != MountFlag::UnMount) {
      lines.SendLine(player, Kind::PKMOUNT);
    }
    lines.SendLine(player, Kind::MOUNT);
    ShowLook(player);
  }

  // The image that the line shows: the one in use, else its grade's; 0 for a mount on foot and
  // for a line without a star.
  int LookOf(Player& player, const LookPart& part) {
    const GrowthLine& state = Use<MountLingChong>().Line(player, part.line);
    if (part.only_ridden && state.mount_flag == MountFlag::UnMount) return 0;
    if (state.used_imageid > 0) return state.used_imageid;
    const std::vector<MountLineStarRow>& stars =
        Use<MountLingChong>().Sheets(part.line).upstar_level;
    const MountLineStarRow* row = FindBy(stars, &MountLineStarRow::star_level, state.star_level);
    return row ? row->appe_image_id : 0;
  }

  // Tells everyone in the scene, the rider too, of the lines' looks that changed.
  void ShowLook(Player& player) {
    RoleVo& vo = Use<Roles>().Vo(player);
    const int obj_id = World::ObjectOf(player).obj_id;
    for (const LookPart& part : kLookParts) {
      const int look = LookOf(player, part);
      if (std::exchange(vo.*part.field, look) == look) continue;
      World::PlaceOf(player).Broadcast(
          SCRoleAppeChange{.obj_id = obj_id, .appe_type = part.type, .appe_image_id = look});
    }
  }

  Token look_watch_;
};

REGISTER_FEATURE(Mount);

}  // namespace corvanth::practice
