/*
 * Keeps the rankings last received, each under one number made from its kind and type, and looks
 * them up for callers. A setter sorts a list or cuts a part from it where its type needs that,
 * then the store step numbers the lines and notes where the main role stands. Getters read those
 * two maps. Paging a list also fills the one shared top three, which therefore belongs to the list
 * paged last. A constant table translates between client rank types and the server's kind and
 * type.
 */
#include "features/social/rank/rank_data.h"

#include <algorithm>

#include "base/log.h"

namespace corvanth {
namespace {

constexpr int kKindStride = 1000;
constexpr RankKind kPerson = RankKind::Person;
constexpr RankKind kGuild = RankKind::Guild;
constexpr RankKind kCross = RankKind::Cross;
// The cross-server marriage list has no name among the cross types.
constexpr int kMarriageCrossType = 4;

namespace P = PersonRankType;
namespace G = GuildRankType;
namespace C = RankClientType;

// The personal lists whose client type is their server type.
constexpr std::array kSelfNumbered = {
    P::MountGrade,       P::FabaoGrade,          P::LingChongGrade,
    P::WingGrade,        P::ShenWuGrade,         P::OGA_LEVEL,
    P::OGA_MOUNT_GRADE,  P::OGA_LINGCHONG_GRADE, P::OGA_DAY_CHONGZHI_RANK,
    P::OGA_STONE_LEVEL,  P::OGA_CAPABILITY_ALL,  P::LingqiGrade,
    P::OGA_LINGQI_GRADE, P::ZhanqiGrade,         P::OGA_LINGYI_GRADE,
    P::LingYiGrade,      P::RA_CHONGZHI_3_NUM,   P::RA_CONSUME_3_NUM,
    P::TianXianGeRank};

// Kind, then server type, gives the client type.
constexpr std::array<RankServerTypeRow, RankServerType.size() - kSelfNumbered.size()> kNamed = {{
    {kPerson, P::ZhanLi, C::ZHANLI},
    {kPerson, P::Level, C::DENGJI},
    {kPerson, P::Equip, C::ZHUANGBEI},
    {kPerson, P::MeiLi, C::MEILI},
    {kPerson, P::Mount, C::ZUOQI},
    {kPerson, P::Wing, C::YUYI},
    {kPerson, P::KillWorldBoss, C::SHOULIE},
    {kPerson, P::RaChongzhi, C::CHONGZHI},
    {kPerson, P::RkConsumeGold, C::XIAOFEI},
    {kPerson, P::RedPaperConsumeGold, C::RICHMAN},
    {kPerson, P::RedPaperLuckyValue, C::LUCKMAN},
    {kPerson, P::Evil, C::EVIL},
    {kPerson, P::RaDayChongzhiNum, C::RAND_CHONGZHI},
    {kPerson, P::RaDayConsumeNum, C::RAND_CONSUME},
    {kPerson, P::SpeedRecharge, C::RAND_CHONGZHI_2},
    {kPerson, P::PERSON_RANK_TYPE_CSA_DAY_CONSUME_RANK, C::PERSON_RANK_TYPE_CSA_DAY_CONSUME_RANK},
    {kPerson, P::GUAJI_EFFICIENCY, C::GUAJI_EFFICIENCY},
    {kPerson, P::PERSON_RANK_TYPE_CSA_RECHARGE_TOTAL, C::PERSON_RANK_TYPE_CSA_RECHARGE_TOTAL},
    {kGuild, G::Level, C::XIANMENG},
    {kGuild, G::XianmengZhan, C::XIANMENGZHAN},
    {kGuild, G::Kill_World_Boss, C::XIANMENGKILLBOSS},
    {kGuild, G::XianMengBipinKillWorldBoss, C::XIANMENG_UPKILLBOSS},
    {kGuild, G::Day_Increase_Capability, C::XIANMENG_UPZHANLI},
    {kGuild, G::Capability, C::XIANMENG_ZHANLI},
    {kCross, CrossRankType::CROSS_ZHANLI, C::CROSS_ZHANLI},
    {kCross, CrossRankType::CROSS_MEILI, C::CROSS_MEILI},
    {kCross, kMarriageCrossType, C::GET_MARRIED},
    {RankKind::Peakathletics, 0, C::PEAK_FIGHT},
    {RankKind::MultiPlayer, MultiRankType::TeamFight, C::TEAM_FIGHT},
    {RankKind::MultiPlayer, MultiRankType::MVP, C::MVP},
}};

// Joins the 30 named rows and the 19 self-numbered types, as personal rows, into the declared 49.
// kNamed takes its length from what kSelfNumbered leaves over, so a new list needs the 49 raised
// too: a surplus row does not compile, and a shortfall leaves zeroed rows.
constexpr std::array<RankServerTypeRow, RankServerType.size()> AllServerTypes() {
  std::array<RankServerTypeRow, RankServerType.size()> rows{};
  std::ranges::copy(kNamed, rows.begin());
  std::ranges::transform(kSelfNumbered, rows.begin() + kNamed.size(), [](int type) {
    return RankServerTypeRow{kPerson, type, type};
  });
  return rows;
}

}  // namespace

// Every client type occurs once.
const std::array<RankServerTypeRow, 49> RankServerType = AllServerTypes();

// In 64 bits, so that no type a server names overflows it.
int64_t RankData::GetRankKey(RankKind kind, int type) {
  // The cast comes before the product, so the whole sum is done wide. A kind of value 2 with type
  // 7 gives 2007.
  return static_cast<int64_t>(kind) * kKindStride + type;
}

std::optional<RankKey> RankData::GetRankServerType(int client_type) {
  const auto found =
      std::ranges::find(RankServerType, client_type, &RankServerTypeRow::client_type);
  if (found == RankServerType.end()) {
    DebugLog("no such Server rank type !! %d", client_type);
    return std::nullopt;
  }
  return RankKey{found->kind, found->server_type};
}

// The way back from GetRankServerType. Kind and type are matched together, because a type number
// has a meaning only within its kind. A list without a row gives nothing and logs nothing.
std::optional<int> RankData::ClientTypeOf(RankKind kind, int server_type) {
  for (const RankServerTypeRow& row : RankServerType) {
    if (row.kind == kind && row.server_type == server_type) return row.client_type;
  }
  return std::nullopt;
}

// Keeps the order and sets no places. Run before a setter, it lets Store number the remaining
// lines without gaps.
RankLines RankData::FilterRankList(const RankLines& lines) {
  RankLines kept;
  for (const RankLine& line : lines) {
    if (std::ranges::find(kFilteredRoleIds, line.user_id) == kFilteredRoleIds.end()) {
      kept.push_back(line);
    }
  }
  return kept;
}

void RankData::Store(int64_t key, RankLines lines, int64_t identity, bool by_guild) {
  // The old place goes first: if the main role is missing from the new list, no place may survive
  // from the previous one.
  my_places_.erase(key);
  for (size_t k = 0; k < lines.size(); ++k) {
    RankLine& line = lines[k];
    line.place = static_cast<int>(k) + 1;
    const int64_t id = by_guild ? line.guild_id : line.user_id;
    if (id == identity && !my_places_.contains(key)) my_places_[key] = line.place;
  }
  lists_[key] = std::move(lines);
}

void RankData::StoreByRole(RankKind kind, int type, RankLines lines, const RankSelf& self) {
  Store(GetRankKey(kind, type), std::move(lines), self.role_id, false);
}

RankLines RankData::GetCampZhanliList(const RankLines& lines, int camp) {
  RankLines kept;
  for (const RankLine& line : lines) {
    if (line.camp == camp) kept.push_back(line);
  }
  return kept;
}

void RankData::SetPersonRankData(int type, RankLines lines, const RankSelf& self) {
  if (type == PersonRankType::ZhanLi) {
    StoreByRole(RankKind::Person, PersonRankType::CampZhanLi, GetCampZhanliList(lines, self.camp),
                self);
  }
  StoreByRole(RankKind::Person, type, std::move(lines), self);
}

// A guild without an id is no guild: the main role outside a guild has no place.
void RankData::SetGuildRankData(int type, RankLines lines, const RankSelf& self) {
  // Identity 0 would match a line whose guild id is 0, so -1 is searched for instead.
  Store(GetRankKey(RankKind::Guild, type), std::move(lines),
        self.guild_id == 0 ? -1 : self.guild_id, true);
}

void RankData::SetCrossRankData(int type, RankLines lines, const RankSelf& self) {
  StoreByRole(RankKind::Cross, type, std::move(lines), self);
}

void RankData::SetMultiRankData(int type, RankLines lines, const RankSelf& self) {
  if (type == MultiRankType::TeamFight || type == MultiRankType::MVP) {
    // Sorting must come before the store step, which turns positions into places. Equal values
    // keep the order in which they came.
    std::ranges::stable_sort(lines, std::greater{}, &RankLine::rank_value);
  }
  StoreByRole(RankKind::MultiPlayer, type, std::move(lines), self);
}

void RankData::SetCross1v1WeekRecord(RankLines lines, const std::optional<RankSelf>& self) {
  // Level decides only between equal scores: 1500 at level 60, 1500 at level 70 and 1600 at level
  // 50 come out as 1600, then 1500 at 70, then 1500 at 60.
  std::ranges::stable_sort(lines, [](const RankLine& a, const RankLine& b) {
    return a.rank_value != b.rank_value ? a.rank_value > b.rank_value : a.level > b.level;
  });
  const int64_t key = GetRankKey(RankKind::Peakathletics, RankClientType::PEAK_FIGHT);
  if (self) {
    Store(key, std::move(lines), self->role_id, false);
    return;
  }
  // This path goes round Store, so it has to drop the old place itself, or the new list would be
  // paired with a place from the last one.
  my_places_.erase(key);
  lists_[key] = std::move(lines);
}

const RankLines& RankData::GetRankData(RankKind kind, int type) const {
  static const RankLines kNone;
  const auto found = lists_.find(GetRankKey(kind, type));
  return found == lists_.end() ? kNone : found->second;
}

RankLines RankData::GetRankPageData(RankKind kind, int type, bool from_top) {
  // A list not yet arrived pages nothing and leaves the top three as they were.
  const auto found = lists_.find(GetRankKey(kind, type));
  if (found == lists_.end()) return {};
  top_three_.clear();
  const RankLines& lines = found->second;
  const size_t shown = std::min<size_t>(lines.size(), kPageRows);
  top_three_.assign(lines.begin(), lines.begin() + std::min<size_t>(lines.size(), kTopCount));
  // With 10 lines and the default start, first is 3 and shown is 10, so the bound on first + k
  // ends the page after places 4 to 10. With 60 lines, shown is 47 and the page runs from place 4
  // to 50.
  const size_t first = from_top ? 0 : kTopCount;
  RankLines page;
  for (size_t k = 0; k < shown && first + k < lines.size(); ++k) page.push_back(lines[first + k]);
  return page;
}

std::optional<int> RankData::GetMyRank(RankKind kind, int type) const {
  const auto found = my_places_.find(GetRankKey(kind, type));
  if (found == my_places_.end()) return std::nullopt;
  return found->second;
}

std::optional<RankLine> RankData::GetMyRankData(RankKind kind, int type) const {
  const std::optional<int> place = GetMyRank(kind, type);
  const RankLines& lines = GetRankData(kind, type);
  // The place and the lines come from separate maps, so the place is checked against the list
  // before it becomes an index.
  if (!place || *place < 1 || *place > static_cast<int>(lines.size())) return std::nullopt;
  return lines[*place - 1];
}

bool RankData::SetWordLevel(int level) {
  if (level == world_level_) return false;
  world_level_ = level;
  return true;
}

void RankData::SetRoleEvaluateInfo(int64_t role_id, int admire, int contempt, int admires_left) {
  evaluated_role_ = role_id;
  admire_num_ = admire;
  contempt_num_ = contempt;
  can_admire_num_ = admires_left;
}

void RankData::SetAdmireUID(const std::vector<int64_t>& role_ids) {
  admired_.clear();
  for (const int64_t id : role_ids) {
    if (id != 0) admired_.push_back(id);
  }
}

// The plain rule reads the grade and star of the war-steed, spirit-steed and spirit-wing lists
// from the spirit pets' table, while their grade names come from each line's own table: a row would
// then name one line's grade beside another line's grade and star. Each list reads its own table.
const MountLineStarRow* RankData::GradeStarRow(int type, int64_t star_level) const {
  // The five tables share one base, so the switch only picks a sheet and one search serves them
  // all. The result points into that table and is not a copy.
  const GradeStarSheet* sheet = nullptr;
  switch (type) {
    case PersonRankType::MountGrade:
      sheet = &*mount_stars_;
      break;
    case PersonRankType::LingChongGrade:
      sheet = &*lingchong_stars_;
      break;
    case PersonRankType::ZhanqiGrade:
      sheet = &*fight_mount_stars_;
      break;
    case PersonRankType::LingqiGrade:
      sheet = &*lingqi_stars_;
      break;
    case PersonRankType::LingYiGrade:
      sheet = &*lingyi_stars_;
      break;
    default:
      return nullptr;
  }
  const auto found =
      std::ranges::find(sheet->upstar_level, star_level, &MountLineStarRow::star_level);
  return found == sheet->upstar_level.end() ? nullptr : &*found;
}

std::string RankData::GetNameByTypeAndLevel(int type, int64_t star_level) const {
  const MountLineStarRow* row = GradeStarRow(type, star_level);
  if (!row) return "error";
  // The LingChong list takes its name from another column than the other four; RankGradeOf makes
  // the same choice and must stay in step.
  return type == PersonRankType::LingChongGrade ? row->image_name : row->mount_name;
}

}  // namespace corvanth
