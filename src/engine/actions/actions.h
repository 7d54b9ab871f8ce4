#pragma once

#include <functional>
#include <vector>

#include "base/color.h"
#include "base/geometry.h"
#include "engine/actions/action.h"
#include "engine/actions/easing.h"

//   using namespace actions;
//   node.RunAction(Sequence({Spawn({MoveBy(0.3, {0, 40}), FadeOut(0.3)}), RemoveSelf()}));
namespace corvanth::actions {

// Moves add to whatever else moves the node, so they can run side by side.
Action MoveTo(double seconds, Vec2 position);
Action MoveBy(double seconds, Vec2 offset);
Action JumpTo(double seconds, Vec2 position, float height, int jumps = 1);
Action JumpBy(double seconds, Vec2 offset, float height, int jumps = 1);
// The control points are in the parent's space.
Action BezierTo(double seconds, Vec2 first_control, Vec2 second_control, Vec2 position);
// Takes the shorter way round.
Action RotateTo(double seconds, float degrees);
Action RotateBy(double seconds, float degrees);
Action ScaleTo(double seconds, float scale);
Action ScaleTo(double seconds, Vec2 per_axis);
Action ScaleBy(double seconds, float factor);
Action FadeTo(double seconds, int opacity);
Action FadeIn(double seconds);
Action FadeOut(double seconds);
Action TintTo(double seconds, Color tint);
Action Blink(double seconds, int times);
// Calls `step` with the progress, from 0 to exactly 1.
Action Tween(double seconds, std::function<void(double progress)> step);
Action Delay(double seconds);

Action Place(Vec2 position);
Action FlipX(bool flipped);
Action FlipY(bool flipped);
Action Show();
Action Hide();
Action Call(std::function<void()> callback);
Action RemoveSelf();

Action Sequence(std::vector<Action> steps);
// Side by side; lasts as long as the longest.
Action Spawn(std::vector<Action> parts);
Action Repeat(Action action, int times);
Action RepeatForever(Action action);
Action Ease(Action action, easing::Curve curve);

}  // namespace corvanth::actions
