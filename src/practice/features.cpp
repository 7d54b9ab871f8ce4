#include "practice/server.h"

// Declares and calls the function that ends a feature's file, so that a feature needs no header.
#define FEATURE(Name)      \
  void Add##Name(Server&); \
  Add##Name(server)

namespace corvanth::practice {

// A player's state is pushed in this order.
void AddAllFeatures(Server& server) {
  FEATURE(Connection);
  FEATURE(Login);
  FEATURE(OperatorSite);
  FEATURE(Calendar);
  FEATURE(DayCounters);
  FEATURE(Roles);
  FEATURE(Bag);
  FEATURE(BagRequests);
  FEATURE(ItemUse);
  FEATURE(Workshop);
  FEATURE(Souls);
  FEATURE(DragonSoul);
  FEATURE(Seals);
  FEATURE(Vip);
  FEATURE(Shop);
  FEATURE(RoleSettings);
  FEATURE(Skills);
  FEATURE(Identity);
  FEATURE(Titles);
  FEATURE(Prestige);
  FEATURE(World);
  FEATURE(Travel);
  FEATURE(Inhabitants);
  FEATURE(Harvest);
  FEATURE(WorldEvents);
  FEATURE(Society);
  FEATURE(ChatRelay);
  FEATURE(Horns);
  FEATURE(VoiceStore);
  FEATURE(ChatCosmetics);
  FEATURE(Statuses);
  FEATURE(Combat);
  FEATURE(MonsterMinds);
  FEATURE(Casting);
  FEATURE(Loot);
  FEATURE(Revival);
  FEATURE(AttackModes);
  FEATURE(Tasks);
  FEATURE(Talents);
  FEATURE(Activities);
  FEATURE(DemonSlaying);
}

}  // namespace corvanth::practice
