#pragma once

#include <string>
#include <typeinfo>

namespace corvanth {

// A class's name without its namespaces, for logs: "SCRoleInfoAck".
std::string TypeName(const std::type_info& type);

}  // namespace corvanth
