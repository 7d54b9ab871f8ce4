#include <algorithm>

#include "practice/features/growth/mount_ling_chong.h"
#include "practice/features/inventory/item_use.h"
#include "practice/server.h"
#include "protocol/appearance.h"
#include "protocol/item_config.h"
#include "protocol/mount_lines_rows.h"

// The looks window's side: a seal used from the bag awakens its special image at grade 1, with
// the skills that grade opens, and the server is told which views the player opens.

namespace corvanth::practice {
namespace {

namespace LineType = MOUTN_LINGCHONG_APPE_TYPE;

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
      const MountLineImageSheets images = lines.Images(line);
      if (!images.active || !images.skill) continue;
      const auto image =
          std::ranges::find(*images.active, seal_id, &MountLineSpecialImageRow::active_item_id);
      if (image == images.active->end()) continue;
      GrowthLine& state = lines.Line(player, line);
      const auto slot = static_cast<size_t>(std::max(image->image_id, 0));
      if (state.specials.size() <= slot) state.specials.resize(slot + 1);
      SpecialImageInfo& info = state.specials[slot];
      if (info.special_img_grade > 0) {
        player.Refuse("That look is awake already.");
        return false;
      }
      info.special_img_grade = 1;
      for (const MountLineImageSkillRow& skill : *images.skill) {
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
};

REGISTER_FEATURE(Appearance);

}  // namespace corvanth::practice
