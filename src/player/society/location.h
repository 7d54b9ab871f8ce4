#pragma once

#include <string>

#include "base/signal.h"
#include "base/singleton.h"
#include "protocol/society.h"

namespace corvanth {

// The city that travels with the role's chat lines. The server keeps it; the real location is the
// one that the settings file names.
class Location : public Singleton<Location> {
 public:
  const RoleCity& City() const { return city_; }
  void UseRealLoaction() const;
  void UseSelectLocation(std::string city_name) const;
  Token NotifyCityNameChange(Listener<> listener, Origin origin = Origin::current()) {
    return changed_.Connect(std::move(listener), origin);
  }

  void OnRoleCity(const RoleCity& city);

 private:
  void Request(const RoleCity& city) const;

  RoleCity city_;
  bool is_known_ = false;
  Signal<> changed_;
};

}  // namespace corvanth
