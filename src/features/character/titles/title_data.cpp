/*
 * Looks titles up in the config table, and keeps what the main role owns and wears. The static
 * functions need only the table or the id; the others work on lists that SetTitleIdList and
 * SetUsedTitleId replace as a whole. The tab's list, a title's place in it and the page count all
 * come from GetShowTitleCfgList, which builds the list anew at each call.
 */
#include "features/character/titles/title_data.h"

#include "base/maths.h"
#include "framework/util/common_data_manager.h"

namespace corvanth {
namespace {

constexpr int kIdsPerFamily = 1000;
constexpr int ROLE_ZHAN_SHENG_DAIAN_TITLE_DUAN = 7;
constexpr int kSpiritFamily = 8;
constexpr int kTitlesPerPage = 6;

}  // namespace

const TitleRow* TitleData::GetTitleConfig(int title_id) {
  return FindBy(GetAllTitleConfig(), &TitleRow::title_id, title_id);
}

int TitleData::GetTitleEffId(int title_id) {
  const TitleRow* row = GetTitleConfig(title_id);
  return row ? row->effid : 0;
}

int64_t TitleData::GetTitleCapabilityByID(int title_id) {
  const TitleRow* row = GetTitleConfig(title_id);
  if (!row) return 0;
  return CommonDataManager::GetCapability(
      {.max_hp = row->maxhp, .gong_ji = row->gongji, .fang_yu = row->fangyu});
}

bool TitleData::IsWelkinTitle(int title_id) {
  // The family is the id without its last three digits: 7003 / 1000 is 7, a welkin title, while
  // 8003 gives 8 and is not.
  return title_id / kIdsPerFamily == ROLE_ZHAN_SHENG_DAIAN_TITLE_DUAN;
}

bool TitleData::IsJingLingTitle(int title_id) { return title_id / kIdsPerFamily == kSpiritFamily; }

bool TitleData::IsLingpoTitle(int title_id) {
  const TitleRow* row = GetTitleConfig(title_id);
  return row && row->title_type == TITLE_TYPE::LINGPO;
}

int TitleData::GetAndRemoveLingpoTitleFromList(std::vector<int>& title_ids) {
  const auto found = std::ranges::find_if(title_ids, IsLingpoTitle);
  if (found == title_ids.end()) return 0;
  const int title_id = *found;
  title_ids.erase(found);
  return title_id;
}

void TitleData::SortByShowLevel(std::vector<int>& title_ids) {
  // Lowest level first. An id without a row counts as level 0, and equal levels keep their order
  // because the sort is stable.
  std::ranges::stable_sort(title_ids, {}, [](int title_id) {
    const TitleRow* row = GetTitleConfig(title_id);
    return row ? row->title_show_level : 0;
  });
}

void TitleData::SetTitleIdList(std::vector<int> title_ids) {
  title_id_list_ = std::move(title_ids);
  for (const int title_id : title_id_list_) {
    // The last welkin id in the list wins. A list without one leaves the earlier value in place.
    if (IsWelkinTitle(title_id)) now_title_id_ = title_id;
  }
}

bool TitleData::IsThisTitleActive(int title_id) const { return Contains(title_id_list_, title_id); }

Attribute TitleData::GetTitleAttribute() const {
  Attribute total;
  for (const int title_id : title_id_list_) {
    total += CommonDataManager::GetAttributteByClass(GetTitleConfig(title_id));
  }
  return total;
}

// The empty places (0) of a worn list are dropped, where the wearing rule would keep them: the
// role's record pads its list with them, and a padded list would count them as worn titles and so
// hide the reminder to wear more.
void TitleData::SetUsedTitleId(std::vector<int> title_ids) {
  std::erase_if(title_ids, [](int title_id) { return title_id <= 0; });
  if (evil_title_ > 0 && (title_ids.empty() || title_ids.front() != evil_title_)) {
    // A full list gives up its first title to make room. If there were three places, {4, 5, 6}
    // with red-name title 9 would become {9, 5, 6}.
    if (std::ssize(title_ids) == kMostWornTitles) title_ids.erase(title_ids.begin());
    title_ids.insert(title_ids.begin(), evil_title_);
  }
  title_used_list_ = std::move(title_ids);
}

int TitleData::GetTitleRemind() const {
  // The second condition keeps the reminder away from a role that owns too few titles to fill
  // every place.
  return std::ssize(title_used_list_) < kMostWornTitles &&
         std::ssize(title_id_list_) >= kMostWornTitles;
}

std::vector<TitleRow> TitleData::GetShowTitleCfgList() const {
  std::vector<TitleRow> list;
  std::optional<size_t> welkin_place;
  for (const TitleRow& row : GetAllTitleConfig()) {
    if (IsJingLingTitle(row.title_id)) continue;
    if (!IsWelkinTitle(row.title_id)) {
      list.push_back(row);
    } else if (!welkin_place) {
      // The first welkin row claims the place, owned or not. Later ones replace it only if owned,
      // and only while the place is still the last in the list: rows 3001, 7001, 7002, 7003 with
      // 7002 owned give 3001, 7002. Once another title follows, further welkin rows are left out.
      welkin_place = list.size();
      list.push_back(row);
    } else if (*welkin_place + 1 == list.size() && IsThisTitleActive(row.title_id)) {
      list.back() = row;
    }
  }
  return list;
}

std::optional<int> TitleData::GetShowTitleKeyById(int title_id) const {
  const std::vector<TitleRow> listed = GetShowTitleCfgList();
  const auto found = std::ranges::find(listed, title_id, &TitleRow::title_id);
  if (found == listed.end()) return std::nullopt;
  return static_cast<int>(found - listed.begin()) + 1;
}

int TitleData::GetTitlePageCount() const {
  const int listed = static_cast<int>(GetShowTitleCfgList().size());
  // Rounds up: 12 rows give 17 / 6 = 2 pages, 13 give 18 / 6 = 3, and none give 5 / 6 = 0.
  return (listed + kTitlesPerPage - 1) / kTitlesPerPage;
}

}  // namespace corvanth
