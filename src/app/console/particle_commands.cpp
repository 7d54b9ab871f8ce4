#include "app/console/client_cmd_ctrl.h"
#include "app/console/console_commands.h"
#include "world/effects/particle_effect_sys.h"

namespace corvanth {
namespace {

void PlayParticles(std::string_view argument) {
  ParticleEffect effect{argument};
  if (argument == "Effect_Red_Flower") effect = Effect_Red_Flower;
  if (argument == "Effect_Blue_Flower") effect = Effect_Blue_Flower;
  const std::string_view name = argument == Effect_Test.name ? "testeffect" : argument;
  ParticleEffectSys::Instance().PlayEffect(effect, name, nullptr, name);
}

}  // namespace

void AddParticleCommands(ClientCmdCtrl& console) {
  console.RegCmdFunc("effect", "plays a particle effect: test, Effect_Red_Flower, ...",
                     PlayParticles);
}

}  // namespace corvanth
