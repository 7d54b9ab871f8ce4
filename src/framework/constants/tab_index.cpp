#include "framework/constants/tab_index.h"

#include "base/maths.h"

namespace corvanth::TabIndex {
namespace {

struct NamedTab {
  std::string_view name;
  int value = 0;
};

constexpr NamedTab kTabs[] = {
#define TAB(name, value) {#name, value},
#include "framework/constants/tab_index.inc"
#undef TAB
};

}  // namespace

std::optional<int> ByName(std::string_view name) {
  const NamedTab* tab = FindBy(kTabs, &NamedTab::name, name);
  return tab ? std::optional(tab->value) : std::nullopt;
}

std::string_view NameOf(int value) {
  // Two tabs with one value would be two equal cases, which does not compile.
  switch (value) {
#define TAB(name, value) \
  case value:            \
    return #name;
#include "framework/constants/tab_index.inc"
#undef TAB
    default:
      return {};
  }
}

}  // namespace corvanth::TabIndex
