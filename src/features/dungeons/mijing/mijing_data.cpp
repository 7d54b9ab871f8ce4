/*
 * Answers questions about the realm's modules by joining two sources: the table's rows and the
 * sweep state mirrored from the server. AfterRead checks a row at load time, so later code can
 * rely on its type and its kind of tap. The sweep list, the reminder and the red dots are worked
 * out anew on each call. The click mask is instead read from the table once and kept.
 */
#include "features/dungeons/mijing/mijing_data.h"

#include <algorithm>

#include "base/format.h"
#include "base/log.h"
#include "base/text.h"
#include "framework/constants/route_check.h"
#include "framework/tables/row_check.h"
#include "player/unlock/fun_open.h"

namespace corvanth {
namespace {

// A line of the mask text with at least this many zeros holds no module, and is skipped.
constexpr int kEmptyLineZeros = 11;

int DigitOf(char c) { return c >= '0' && c <= '9' ? c - '0' : 0; }

// An empty line passes too; LoadMapMask checks the length separately.
bool IsDigitLine(std::string_view line) {
  return std::all_of(line.begin(), line.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Without a FunOpen instance no name counts as routed.
bool IsRouted(std::string_view module_name) {
  const FunOpen* router = FunOpen::TryInstance();
  return router && router->HasRoute(module_name);
}

}  // namespace

Result<> MiJingSweepRow::AfterRead() const {
  // These two cells may be left empty, or hold either text or a whole number, so their kind is
  // checked by hand.
  for (const Json* cell : {&open_panel_name, &open_time}) {
    if (!cell->IsNull() && !cell->IsString() && !cell->IsInteger()) {
      return Fail("open_panel_name and open_time are texts or whole numbers");
    }
  }
  const Result<> ranges =
      RowCheck()
          .Range("module_type", module_type, 0, MiJingData::kMaxModules - 1)
          .That(tips_mode >= MiJingTipsMode::kOpenTime &&
                    tips_mode <= MiJingTipsMode::kActivityEntries,
                Format("tips_mode %d is no status line", static_cast<int>(tips_mode)))
          .Done();
  if (!ranges) return ranges;
  // What the panel name must hold depends on the kind of tap: a known window, nothing in
  // particular for a flight, or a number for a cross-server hop.
  switch (caozuo_type) {
    case MiJingCaoZuo::kOpenWindow:
      if (!IsKnownRoute(OpenPanelName(), IsRouted)) {
        return Fail("\"%s\" opens no known window", OpenPanelName());
      }
      return {};
    case MiJingCaoZuo::kFlyToScene:
      return {};
    case MiJingCaoZuo::kCrossServer:
      if (!ParseInt(OpenPanelName())) {
        return Fail("\"%s\" is no activity type", OpenPanelName());
      }
      return {};
  }
  // The enum's value comes from the table, so a number outside the three kinds can get this far.
  return Fail("caozuo_type %d is no kind of tap", static_cast<int>(caozuo_type));
}

const MijingSweepInfo* MiJingData::GetMijingSweepInfoByIndex(int k) const {
  const std::vector<MijingSweepInfo>& list = GetMijingSweepInfo();
  if (k < 0 || static_cast<size_t>(k) >= list.size()) return nullptr;
  return &list[static_cast<size_t>(k)];
}

// Null if no entry has this type. The pointer leads into the mirror's list, so do not keep it past
// the next server message.
const MijingSweepInfo* MiJingData::GetMijingSweepInfoByType(int module_type) const {
  for (const MijingSweepInfo& entry : GetMijingSweepInfo()) {
    if (entry.module_type == module_type) return &entry;
  }
  return nullptr;
}

// Changes nothing, despite its name: it returns the first row of this type, or null.
const MiJingSweepRow* MiJingData::SetMijingSweepCfgByType(int module_type) const {
  for (const MiJingSweepRow& row : table_->sweep_cfg) {
    if (row.module_type == module_type) return &row;
  }
  return nullptr;
}

std::vector<MiJingSweepListRow> MiJingData::GetMijingSweepInfoList() const {
  std::vector<MiJingSweepListRow> list;
  for (const MiJingSweepRow& row : table_->sweep_cfg) {
    if (row.is_sweep != 1) continue;
    // Both counts stay 0 if the server has sent no entry for the module, so the row still appears,
    // as not swept.
    MiJingSweepListRow shown{.cfg = row};
    if (const MijingSweepInfo* entry = GetMijingSweepInfoByType(row.module_type)) {
      shown.day_sweep_count = entry->day_sweep_count;
      shown.forever_free_sweep_mark = entry->forever_free_sweep_mark;
    }
    list.push_back(std::move(shown));
  }
  // Table rows 4, 1, 3 come out as 1, 3, 4; rows of equal type keep their table order.
  std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
    return a.cfg.module_type < b.cfg.module_type;
  });
  return list;
}

bool MiJingData::HasEntriesLeft(const MiJingSweepRow& row, int role_level) const {
  if (role_level < row.open_level || !row.CountsEntries()) return false;
  // Looked up by position, not by type: this relies on the server's entry k describing module type
  // k.
  const MijingSweepInfo* entry = GetMijingSweepInfoByIndex(row.module_type);
  return entry != nullptr && entry->day_left_count > 0;
}

int MiJingData::GetMiJingMapRemind(int role_level) const {
  // AfterRead keeps module types within 0 to 19, so this loop reaches each type the table can
  // hold. The first hit is enough.
  for (int k = 0; k < kMaxModules; ++k) {
    const MiJingSweepRow* row = SetMijingSweepCfgByType(k);
    if (row != nullptr && HasEntriesLeft(*row, role_level)) return 1;
  }
  return 0;
}

int MiJingData::GetPointInfoByLogicPos(TilePos tile) const {
  const MiJingMask& mask = GetMapMask();
  if (tile.y < 0 || static_cast<size_t>(tile.y) >= mask.size()) return 0;
  const std::vector<int>& row = mask[static_cast<size_t>(tile.y)];
  if (tile.x < 0 || static_cast<size_t>(tile.x) >= row.size()) return 0;
  return row[static_cast<size_t>(tile.x)];
}

const MiJingMask& MiJingData::GetMapMask() const {
  // An empty optional means not yet read, while an empty mask means read but unusable. A bad mask
  // is therefore logged once and not again at each tap.
  if (!map_mask_) LoadMapMask();
  return *map_mask_;
}

// A mask whose size disagrees with its lines, or that holds anything but digits, is left empty:
// no tap then finds a module, rather than one that is not where the picture shows it.
void MiJingData::LoadMapMask() const {
  // Filled before the checks, so that the early returns still leave a mask for GetMapMask to
  // dereference.
  map_mask_.emplace();
  if (table_->map_info_cfg.empty()) return;
  const MiJingMapInfoRow& map = table_->map_info_cfg.front();
  const std::vector<std::string>& lines = map.map_mask;
  const bool fits = map.map_height >= 0 && lines.size() == static_cast<size_t>(map.map_height) &&
                    std::all_of(lines.begin(), lines.end(), [&map](const std::string& line) {
                      return line.size() == static_cast<size_t>(map.map_width) && IsDigitLine(line);
                    });
  if (!fits) {
    ErrorLog("[MiJingData] the click mask is not %d lines of %d digits", map.map_height,
             map.map_width);
    return;
  }
  // The table lists the picture from its top line down, so the lines are read backwards to make y
  // 0 the bottom. From "100", "020", "003", tile (2, 0) gives 3 and tile (0, 2) gives 1.
  for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
    std::vector<int>& row = map_mask_->emplace_back();
    for (const char c : *line) row.push_back(DigitOf(c));
  }
}

// With height 2 and width 3, "102030" splits into "102" and "030" and gives the rows {1, 2} and
// {3}. Rows can thus differ in length, and a value's place in its row is no longer its column in
// the text.
MiJingMask MiJingData::MapInfoTransformation(std::string_view digits, int height, int width) {
  MiJingMask mask;
  if (height <= 0 || width <= 0) return mask;
  for (int line = 0; line < height; ++line) {
    // Multiplied as size_t, since the product of two large ints could overflow.
    const size_t start = static_cast<size_t>(line) * static_cast<size_t>(width);
    if (start >= digits.size()) break;
    // If the text ends within a line, substr returns the shorter rest, which is read as it is.
    const std::string_view cells = digits.substr(start, static_cast<size_t>(width));
    std::vector<int> row;
    int zeros = 0;
    for (const char c : cells) {
      const int value = DigitOf(c);
      if (value == 0) {
        ++zeros;
      } else {
        row.push_back(value);
      }
    }
    if (zeros < kEmptyLineZeros) mask.push_back(std::move(row));
  }
  return mask;
}

}  // namespace corvanth
