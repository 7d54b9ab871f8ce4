/*
 * Keeps the hall's latest server records and combines them with the config tables and the role's
 * VIP level into the figures that the tabs and panels show: entries and buys left, star chances,
 * rewards, open levels and the page to turn to. Setters and mirrors take the messages in, and the
 * getters work each answer out anew from what is stored, so no derived figure can go stale.
 * Several lookups give an empty optional until their record has come, which callers must tell
 * apart from 0. Day counts are added and subtracted in 64 bits and clamped back to int, while list
 * positions and pass bits are range-checked before use.
 */
#include "features/dungeons/hall/fu_ben_panel_data.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "base/format.h"
#include "base/maths.h"
#include "base/text.h"
#include "features/common/dungeons/star_chance.h"
#include "features/dungeons/hall/pet_fb_rules.h"
#include "features/dungeons/runtime/guide_flag.h"
#include "player/activity/activity_data.h"
#include "player/vip/vip_data.h"
#include "protocol/activity_type.h"
#include "protocol/day_counter.h"
#include "protocol/scene_type.h"

namespace corvanth {
namespace {

// The last level that NextVipThatBuysMore looks at; an allowance that rises only above it is not
// found.
constexpr int kTopVipLevel = 12;
// Width of the pass masks. Shifting a 32-bit value by 32 or more is undefined, so both bit readers
// turn such numbers away first.
constexpr int kFlagBits = 32;

// The entry at list position `position` (from 1) of a list indexed from 0.
std::optional<int> AtPosition(const std::vector<int>& list, int position) {
  // With three entries, position 3 reads index 2, while 0 and 4 give none. The check comes before
  // the cast, which would turn a negative position into a huge index.
  if (position < 1 || position > static_cast<int>(list.size())) return std::nullopt;
  return list[static_cast<size_t>(position - 1)];
}

}  // namespace

// Walks the levels upwards and stops at the first that allows more. If levels 0 to 3 allow 1 and
// levels 4 to 12 allow 2, level 2 gets 4 as its answer, and level 5 gets 5 back because it already
// has the top allowance.
int NextVipThatBuysMore(const VipRightRow& row, int vip_level) {
  const int own = row.AtLevel(vip_level);
  for (int level = 0; level <= kTopVipLevel; ++level) {
    if (own < row.AtLevel(level)) return level;
    // Does not depend on the loop's level, so a role with the top allowance leaves in the first
    // round unless level 0 allows more.
    if (own == row.AtLevel(kTopVipLevel)) return vip_level;
  }
  return -1;
}

// ---- Copper

void FuBenPanelData::SetCopperScenceInfo(const SCCoinFBInfo& info) {
  copper_scence_info_ = info;
  // Only the stored copy loses its items: readers of GetCopperScenceInfo get the run's other
  // figures with an empty list.
  copper_scence_info_->item_list.clear();
}

std::optional<int> FuBenPanelData::SetStarDisplay(int position) const {
  if (!copper_info.Received()) return std::nullopt;
  return AtPosition(copper_info->star_num_list, position);
}

const CopperFbTable::Layer* FuBenPanelData::GetCopperItemByLayer(int layer,
                                                                 std::optional<int> star) const {
  for (const CopperFbTable::Layer& row : copper_->layer) {
    // Without stars the first row of the layer in table order is taken; with stars both fields
    // must match, or the result is null.
    if (row.layer == layer && (!star || row.star_num == *star)) return &row;
  }
  return nullptr;
}

std::optional<int> FuBenPanelData::GetCopperFubenProbability() const {
  if (!copper_scence_info_) return std::nullopt;
  return CopperProbabilityOfStars(copper_scence_info_->cur_star_num);
}

std::optional<int> FuBenPanelData::CopperProbabilityOfStars(int stars) const {
  return ChanceOfStars(copper_->other, stars);
}

// The counts are the server's, and may be anything: they are summed in 64 bits.
int FuBenPanelData::CopperEntriesOfTheDay() const {
  return ClampToInt(int64_t{copper_->other.fb_day_free_times} + copper_info->day_buy_times);
}

std::optional<int> FuBenPanelData::CopperEntriesLeft() const {
  if (!copper_info.Received()) return std::nullopt;
  // With 2 free entries, 3 bought and 4 used, 1 is left. There is no floor at 0, so more used than
  // allowed gives a negative number.
  return ClampToInt(int64_t{CopperEntriesOfTheDay()} - copper_info->day_has_enter_times);
}

const VipRightRow& FuBenPanelData::GetVipBuyCountCfg() {
  return VipData::GetVipSpecPermissions(VipPowerId::coin_fb_buy_times);
}

int FuBenPanelData::CopperBuysAt(int vip_level) const {
  return GetVipBuyCountCfg().AtLevel(vip_level);
}

int FuBenPanelData::CopperBuysLeft() const {
  // An allowance of 5 with 2 bought leaves 3; like the entries left, the result can be negative.
  return ClampToInt(int64_t{CopperBuysAt(VipData::GetRoleVipLevel())} - copper_info->day_buy_times);
}

int FuBenPanelData::GetVipNextBuyCount(int vip_level) const {
  return NextVipThatBuysMore(GetVipBuyCountCfg(), vip_level);
}

// ---- Pet

std::optional<int> FuBenPanelData::SetPetStarDisplay(int position) const {
  if (!pet_info.Received()) return std::nullopt;
  return AtPosition(pet_info->pass_petfb_star, position);
}

const PetFbTable::Level* FuBenPanelData::GetPetItemByLayer(int level,
                                                           std::optional<int> star) const {
  for (const PetFbTable::Level& row : pet_->level) {
    if (row.level == level && (!star || row.star_num == *star)) return &row;
  }
  return nullptr;
}

const PetFbTable::Level* FuBenPanelData::GetPetNameByLevel(int level) const {
  return GetPetItemByLayer(level);
}

std::vector<PetFbTable::Monster> FuBenPanelData::GetPetDifficulty(int level) const {
  std::vector<PetFbTable::Monster> rows;
  for (const PetFbTable::Monster& row : pet_->monster) {
    // The rows are copied, so callers hold their own list and not pointers into the table.
    if (row.level == level) rows.push_back(row);
  }
  return rows;
}

int FuBenPanelData::GetPetBossId(const std::vector<PetFbTable::Monster>& rows, int wave) {
  for (const PetFbTable::Monster& row : rows) {
    // For wave 3 this looks for a row of wave 2 whose boss_id is not 0; wave 0 would need a row of
    // wave -1.
    if (row.wave == wave - 1 && row.boss_id != 0) return 1;
  }
  return 0;
}

std::optional<int> FuBenPanelData::GetPetFubenProbability() const {
  if (!pet_scence_info_) return std::nullopt;
  return PetProbabilityOfStars(pet_scence_info_->level, pet_scence_info_->cur_star_num);
}

// The row at the level's place in the list, as the levels count from 0.
std::optional<int> FuBenPanelData::PetProbabilityOfStars(int level, int stars) const {
  // The level is used directly as an index, so a negative one or one past the list must be refused
  // here.
  if (level < 0 || level >= static_cast<int>(pet_->level.size())) return std::nullopt;
  return ChanceOfStars(pet_->level[static_cast<size_t>(level)], stars);
}

const VipRightRow& FuBenPanelData::GetVipBuyPetCfg() {
  return VipData::GetVipSpecPermissions(VipPowerId::pet_fb_buy_times);
}

const VipRightRow& FuBenPanelData::GetVipBuyTeamEquipCfg() {
  return VipData::GetVipSpecPermissions(VipPowerId::HIGH_TEAM_EQUIP_BUY_TIMES);
}

std::optional<int> FuBenPanelData::PetEntriesLeft() const {
  if (!pet_info.Received()) return std::nullopt;
  return PetFbRules::EntriesLeft(*pet_info, pet_->other.free_times);
}

int FuBenPanelData::PetEntriesOfTheDay() const {
  return PetFbRules::EntriesOfTheDay(*pet_info, pet_->other.free_times);
}

int FuBenPanelData::PetBuysLeft() const {
  return ClampToInt(int64_t{GetVipBuyPetCfg().AtLevel(VipData::GetRoleVipLevel())} -
                    pet_info->buy_times);
}

int FuBenPanelData::GetVipNextPetCount(int vip_level) const {
  return NextVipThatBuysMore(VipData::GetVipSpecPermissions(VipPowerId::pet_fb_buy_times),
                             vip_level);
}

int FuBenPanelData::GetVipBuyTfCount(int vip_level) const {
  return NextVipThatBuysMore(VipData::GetVipSpecPermissions(VipPowerId::tower_defence_buy_times),
                             vip_level);
}

// ---- Fight mount

void FuBenPanelData::SetNewFightMountFbInfo(const SCNewFightMountFbInfo& info) {
  fm_fb_pass_flag_ = info.pass_fightmountfb_flag;
}

int FuBenPanelData::GetNewFightMountFbInfoByLevel(int level) const {
  if (level < 0 || level >= kFlagBits) return 0;
  // Level n is bit n: a flag of 5 (binary 101) reads 1 for levels 0 and 2, and 0 for level 1.
  return static_cast<int>((fm_fb_pass_flag_ >> level) & 1U);
}

// Counts bits rather than finding the highest one: binary 1011 gives 3 although bit 3 is set.
int FuBenPanelData::GetCanSelectMaxIndex() const { return std::popcount(fm_fb_pass_flag_); }

// The two ids are told apart here, and a value under another id changes nothing.
void FuBenPanelData::SetFightMountFbDayCount(int day_counter_id, int value) {
  if (day_counter_id == DAYCOUNT_ID_FIGHTMOUNT_FB_ENTER_TIMES) fm_fb_enter_times_ = value;
  if (day_counter_id == DAYCOUNT_ID_FIGHTMOUNT_FB_BUY_TIMES) fm_fb_buy_times_ = value;
}

std::pair<int, int> FuBenPanelData::GetFightMountFbDayCount(int free_times) const {
  // With 2 free entries, 1 bought and 3 used this gives (3, 3), which GetFightMountRemindNum takes
  // as none left.
  return {fm_fb_enter_times_, ClampToInt(int64_t{free_times} + fm_fb_buy_times_)};
}

// ---- God-slaying tower

std::pair<int, int> FuBenPanelData::GetZhuShenTaFBCount(int everyday_times) const {
  // With 3 entries a day and 5 used, the difference of -2 is raised to 0 and the pair is (0, 3).
  return {std::max(0, ClampToInt(int64_t{everyday_times} - zhushenta_count_)), everyday_times};
}

int FuBenPanelData::GetStartCountByLayout(int floor) const {
  if (!zhushenta_info.Received()) return 0;
  return AtPosition(zhushenta_info->kill_god_tower_fb_star_num, floor).value_or(0);
}

const KillGodFbTable::Level* FuBenPanelData::GetZhuShenTaFloorCfg(int floor) const {
  return FindBy(kill_god_->level, &KillGodFbTable::Level::level, floor);
}

std::vector<ItemDataWrapper> FuBenPanelData::GetZhuShenTaLayoutReaward(
    std::optional<int> floor) const {
  // No floor and a floor without a row end the same way, in an empty list.
  const KillGodFbTable::Level* row = floor ? GetZhuShenTaFloorCfg(*floor) : nullptr;
  return row ? row->show_list : std::vector<ItemDataWrapper>{};
}

std::pair<int, int> FuBenPanelData::GetJieSuoPartByLayout(int page) const {
  const FuMoSpecialAttrRow* row =
      FindBy(tower_enchant_->fumo_special_attr, &FuMoSpecialAttrRow::floor, page);
  return row ? std::pair{row->part, row->order} : std::pair{0, 0};
}

// The page after the floor passed last, or the last page itself once it is reached. A record
// that runs past the top, or below the first floor, still lands on a page that exists.
int FuBenPanelData::GetZhuShenTaJumpPage() const {
  // A table maximum of 0 or less still counts as one page, which also keeps the clamp's lower
  // bound from passing its upper one.
  const int last = std::max(1, kill_god_->other.cengshu_max);
  const int64_t next = int64_t{GetZhuShenTaPassMaxLevel()} + 1;
  // With 10 pages, a record of 3 makes next 4 and the page 5. A record of 9 makes next 10, which
  // is kept, and a record of 20 is clamped to 10. The 64-bit type keeps the additions from
  // overflowing at the largest int.
  const int64_t page = next == last ? next : next + 1;
  return static_cast<int>(std::clamp<int64_t>(page, 1, last));
}

// ---- Demons

bool FuBenPanelData::GetXinMoFBRoleIsOpen(int n) const {
  if (n < 0 || n >= kFlagBits) return false;
  return ((xinmo_role->xinmo_fb_pass_flag >> n) & 1U) != 0;
}

std::string FuBenPanelData::GetXinMoFBSkillName(int seq) const {
  const XinMoFbTable::PassSkill* row =
      FindBy(xinmo_->pass_skill, &XinMoFbTable::PassSkill::skill_seq, seq);
  return row != nullptr ? row->skill_name : std::string();
}

void FuBenPanelData::SetFubenPanelData(const SCFBSceneLogicInfo& info) {
  const auto text = [](int value) { return std::to_string(value); };
  // The whole list is replaced, so a sixth group from an earlier demons message does not outlive
  // the next message.
  fuben_task_data_ = {{text(info.kill_boss_num), text(info.total_boss_num)},
                      {text(info.kill_allmonster_num), text(info.total_allmonster_num)},
                      {text(info.param1)},
                      {text(info.param2)},
                      {text(info.param3)}};
  if (info.scene_type == static_cast<int>(SceneType::DEMONS_FB)) {
    // Added even when no skill has that number; the group then holds one empty string.
    fuben_task_data_.push_back({GetXinMoFBSkillName(info.param2)});
  }
}

std::vector<std::string> FuBenPanelData::GetFubenPanelData(int group) const {
  if (group < 1 || group > static_cast<int>(fuben_task_data_.size())) return {};
  return fuben_task_data_[static_cast<size_t>(group - 1)];
}

// ---- Double drop

bool FuBenPanelData::GetIsDoubleDrop(DOUBLE_DROP_FB_TYPE kind) const {
  const ActivityData* activities = ActivityData::TryInstance();
  // Without an activity instance, or with the activity closed, the kinds are not asked and the
  // process-wide switch decides.
  if (activities != nullptr &&
      activities->GetActivityIsOpen(ACTIVITY_TYPE::RAND_ACTIVITY_TYPE_FB_DOUBLE_DROP)) {
    if (const std::optional<std::vector<int>> kinds = double_gain.double_drop_kinds()) {
      // AtPosition counts from 1, hence the + 1: the kind with value 0 reads the first entry. A
      // kind beyond the list gives none, which does not equal 1.
      const std::optional<int> flag = AtPosition(*kinds, static_cast<int>(kind) + 1);
      if (flag == 1) return true;
    }
  }
  return DOUBLE_DROP_FLAG_BY_GOBALXUNBAO;
}

// ---- Tutorial flag

void FuBenPanelData::SetFuBenJiangHuGuideFlag(int task_id, double server_time, int step) {
  // The time is rounded down to whole seconds before it goes into the text, and a flag still
  // pending is overwritten.
  fb_jianghu_guide_task_ =
      HallGuideFlag{task_id, static_cast<int64_t>(std::floor(server_time)), step}.Text();
}

std::string FuBenPanelData::GetFuBenJiangHuGuideFlag() {
  // Hands the text over and leaves an empty one behind, so a second read returns nothing and
  // ExistFuBenJiangHuGuideFlag turns false.
  return std::exchange(fb_jianghu_guide_task_, {});
}

// ---- War-mount lairs ----

std::optional<std::pair<int, int>> FuBenPanelData::GetFightMountFbVipBuyTimes() {
  const int vip_level = VipData::GetRoleVipLevel();
  // Returns before vip_level + 1 is looked up, which would lie past the highest level.
  if (vip_level >= VipData::GetMaxVIPLevel()) return std::nullopt;
  return std::pair{FightMountBuysAt(vip_level), FightMountBuysAt(vip_level + 1)};
}

std::pair<int, int> FuBenPanelData::GetFmVipBuyTimes() const {
  return {fm_fb_buy_times_, FightMountBuysAt(VipData::GetRoleVipLevel())};
}

int FuBenPanelData::FightMountBuysAt(int vip_level) {
  return VipData::GetVipSpecPermissions(VipPowerId::FMFB_ENTER_TIMES).AtLevel(vip_level);
}

int FuBenPanelData::GetFightMountRemindNum() const {
  const auto [used, of_the_day] = GetFightMountFbDayCount();
  return used < of_the_day ? 1 : 0;
}

const FightMountFbTable::Level* FuBenPanelData::GetFightMountFbCfgByLevel(int level) const {
  for (const FightMountFbTable::Level& row : fight_mount_->level) {
    if (row.level == level) return &row;
  }
  return nullptr;
}

bool FuBenPanelData::IsFightMountLevelOpen(const FightMountFbTable::Level& row,
                                           int role_level) const {
  // The role level is checked first and holds for level 0 too. After that, level 3 needs bit 2 of
  // the pass flag, the bit of the level before it.
  if (role_level < row.role_level) return false;
  return row.level == 0 || GetNewFightMountFbInfoByLevel(row.level - 1) == 1;
}

}  // namespace corvanth
