#include "features/login/role_names.h"

#include "base/random.h"
#include "framework/language.h"
#include "framework/login_seams.h"
#include "platform/native_bridge.h"

namespace corvanth {
namespace {

constexpr size_t kMaxRandomNameBytes = 15;
// The plain rule would repeat the draw until it found a name, and a table whose parts never join
// short enough would hang the creation window; after this many draws it gives up with no name.
constexpr int kMaxDraws = 200;
constexpr int kMaxNameCharacters = 6;
constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

std::string PickPart(const std::vector<std::string>& parts, Random& random) {
  return parts.empty() ? "" : random.Pick(parts);
}

}  // namespace

std::string DrawRoleName(const RandomNameRow& parts, bool male, Random& random) {
  const std::vector<std::string>& last_for_sex = male ? parts.male_last : parts.female_last;
  for (int draw = 0; draw < kMaxDraws; ++draw) {
    const std::string first = PickPart(parts.common_first, random);
    const std::string middle = PickPart(parts.common_middle, random);
    const std::string last =
        PickPart(random.Chance(0.5) ? parts.common_last : last_for_sex, random);
    const std::string name = first + middle + last;
    if (!first.empty() && !last.empty() && name.size() <= kMaxRandomNameBytes) return name;
  }
  return "";
}

std::optional<std::string> RoleNameRefusal(std::string_view name) {
  if (name.empty()) return Lang("Login", "EditName");
  if (NativeBridge::utf8FontCount(name) > kMaxRoleNameUnits ||
      NativeBridge::utf8CharCount(name) > kMaxNameCharacters) {
    return Lang("Login", "NameToLong");
  }
  if (LoginSeams::Instance().is_illegal_name(name) || name.find('*') != std::string_view::npos ||
      name.find_first_of(kWhiteSpace) != std::string_view::npos) {
    return Lang("Common", "IllegalContent");
  }
  return std::nullopt;
}

}  // namespace corvanth
