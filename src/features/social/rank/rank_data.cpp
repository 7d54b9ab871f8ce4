#include "features/social/rank/rank_data.h"

#include <algorithm>

#include "base/log.h"

namespace corvanth {
namespace {

constexpr int kKindStride = 1000;
constexpr RankKind P = RankKind::Person;
constexpr RankKind G = RankKind::Guild;
constexpr RankKind C = RankKind::Cross;

}  // namespace

const std::array<RankServerTypeRow, 49> kRankServerType = {{
    {P, 0, 1},
    {P, 1, 2},
    {P, 2, 3},
    {P, 3, 5},
    {P, 7, 6},
    {P, 9, 7},
    {P, 13, 9},
    {P, 14, 102},
    {P, 15, 103},
    {P, 16, 10},
    {P, 17, 11},
    {P, 18, 12},
    {P, 19, 19},
    {P, 20, 20},
    {P, 23, 108},
    {P, 26, 26},
    {P, 27, 27},
    {P, 28, 28},
    {P, 29, 29},
    {P, 30, 30},
    {P, 31, 31},
    {P, 32, 32},
    {P, 33, 33},
    {P, 34, 34},
    {P, 35, 35},
    {P, 36, 36},
    {P, 37, 113},
    {P, 38, 114},
    {P, 39, 115},
    {P, 42, 42},
    {P, 43, 43},
    {P, 44, 44},
    {P, 45, 45},
    {P, 46, 46},
    {P, 47, 47},
    {P, 48, 48},
    {P, 49, 49},
    {G, 0, 100},
    {G, 1, 8},
    {G, 2, 101},
    {G, 3, 105},
    {G, 4, 104},
    {G, 5, 4},
    {C, 0, 13},
    {C, 1, 15},
    {C, 4, 112},
    {RankKind::Peakathletics, 0, 14},
    {RankKind::MultiPlayer, 1, 16},
    {RankKind::MultiPlayer, 2, 17},
}};

// In 64 bits, so that no type a server names overflows it.
int64_t RankData::GetRankKey(RankKind kind, int type) {
  return static_cast<int64_t>(kind) * kKindStride + type;
}

std::optional<RankKey> RankData::GetRankServerType(int client_type) {
  const auto found =
      std::ranges::find(kRankServerType, client_type, &RankServerTypeRow::client_type);
  if (found == kRankServerType.end()) {
    DebugLog("no such Server rank type !! %d", client_type);
    return std::nullopt;
  }
  return RankKey{found->kind, found->server_type};
}

std::optional<int> RankData::ClientTypeOf(RankKind kind, int server_type) {
  for (const RankServerTypeRow& row : kRankServerType) {
    if (row.kind == kind && row.server_type == server_type) return row.client_type;
  }
  return std::nullopt;
}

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
  my_places_.erase(key);
  for (size_t k = 0; k < lines.size(); ++k) {
    RankLine& line = lines[k];
    line.place = static_cast<int>(k) + 1;
    const int64_t id = by_guild ? line.guild_id : line.user_id;
    if (id == identity && !my_places_.contains(key)) my_places_[key] = line.place;
  }
  lists_[key] = std::move(lines);
}

void RankData::SetRankData(RankKind kind, int type, RankLines lines, const RankSelf& self) {
  const bool by_guild = kind == RankKind::Guild;
  const int64_t identity = by_guild ? self.guild_id : self.role_id;
  if (kind == RankKind::Person && type == PersonRankType::ZhanLi) {
    RankLines camp;
    for (const RankLine& line : lines) {
      if (line.camp == self.camp) camp.push_back(line);
    }
    Store(GetRankKey(kind, PersonRankType::CampZhanLi), std::move(camp), identity, false);
  }
  if (kind == RankKind::MultiPlayer &&
      (type == MultiRankType::TeamFight || type == MultiRankType::MVP)) {
    std::ranges::stable_sort(lines, std::greater{}, &RankLine::rank_value);
  }
  // A guild without an id is no guild: the main role outside a guild has no place.
  Store(GetRankKey(kind, type), std::move(lines), by_guild && identity == 0 ? -1 : identity,
        by_guild);
}

void RankData::SetCross1v1WeekRecord(RankLines lines, const std::optional<RankSelf>& self) {
  std::ranges::stable_sort(lines, [](const RankLine& a, const RankLine& b) {
    return a.rank_value != b.rank_value ? a.rank_value > b.rank_value : a.level > b.level;
  });
  const int64_t key = GetRankKey(RankKind::Peakathletics, RankClientType::PEAK_FIGHT);
  if (self) {
    Store(key, std::move(lines), self->role_id, false);
    return;
  }
  my_places_.erase(key);
  lists_[key] = std::move(lines);
}

const RankLines& RankData::GetRankData(RankKind kind, int type) const {
  static const RankLines kNone;
  const auto found = lists_.find(GetRankKey(kind, type));
  return found == lists_.end() ? kNone : found->second;
}

RankLines RankData::GetRankPageData(RankKind kind, int type, bool from_top) {
  top_three_.clear();
  const auto found = lists_.find(GetRankKey(kind, type));
  if (found == lists_.end()) return {};
  const RankLines& lines = found->second;
  const size_t shown = std::min<size_t>(lines.size(), kPageRows);
  top_three_.assign(lines.begin(), lines.begin() + std::min<size_t>(lines.size(), kTopCount));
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

const MountLineStarRow* RankData::GradeStarRow(int type, int64_t star_level) const {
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
  return type == PersonRankType::LingChongGrade ? row->image_name : row->mount_name;
}

}  // namespace corvanth
