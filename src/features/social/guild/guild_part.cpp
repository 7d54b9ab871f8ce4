/*
 * Ties the tour to the guild window through guild_api calls, copying the tab number into the
 * opening callback.
 */
#include "features/social/guild/guild_part.h"

#include <utility>

#include "features/social/guild/guild_api.h"
#include "ui/windows/tour.h"

namespace corvanth {

Token AddGuildTourStop(std::string name, int tab) {
  return Tour::Add(
      std::move(name), [tab] { guild::Open(tab); }, 0, [] { guild::Close(); });
}

}  // namespace corvanth
