#include "protocol/message.h"

#include "base/type_name.h"

namespace corvanth {

std::string MessageInfo::Name() const { return TypeName(*fields().id); }

}  // namespace corvanth
