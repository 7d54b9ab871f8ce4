#pragma once

#include <optional>

#include "base/seam.h"
#include "base/singleton.h"

namespace corvanth {

// What the opening week's marriage titles ask of marriage, which answers from its own folder.
class OpenServerMarriageSeams : public Singleton<OpenServerMarriageSeams> {
 public:
  // The main role's kind of wedding, 0 to 2; none while it is unmarried.
  Seam<std::optional<int>()> marry_type{"open_server_marry_type"};
};

}  // namespace corvanth
