#pragma once

#include <map>
#include <vector>

#include "base/signal.h"
#include "practice/feature.h"
#include "protocol/attribute.h"
#include "protocol/mount_lines.h"
#include "protocol/mount_lines_rows.h"

namespace corvanth {
struct ItemConfig;
}

namespace corvanth::practice {

// One growth line of a role. The spirit pet alone uses `level` and `exp`.
struct GrowthLine {
  int mount_flag = MountFlag::UnMount;
  int star_level = 0;  // 0 while the line is not activated.
  int64_t bless = 0;
  int used_imageid = 0;
  int level = 0;
  int64_t exp = 0;
  int64_t image_flag = 0;
  int64_t skill_flag = 0;
  std::vector<int> pills;
  std::vector<SpecialImageInfo> specials;
  FIELDS(mount_flag, star_level, bless, used_imageid, level, exp, image_flag, skill_flag, pills,
         specials)
};

// A role's five growth lines, by MOUTN_LINGCHONG_APPE_TYPE value.
struct GrowthLinesState {
  static constexpr std::string_view kSaveName = "growth_lines";
  std::map<int, GrowthLine> lines;
  bool stocked = false;  // The veteran's items have been given.
  FIELDS(lines, stocked)

  void Init(Role& role);
};

// The growth lines: their state on entry, star raising, images, pills, rebirth, the spirit pet's
// devouring, and getting on and off the fight mount.
class MountLingChong : public Feature {
 public:
  explicit MountLingChong(Server& server);

  void OnEnter(Player& player) override;

  GrowthLine& Line(Player& player, int line);
  // Sends the line's info message.
  void SendLine(Player& player, int line);
  // The grade that the line's star stands at; 0 before its first.
  int Grade(Player& player, int line) { return GradeOf(line, Line(player, line).star_level); }

  // The line's sheets and its special images, read from the tables the client reads.
  const MountLineSheets& Sheets(int line) const;
  MountLineImageSheets Images(int line) const;

  // The line's image in use has changed: whoever shows the role's look may tell the others.
  Signal<Player&, int> look_changed;

 private:
  void OnLineRequest(Player& player, int line, const LineRequest& request);
  void UpStar(Player& player, int line, int item_id);
  void UseImage(Player& player, int line, int appe_image_id);
  void UsePills(Player& player, int line, int slot_idx, int count);
  void Rebirth(Player& player, int line);
  void UpgradeSpecialImage(Player& player, int line, int image_id, int item_id);
  void OnDevour(Player& player, const CSLingChongDevourEquip& request);
  void OnFightGoonMount(Player& player, const CSFightGoonMount& request);
  void PetStrike(Player& player);
  void Stock(Player& player);
  bool Leap(Player& player, const ItemConfig& pill, int64_t num);
  int GradeOf(int line, int star_level) const;
  void FollowGrade(Player& player, int line, int old_grade);

  Attribute Attributes(Player& player) const;
  // Of every line but the spirit pet, whose sheets have names of their own.
  const MountImageSheets& ImageSheets(int line) const;
};

}  // namespace corvanth::practice
