#pragma once

namespace corvanth {

class Character;

enum class ActorState { None, Stand, Move, Atk, Dead, Jump, Dance, Sit };

// Runs a character's enter, update and quit operations.
class StateMachine {
 public:
  explicit StateMachine(Character& owner) : owner_(owner) {}

  // Also from a state to itself. The new state is already current while the old one quits, and a
  // change asked for meanwhile takes its place.
  void ChangeState(ActorState state);
  void UpdateState(double elapsed);
  ActorState GetStateName() const { return state_; }
  bool IsInState(ActorState state) const { return state_ == state; }

 private:
  void Enter(ActorState state);
  void Quit(ActorState state);

  Character& owner_;
  ActorState state_ = ActorState::None;
  unsigned changes_ = 0;
};

}  // namespace corvanth
