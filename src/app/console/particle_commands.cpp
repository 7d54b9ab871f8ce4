#include "app/console/client_cmd_ctrl.h"
#include "app/console/console_commands.h"
#include "world/effects/particle_effect_sys.h"

namespace corvanth {
namespace {

// Only the test effect and the two flowers; each stops its own earlier showing first.
void PlayParticles(std::string_view argument) {
  ClientCmdCtrl::Print("ShowParticleEffect------%s", argument);
  if (argument == Effect_Test.name) {
    ParticleEffectSys::Instance().PlayEffect(Effect_Test, "testeffect", nullptr, "testeffect");
  }
  for (const auto& [name, effect] : {std::pair{"Effect_Red_Flower", Effect_Red_Flower},
                                     std::pair{"Effect_Blue_Flower", Effect_Blue_Flower}}) {
    if (argument == name) ParticleEffectSys::Instance().PlayEffect(effect, name, nullptr, name);
  }
}

}  // namespace

void AddParticleCommands(ClientCmdCtrl& console) {
  console.RegCmdFunc("effect", "flower", PlayParticles);
}

}  // namespace corvanth
