#include "player/society/location.h"

#include <utility>

#include "framework/game_net.h"
#include "framework/global_config.h"

namespace corvanth {

void Location::UseRealLoaction() const { Request({GLOBAL_CONFIG().settings.location, true}); }

void Location::UseSelectLocation(std::string city_name) const {
  Request({std::move(city_name), false});
}

void Location::OnRoleCity(const RoleCity& city) {
  city_ = city;
  changed_.Emit();
  // The device may have moved since the role last played. The search for its city starts here, on
  // the first city of the session, rather than with the role's full information: until the server
  // has said whether the role shows its real city, a search could overwrite a city it chose.
  if (!std::exchange(is_known_, true) && city.is_real_location) UseRealLoaction();
}

void Location::Request(const RoleCity& city) const {
  if (city != city_) GameNet::Send(CSSetRoleCity{city}, NetId::kGame);
}

}  // namespace corvanth
