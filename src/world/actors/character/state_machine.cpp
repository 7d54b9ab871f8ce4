/*
 * Sends each state change and frame update of a character to the matching hook of its owner.
 * States without a hook, such as None, Jump and Dance, simply pass through.
 */
#include "world/actors/character/state_machine.h"

#include "world/actors/character.h"

namespace corvanth {

void StateMachine::ChangeState(ActorState state) {
  const ActorState old_state = std::exchange(state_, state);
  const unsigned change = ++changes_;
  Quit(old_state);
  // A quit hook may itself call ChangeState. Say Move gives way to Atk as change 1 and the hook
  // asks for Dead as change 2: Dead is entered inside, and here 1 no longer equals 2, so Atk is
  // not entered over it.
  if (change == changes_) Enter(state);
}

void StateMachine::Enter(ActorState state) {
  if (state == ActorState::Stand) owner_.EnterStateStand();
  if (state == ActorState::Move) owner_.EnterStateMove();
  if (state == ActorState::Atk) owner_.EnterStateAttack();
  if (state == ActorState::Dead) owner_.EnterStateDead();
  if (state == ActorState::Sit) owner_.EnterStateSit();
}

void StateMachine::Quit(ActorState state) {
  if (state == ActorState::Stand) owner_.QuitStateStand();
  if (state == ActorState::Move) owner_.QuitStateMove();
  if (state == ActorState::Atk) owner_.QuitStateAttack();
  if (state == ActorState::Dead) owner_.QuitStateDead();
  if (state == ActorState::Sit) owner_.QuitStateSit();
}

void StateMachine::UpdateState(double elapsed) {
  // Copied first, so a hook that changes the state does not also get the new state updated in the
  // same call.
  const ActorState state = state_;
  if (state == ActorState::Stand) owner_.UpdateStateStand(elapsed);
  if (state == ActorState::Move) owner_.UpdateStateMove(elapsed);
  if (state == ActorState::Atk) owner_.UpdateStateAttack(elapsed);
  if (state == ActorState::Dead) owner_.UpdateStateDead(elapsed);
}

}  // namespace corvanth
