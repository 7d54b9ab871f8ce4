#include <algorithm>

#include "framework/tables/mount_lines_tables.h"
#include "practice/features/growth/mount_ling_chong.h"
#include "practice/features/inventory/item_use.h"
#include "practice/server.h"
#include "protocol/appearance.h"
#include "protocol/item_config.h"

// The looks window's side: a seal used from the bag awakens its special image at grade 1, with
// the skills that grade opens, and the server is told which views the player opens.

namespace corvanth::practice {
namespace {

namespace LineType = MOUTN_LINGCHONG_APPE_TYPE;

// The special images of a line and their skills, whatever its table calls the two sheets.
struct SealRows {
  const std::vector<MountLineSpecialImageRow>* images = nullptr;
  const std::vector<MountLineImageSkillRow>* skills = nullptr;
};

template <const char* kName>
struct SharedSealTable {
  static constexpr TableName kTable{.name = kName, .partial = true};
  std::vector<MountLineSpecialImageRow> mount_image_active;
  std::vector<MountLineImageSkillRow> mount_image_skill;
  FIELDS(mount_image_active, mount_image_skill)

  SealRows Rows() const { return {&mount_image_active, &mount_image_skill}; }
};

inline constexpr char kMountTable[] = "mount_auto";
inline constexpr char kFightMountTable[] = "fightmount_auto";
inline constexpr char kLingQiTable[] = "lingqi_mount_cfg_auto";
inline constexpr char kLingYiTable[] = "lingyi_cfg_auto";

struct PetSealTable : LingChongTable {
  SealRows Rows() const { return {&special_image_active, &special_image_skill}; }
};

}  // namespace

class Appearance : public Feature {
 public:
  explicit Appearance(Server& server) : Feature(server) {
    scope_ += Use<ItemUse>().effects.Register(
        ItemUseType::kAwakenImage, [this](Player& player, const ItemConfig& seal, int64_t) {
          return Awaken(player, seal.id);
        });
    // The game server counts these visits; here they change nothing.
    On<CSOnOpenView>([](Player&) {});
  }

 private:
  // False leaves the seal in the bag.
  bool Awaken(Player& player, int seal_id) {
    MountLingChong& lines = Use<MountLingChong>();
    for (int line = LineType::kFirstLine; line <= LineType::kLastLine; ++line) {
      const SealRows images = SealsOf(line);
      if (!images.images) continue;
      const auto image =
          std::ranges::find(*images.images, seal_id, &MountLineSpecialImageRow::active_item_id);
      if (image == images.images->end()) continue;
      GrowthLine& state = lines.Line(player, line);
      const auto slot = static_cast<size_t>(std::max(image->image_id, 0));
      if (state.specials.size() <= slot) state.specials.resize(slot + 1);
      SpecialImageInfo& info = state.specials[slot];
      if (info.special_img_grade > 0) {
        player.Refuse("That look is awake already.");
        return false;
      }
      info.special_img_grade = 1;
      for (const MountLineImageSkillRow& skill : *images.skills) {
        if (skill.image_id == image->image_id && skill.active_grade <= 1) {
          info.special_img_skill_active_flag |= 1LL << std::clamp(skill.skill_id, 0, 62);
        }
      }
      lines.SendLine(player, line);
      return true;
    }
    player.Refuse("That seal fits no look.");
    return false;
  }

  SealRows SealsOf(int line) const {
    switch (line) {
      case LineType::MOUNT:
        return Table<SharedSealTable<kMountTable>>().Rows();
      case LineType::PKMOUNT:
        return Table<SharedSealTable<kFightMountTable>>().Rows();
      case LineType::LINGQI:
        return Table<SharedSealTable<kLingQiTable>>().Rows();
      case LineType::LINGYI:
        return Table<SharedSealTable<kLingYiTable>>().Rows();
      case LineType::LINGCHONG:
        return Table<PetSealTable>().Rows();
      default:
        return {};
    }
  }
};

REGISTER_FEATURE(Appearance);

}  // namespace corvanth::practice
