/*
 * Demangles a type's name and strips its namespaces, falling back to the mangled name if
 * demangling fails.
 */
#include "base/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace corvanth {

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  const std::string name = demangled ? demangled.get() : type.name();
  // Searching back from '<' ignores colons in template arguments: "a::B<c::D>" gives "B<c::D>".
  const size_t last_colons = name.rfind("::", name.find('<'));
  return last_colons == std::string::npos ? name : name.substr(last_colons + 2);
}

}  // namespace corvanth
