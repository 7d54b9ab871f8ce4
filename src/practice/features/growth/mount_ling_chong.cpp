// The growth lines: the mount, the spirit pet, the fight mount, the spirit steed and the spirit
// wing. Each request acts on the sender's own line and answers with that line's info message; a
// request that the line's state or the bag does not allow is refused.

#include "practice/features/growth/mount_ling_chong.h"
#include "framework/tables/mount_lines_tables.h"

#include <algorithm>

#include "base/maths.h"
#include "practice/core/row_attributes.h"
#include "practice/features/character/roles.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/inventory/item_use.h"
#include "practice/features/world/place.h"
#include "practice/features/world/world.h"
#include "protocol/advance.h"
#include "protocol/item_config.h"

namespace corvanth::practice {
namespace {

namespace Kind = MOUTN_LINGCHONG_APPE_TYPE;

constexpr int kRebirthStar = 100;
constexpr int kSecondRebirthStar = 200;
constexpr int kFirstStar = 1;
constexpr int kDevourColour = GameEnum::ITEM_COLOR_PURPLE;
constexpr int kDevourIdLimit = 8100;

// The lines that share the mount's form; the mount's own table adds its image list.
TableName LineTableName(int line) {
  switch (line) {
    case Kind::PKMOUNT:
      return MountLineTableName::kFightMount;
    case Kind::LINGQI:
      return MountLineTableName::kLingQi;
    default:
      return MountLineTableName::kLingYi;
  }
}

bool HasRebirth(int line) { return line == Kind::MOUNT || line == Kind::LINGCHONG; }
bool IsRebirthPoint(int line, int star) {
  return HasRebirth(line) && (star == kRebirthStar || star == kSecondRebirthStar);
}

template <typename Rows, typename Key, typename Member>
auto Find(const Rows& rows, Key key, Member member) -> decltype(&*std::begin(rows)) {
  const auto found = std::ranges::find(rows, key, member);
  return found == std::end(rows) ? nullptr : &*found;
}

// What a line starts with: the veteran's are well along, a newcomer has the mount at its first
// star.
struct Start {
  int line;
  int star;
  int64_t bless;
  std::vector<int> pills;
  std::vector<int> special_grades;
  int level = 0;
  int64_t exp = 0;
};

// The war mount's first look stands at its top grade, so the looks window shows one raised fully.
const Start kVeteranLines[] = {
    {Kind::MOUNT, 90, 150, {40, 18, 5}, {3, 1, 0, 0}},
    {Kind::LINGCHONG, kRebirthStar, 0, {30, 12}, {2, 0, 0, 0}, 60, 4'200},
    {Kind::PKMOUNT, 30, 40, {20}, {10, 0, 0, 0}},
    {Kind::LINGQI, 23, 0, {}, {}},
    {Kind::LINGYI, 67, 90, {15, 6}, {0, 0, 1, 0}},
};

// The veteran's kit, kept to a few stacks: star items of every line, pills of the mount and the
// pet, the three level pills, the pet's rebirth stone, pet food and a seal that awakens an image.
const std::pair<int, int> kVeteranStock[] = {
    {26345, 12}, {26344, 60}, {26981, 8}, {26979, 8}, {26994, 6}, {26999, 6},  {23501, 10},
    {23511, 8},  {22729, 1},  {22730, 1}, {22854, 1}, {23551, 1}, {23560, 20}, {23612, 1}};

// An image's skills stand open up to its grade.
int64_t OpenImageSkills(const MountLineImageSheets& images, int image_id, int grade) {
  int64_t flags = 0;
  if (!images.skill) return flags;
  for (const MountLineImageSkillRow& skill : *images.skill) {
    if (skill.image_id == image_id && skill.active_grade <= grade) {
      flags |= 1LL << std::clamp(skill.skill_id, 0, 62);
    }
  }
  return flags;
}

}  // namespace

void GrowthLinesState::Init(Role& role) {
  if (!role.is_veteran) {
    lines[Kind::MOUNT].star_level = kFirstStar;
    return;
  }
  for (const Start& start : kVeteranLines) {
    GrowthLine& line = lines[start.line];
    line.star_level = start.star;
    line.bless = start.bless;
    line.pills = start.pills;
    line.level = start.level;
    line.exp = start.exp;
    for (const int grade : start.special_grades)
      line.specials.push_back({.special_img_grade = grade});
  }
}

MountLingChong::MountLingChong(Server& server) : Feature(server) {
  On<CSMountReq>([this](Player& p, const CSMountReq& r) { OnLineRequest(p, Kind::MOUNT, r); });
  On<CSFightMountReq>(
      [this](Player& p, const CSFightMountReq& r) { OnLineRequest(p, Kind::PKMOUNT, r); });
  On<CSLingChongReq>(
      [this](Player& p, const CSLingChongReq& r) { OnLineRequest(p, Kind::LINGCHONG, r); });
  On<CSLingQiMountReq>(
      [this](Player& p, const CSLingQiMountReq& r) { OnLineRequest(p, Kind::LINGQI, r); });
  On<CSLingYiReq>([this](Player& p, const CSLingYiReq& r) { OnLineRequest(p, Kind::LINGYI, r); });
  On(&MountLingChong::OnDevour);
  On(&MountLingChong::OnFightGoonMount);
  OnGm("petstrike", [this](Player& player, const GmArguments&) { PetStrike(player); });
  scope_ += Use<Roles>().AddPowerBonus(CapabilityType::kMount,
                                       [this](Player& player) { return Attributes(player); });
  scope_ += Use<ItemUse>().effects.Register(
      ItemUseType::kLeapPill, [this](Player& player, const ItemConfig& pill, int64_t num) {
        return Leap(player, pill, num);
      });
}

// A leap pill serves at one star only, never at a rebirth point, and one at a time.
bool MountLingChong::Leap(Player& player, const ItemConfig& pill, int64_t num) {
  const int line = ClampToInt(pill.param2);
  if (line < Kind::kFirstLine || line > Kind::kLastLine || num != 1) {
    player.Refuse("Use one leap pill at a time.");
    return false;
  }
  GrowthLine& state = Line(player, line);
  const bool serves = state.star_level == pill.param1 - 1 && state.star_level != kRebirthStar;
  if (!serves) {
    player.Refuse("This pill does not serve at the line's star.");
    return false;
  }
  const int old_grade = GradeOf(line, state.star_level);
  ++state.star_level;
  state.bless = 0;
  FollowGrade(player, line, old_grade);
  SendLine(player, line);
  return true;
}

int MountLingChong::GradeOf(int line, int star_level) const {
  const MountLineSheets& sheets = Sheets(line);
  const MountLineStarRow* row =
      Find(sheets.upstar_level, star_level, &MountLineStarRow::star_level);
  return row ? row->grade_num : 0;
}

// A new grade puts its image on.
void MountLingChong::FollowGrade(Player& player, int line, int old_grade) {
  GrowthLine& state = Line(player, line);
  const MountLineSheets& sheets = Sheets(line);
  const MountLineStarRow* now =
      Find(sheets.upstar_level, state.star_level, &MountLineStarRow::star_level);
  if (!now || now->grade_num == old_grade) return;
  state.used_imageid = now->appe_image_id;
  look_changed.Emit(player, line);
}

const MountImageSheets& MountLingChong::ImageSheets(int line) const {
  if (line == Kind::MOUNT) return Table<MountTable>();
  return server_.Table<MountImageSheets>(LineTableName(line));
}

const MountLineSheets& MountLingChong::Sheets(int line) const {
  if (line == Kind::LINGCHONG) return Table<LingChongTable>();
  return ImageSheets(line);
}

MountLineImageSheets MountLingChong::Images(int line) const {
  if (line == Kind::LINGCHONG) return Table<LingChongTable>().Images();
  return ImageSheets(line).Images();
}

GrowthLine& MountLingChong::Line(Player& player, int line) {
  GrowthLine& state = player.State<GrowthLinesState>().lines[line];
  // The grade images up to the current grade are active, and so are the skills of the star.
  const MountLineSheets& sheets = Sheets(line);
  const MountLineStarRow* row =
      Find(sheets.upstar_level, state.star_level, &MountLineStarRow::star_level);
  state.image_flag = 0;
  if (row) {
    for (int grade = 1; grade <= row->grade_num && grade < 63; ++grade)
      state.image_flag |= 1LL << grade;
    if (state.used_imageid == 0) state.used_imageid = row->appe_image_id;
  }
  state.skill_flag = 0;
  for (size_t skill = 0; skill < sheets.skill.size() && skill < 63; ++skill) {
    if (sheets.skill[skill].active_star_level <= state.star_level) state.skill_flag |= 1LL << skill;
  }
  const MountLineImageSheets images = Images(line);
  for (size_t image_id = 0; image_id < state.specials.size(); ++image_id) {
    SpecialImageInfo& info = state.specials[image_id];
    info.special_img_skill_active_flag =
        OpenImageSkills(images, static_cast<int>(image_id), info.special_img_grade);
  }
  return state;
}

// What each line's star gives.
Attribute MountLingChong::Attributes(Player& player) const {
  Attribute total;
  for (const auto& [line, state] : player.State<GrowthLinesState>().lines) {
    if (line < Kind::kFirstLine || line > Kind::kLastLine) continue;
    const MountLineStarRow* row =
        Find(Sheets(line).upstar_level, state.star_level, &MountLineStarRow::star_level);
    if (row) total += RowAttributes(*row);
  }
  return total;
}

// Every change of a line is told here, and a new star changes the power too.
void MountLingChong::SendLine(Player& player, int line) {
  Use<Roles>().Recalculate(player);
  const GrowthLine& state = Line(player, line);
  if (line == Kind::LINGCHONG) {
    player.Send(SCLingChongInfo{.level = state.level,
                                .star_level = state.star_level,
                                .upstar_bless_val = state.bless,
                                .used_imageid = state.used_imageid,
                                .uplevel_exp_val = state.exp,
                                .active_image_flag = state.image_flag,
                                .active_skill_flag = state.skill_flag,
                                .shuxingdan_list = state.pills,
                                .special_image_list = state.specials});
    return;
  }
  const MountLineInfo info{.mount_flag = state.mount_flag,
                           .mount_star_level = state.star_level,
                           .upstar_bless_val = state.bless,
                           .used_imageid = state.used_imageid,
                           .active_image_flag = state.image_flag,
                           .active_skill_flag = state.skill_flag,
                           .shuxingdan_list = state.pills,
                           .special_image_list = state.specials};
  switch (line) {
    case Kind::MOUNT:
      return player.Send(SCMountInfo{info});
    case Kind::PKMOUNT:
      return player.Send(SCFightMountInfo{info});
    case Kind::LINGQI:
      return player.Send(SCLingQiMountInfo{info});
    default:
      return player.Send(SCLingYiInfo{info});
  }
}

void MountLingChong::OnEnter(Player& player) {
  Stock(player);
  for (int line = Kind::kFirstLine; line <= Kind::kLastLine; ++line) SendLine(player, line);
}

// Laid into the free grids before the client asks for its bag, so that they arrive with it
// rather than as gains that each count against the room left.
void MountLingChong::Stock(Player& player) {
  GrowthLinesState& state = player.State<GrowthLinesState>();
  if (!player.role.is_veteran || state.stocked) return;
  state.stocked = true;
  BagState& bag = player.State<BagState>();
  for (const auto& [item_id, num] : kVeteranStock) {
    if (!bag.LayInFreeGrid(item_id, num)) return;
  }
}

// The numbers of the star, image and pill requests are the same on every line's message.
void MountLingChong::OnLineRequest(Player& player, int line, const LineRequest& request) {
  switch (request.req_type) {
    case MOUNT_OPERA_TYPE::MOUNT_OPERA_TYPE_UPSTAR:
      return UpStar(player, line, request.param1);
    case MOUNT_OPERA_TYPE::MOUNT_OPERA_TYPE_USE_IMAGE:
      return UseImage(player, line, request.param1);
    case MOUNT_OPERA_TYPE::MOUNT_OPERA_TYPE_USE_SHUXINGDAN:
      return UsePills(player, line, request.param1, request.param2);
    case MOUNT_OPERA_TYPE::MOUNT_OPERA_TYPE_ZHUAN_SHENG:
      return Rebirth(player, line);
    case MOUNT_OPERA_TYPE::MOUNT_OPERA_TYPE_UPGRADE_SPECIAL_IMG:
      return UpgradeSpecialImage(player, line, request.param1, request.param2);
    default:
      return player.Refuse("That request is unknown.");
  }
}

// One item: a line that is not activated gets its first star, any other gathers blessing and
// passes as many stars as it pays for, stopping at a rebirth point and at the top.
void MountLingChong::UpStar(Player& player, int line, int item_id) {
  const MountLineSheets& sheets = Sheets(line);
  const MountLineItemRow* item = Find(sheets.upstar_item, item_id, &MountLineItemRow::item_id);
  GrowthLine& state = Line(player, line);
  const auto row_of = [&sheets](int star) {
    return Find(sheets.upstar_level, star, &MountLineStarRow::star_level);
  };
  if (!item) return player.Refuse("That item does not raise this line.");
  if (IsRebirthPoint(line, state.star_level)) return player.Refuse("Rebirth comes first.");
  if (!row_of(state.star_level + 1)) return player.Refuse("The line is at its top.");
  if (!Use<Bag>().Take(player, item_id, 1)) return;
  const int old_grade = GradeOf(line, state.star_level);
  if (state.star_level == 0) {
    state.star_level = kFirstStar;
  } else {
    state.bless += std::max<int64_t>(item->add_bless, 1);
  }
  while (const MountLineStarRow* row = row_of(state.star_level)) {
    const bool passes = row->need_bless > 0 && state.bless >= row->need_bless;
    if (!passes || !row_of(state.star_level + 1) || IsRebirthPoint(line, state.star_level)) break;
    state.bless -= row->need_bless;
    ++state.star_level;
  }
  FollowGrade(player, line, old_grade);
  SendLine(player, line);
}

// A grade image up to the line's grade, or a special image that is awake.
void MountLingChong::UseImage(Player& player, int line, int appe_image_id) {
  const MountLineSheets& sheets = Sheets(line);
  GrowthLine& state = Line(player, line);
  const MountLineStarRow* now =
      Find(sheets.upstar_level, state.star_level, &MountLineStarRow::star_level);
  const MountLineImageRow* grade_image =
      Find(sheets.image_scale_pos, appe_image_id, &MountLineImageRow::appe_image_id);
  bool allowed = grade_image && now && grade_image->grade_num <= now->grade_num;
  const MountLineImageSheets images = Images(line);
  const MountLineSpecialImageRow* special =
      Find(*images.active, appe_image_id, &MountLineSpecialImageRow::appe_image_id);
  if (special) {
    const SpecialImageInfo* info = At(state.specials, special->image_id);
    allowed = info && info->special_img_grade > 0;
  }
  if (!allowed) return player.Refuse("That image is not yours yet.");
  state.used_imageid = appe_image_id;
  look_changed.Emit(player, line);
  SendLine(player, line);
}

// As many as asked, the bag holds and the grade's limit still takes.
void MountLingChong::UsePills(Player& player, int line, int slot_idx, int count) {
  const MountLineSheets& sheets = Sheets(line);
  GrowthLine& state = Line(player, line);
  const MountLinePillRow* pill = Find(sheets.shuxingdan, slot_idx, &MountLinePillRow::slot_idx);
  const MountLineStarRow* now =
      Find(sheets.upstar_level, state.star_level, &MountLineStarRow::star_level);
  if (!pill || !now || now->grade_num < pill->open_grade || slot_idx < 0) {
    return player.Refuse("That pill slot is not open.");
  }
  const auto limit = std::ranges::find_if(sheets.shuxingdan_use_limit, [&](const auto& row) {
    return row.slot_idx == slot_idx && row.grade == now->grade_num;
  });
  if (state.pills.size() <= static_cast<size_t>(slot_idx)) state.pills.resize(slot_idx + 1);
  int& used = state.pills[static_cast<size_t>(slot_idx)];
  const int room = limit == sheets.shuxingdan_use_limit.end() ? 0 : limit->use_limit_num - used;
  const int64_t eaten = std::min<int64_t>({count, room, Bag::Count(player, pill->shuxingdan_id)});
  if (eaten <= 0) {
    // The mount's refusal has a message of its own, which leads the player to the mount's tab.
    if (line == Kind::MOUNT) return player.Send(SCUseMountShuxingdanFailInfo{});
    return player.Refuse("No more pills fit at this grade.");
  }
  if (!Use<Bag>().Take(player, pill->shuxingdan_id, eaten)) return;
  used += static_cast<int>(eaten);
  SendLine(player, line);
}

void MountLingChong::Rebirth(Player& player, int line) {
  GrowthLine& state = Line(player, line);
  const std::vector<MountLineRebirthRow>& rows = Sheets(line).zhuanshen;
  const size_t step = state.star_level == kSecondRebirthStar ? 1 : 0;
  if (!IsRebirthPoint(line, state.star_level) || rows.size() <= step) {
    return player.Refuse("The line cannot be reborn now.");
  }
  if (Use<Roles>().Vo(player).level < rows[step].need_role_level) {
    return player.Refuse("Your level is too low for the rebirth.");
  }
  if (!Use<Bag>().Take(player, rows.front().zhuan_sheng_stuff_id, 1)) return;
  ++state.star_level;
  state.bless = 0;
  SendLine(player, line);
}

// At grade 0 the image's own seal awakens it; after that star items feed it experience.
void MountLingChong::UpgradeSpecialImage(Player& player, int line, int image_id, int item_id) {
  const MountLineImageSheets images = Images(line);
  const MountLineSpecialImageRow* image =
      Find(*images.active, image_id, &MountLineSpecialImageRow::image_id);
  if (!image || image_id < 0) return player.Refuse("There is no such image.");
  GrowthLine& state = Line(player, line);
  if (state.specials.size() <= static_cast<size_t>(image_id)) state.specials.resize(image_id + 1);
  SpecialImageInfo& info = state.specials[static_cast<size_t>(image_id)];
  const auto grade_row = [&](int grade) -> const MountLineImageGradeRow* {
    const auto found = std::ranges::find_if(*images.upgrade, [&](const auto& row) {
      return row.image_id == image_id && row.grade == grade;
    });
    return found == images.upgrade->end() ? nullptr : &*found;
  };
  if (info.special_img_grade == 0) {
    if (item_id != image->active_item_id) return player.Refuse("That seal does not fit.");
    if (!Use<Bag>().Take(player, item_id, 1)) return;
    info.special_img_grade = 1;
  } else {
    const MountLineItemRow* item =
        Find(Sheets(line).upstar_item, item_id, &MountLineItemRow::item_id);
    if (!item) return player.Refuse("That item does not feed images.");
    if (!grade_row(info.special_img_grade + 1)) return player.Refuse("The image is at its top.");
    if (!Use<Bag>().Take(player, item_id, 1)) return;
    info.img_grade_exp_val += std::max<int64_t>(item->add_bless, 1);
    while (const MountLineImageGradeRow* row = grade_row(info.special_img_grade)) {
      if (row->upgrade_need_exp <= 0 || info.img_grade_exp_val < row->upgrade_need_exp) break;
      if (!grade_row(info.special_img_grade + 1)) break;
      info.img_grade_exp_val -= row->upgrade_need_exp;
      ++info.special_img_grade;
    }
  }
  info.special_img_skill_active_flag = OpenImageSkills(images, image_id, info.special_img_grade);
  SendLine(player, line);
}

// Each named grid is eaten whole, if it still holds equipment or pet food.
void MountLingChong::OnDevour(Player& player, const CSLingChongDevourEquip& request) {
  const LingChongTable& pet = Table<LingChongTable>();
  Bag& bag = Use<Bag>();
  GrowthLine& state = Line(player, Kind::LINGCHONG);
  for (const int index : request.index_list) {
    const ItemDataWrapper* grid = Bag::Grid(player, index);
    const ItemConfig* config = grid ? bag.FindItem(grid->item_id) : nullptr;
    if (!config) continue;
    const auto* food = Find(pet.uplevel_item, grid->item_id, &LingChongExpItemRow::item_id);
    const bool equipment =
        config->IsEquipment() && config->color >= kDevourColour && config->id < kDevourIdLimit;
    if (!equipment && !food) continue;
    state.exp += (equipment ? config->recyclget : food->add_exp) * grid->num;
    bag.TakeFromGrid(player, index, grid->num);
  }
  while (const LingChongLevelRow* row = At(pet.uplevel, state.level)) {
    if (row->need_exp <= 0 || state.exp < row->need_exp || !At(pet.uplevel, state.level + 1)) break;
    state.exp -= row->need_exp;
    ++state.level;
  }
  SendLine(player, Kind::LINGCHONG);
}

// Getting on the fight mount takes the role off its riding mount.
// The player's spirit pet strikes the nearest monster in the scene with its first skill.
void MountLingChong::PetStrike(Player& player) {
  Place& place = World::PlaceOf(player);
  const Vec2 from = World::ObjectOf(player).position;
  std::optional<std::pair<float, int>> nearest;
  for (auto& [obj_id, object] : place.Objects()) {
    if (!object.As<MonsterVo>()) continue;
    const Vec2 apart = object.position - from;
    const float distance = apart.x * apart.x + apart.y * apart.y;
    if (!nearest || distance < nearest->first) nearest = {distance, obj_id};
  }
  if (!nearest) return player.Refuse("No monster is in sight.");
  const int obj_id = World::ObjectOf(player).obj_id;
  place.Broadcast(SCLingChongSkillTargetList{.deliver_obj_id = obj_id,
                                             .obj_id = obj_id,
                                             .type = Kind::LINGCHONG,
                                             .skill_index = 0,
                                             .target_objid_list = {nearest->second}});
}

void MountLingChong::OnFightGoonMount(Player& player, const CSFightGoonMount& request) {
  const bool on = request.mount_flag == FIGHT_MOUNT_GOON_REQ_TYPE::FIGHT_MOUNT_GOON;
  Line(player, Kind::PKMOUNT).mount_flag = on ? MountFlag::Mount : MountFlag::UnMount;
  if (on && Line(player, Kind::MOUNT).mount_flag != MountFlag::UnMount) {
    Line(player, Kind::MOUNT).mount_flag = MountFlag::UnMount;
    SendLine(player, Kind::MOUNT);
  }
  SendLine(player, Kind::PKMOUNT);
  look_changed.Emit(player, Kind::PKMOUNT);
}

REGISTER_FEATURE(MountLingChong);

}  // namespace corvanth::practice
