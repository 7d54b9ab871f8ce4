/*
 * Holds the functions that formulas can call, in a table searched by name. CallFormulaFunction
 * checks the number of arguments, then hands the row's function a Call, which converts each
 * argument to a number or colour only when it is read. Some results depend on more than the
 * arguments: the key functions read the name "t", and rand reads "i" if there is one.
 */
#include "base/maths.h"
#include "base/random.h"
#include "engine/graphics/imaging.h"
#include "engine/skin/formula.h"
#include "engine/skin/rule_error.h"

namespace corvanth {
namespace {

struct Call {
  std::span<const SkinValue> values;
  SkinNames names;

  double operator[](size_t index) const { return FormulaNumber(values[index]); }
  Color Colour(size_t index) const { return FormulaColour(values[index]); }
  double Time() const { return names.Get("t").Number(); }
};

// least_arguments is a minimum, as some functions take lists of any length. It has to cover every
// index the work reads unconditionally, because the span is not range-checked.
struct Function {
  std::string_view name;
  size_t least_arguments;
  SkinValue (*work)(const Call&);
};

// The type of `from` decides, and `to` has to match it. Colours stop at either end, but numbers
// run on past them: mixing 0 and 10 by 1.5 gives 15.
SkinValue Mix(const SkinValue& from, const SkinValue& to, double amount) {
  if (const Color* colour = std::get_if<Color>(&from)) {
    return Lerp(*colour, FormulaColour(to), std::clamp(amount, 0.0, 1.0));
  }
  return std::lerp(FormulaNumber(from), FormulaNumber(to), amount);
}

// Spreads the values evenly over t from 0 to 1. With three values and t = 0.75, position is 1.5,
// so the result lies halfway between the second and third. Easing slows both ends of each span: a
// part of 0.25 becomes 0.15625.
SkinValue EvenKeys(const Call& call, bool eased) {
  const size_t spans = call.values.size() - 1;
  const double position = std::clamp(call.Time(), 0.0, 1.0) * static_cast<double>(spans);
  // At t = 1 the position equals spans; the limit keeps index + 1 inside the list and lets part
  // reach 1.
  const size_t index = std::min(spans - 1, static_cast<size_t>(position));
  const double part = position - static_cast<double>(index);
  return Mix(call.values[index], call.values[index + 1],
             eased ? part * part * (3 - 2 * part) : part);
}

// The arguments are pairs of a time and a value.
SkinValue TimedKeys(const Call& call) {
  if (call.values.size() % 2 != 0) RejectRule("timed() takes pairs of a time and a value");
  const double time = call.Time();
  if (time <= call[0]) return call.values[1];
  for (size_t next = 2; next < call.values.size(); next += 2) {
    // Stops at the first key later than t, so the key before it is at or before t and the span is
    // never zero. For timed(0, 10, 0.5, 20, 1, 0) at t = 0.75, this is halfway from 20 to 0, which
    // is 10. Where two keys share a time, the later one wins from that moment.
    if (time >= call[next]) continue;
    return Mix(call.values[next - 1], call.values[next + 1],
               Ratio(time - call[next - 2], call[next] - call[next - 2]));
  }
  return call.values.back();
}

// The copy number enters the hash, so copies of one layer differ under the same seed, yet each
// gets the same value whenever it is asked again. The seed is floored: 2.9 acts as 2.
SkinValue Scatter(const Call& call) {
  const std::optional<SkinTerm> copy = call.names.Find("i");
  const double unit = SkinHash(FloorToInt(call[0]), copy ? FloorToInt(copy->Number()) : 0, 0);
  return call.values.size() < 3 ? unit : Mix(call.values[1], call.values[2], unit);
}

// The index wraps both ways: with three choices, 4 picks the second and -1 the last.
SkinValue Pick(const Call& call) {
  return call.values[1 + FloorMod(FloorToInt64(call[0]), std::ssize(call.values) - 1)];
}

// Each channel is the same curve shifted by a phase. For hue 0 at full saturation and value, red
// has sector 5 and drop 0, giving 255; green and blue have sectors 3 and 1 and drop 1, giving 0.
// Hue is floored to whole degrees and wraps at 360.
SkinValue FromHsv(const Call& call) {
  const auto channel = [&](int phase) {
    const double sector = FloorMod(FloorToInt64(call[0]) + phase, 360) / 60.0;
    const double drop = std::clamp(std::min(sector, 4 - sector), 0.0, 1.0);
    return static_cast<uint8_t>(
        std::clamp(RoundToInt(255 * call[2] * (1 - call[1] * drop)), 0, 255));
  };
  return Color{channel(300), channel(180), channel(60)};
}

// The goal borrows the alpha of the colour, so shading never changes its opacity.
SkinValue Shade(const Call& call, Color towards) {
  return Mix(call.values[0], towards.WithAlpha(call.Colour(0).a), call[1]);
}

SkinValue WithOpacity(const Call& call) {
  return Mix(call.Colour(0).WithAlpha(0), call.Colour(0), call[1]);
}

SkinValue TextWidth(const Call& call) {
  constexpr int kMeasuringSize = 48;
  const Bitmap line =
      OrRejectRule(RasterizeCaption(FormulaText(call.values[0]), kMeasuringSize, true));
  return std::ceil(line.width * call[1] / kMeasuringSize);
}

constexpr Function kFunctions[] = {
    {"sin", 1, [](const Call& c) -> SkinValue { return std::sin(ToRadians(c[0])); }},
    {"cos", 1, [](const Call& c) -> SkinValue { return std::cos(ToRadians(c[0])); }},
    {"abs", 1, [](const Call& c) -> SkinValue { return std::abs(c[0]); }},
    {"floor", 1, [](const Call& c) -> SkinValue { return std::floor(c[0]); }},
    {"pow", 2, [](const Call& c) -> SkinValue { return std::pow(c[0], c[1]); }},
    {"min", 2, [](const Call& c) -> SkinValue { return std::min(c[0], c[1]); }},
    {"max", 2, [](const Call& c) -> SkinValue { return std::max(c[0], c[1]); }},
    {"if", 3, [](const Call& c) { return c.values[c[0] != 0 ? 1 : 2]; }},
    {"pick", 2, Pick},
    {"rand", 1, Scatter},
    {"keys", 2, [](const Call& c) { return EvenKeys(c, false); }},
    {"ease", 2, [](const Call& c) { return EvenKeys(c, true); }},
    {"timed", 2, TimedKeys},
    {"mix", 3, [](const Call& c) { return Mix(c.values[0], c.values[1], c[2]); }},
    {"light", 2, [](const Call& c) { return Shade(c, kWhite); }},
    {"dark", 2, [](const Call& c) { return Shade(c, kBlack); }},
    {"alpha", 2, WithOpacity},
    {"hsv", 3, FromHsv},
    {"width", 2, TextWidth},
};

}  // namespace

SkinValue CallFormulaFunction(std::string_view name, std::span<const SkinValue> arguments,
                              SkinNames names) {
  const Function* function = FindBy(kFunctions, &Function::name, name);
  if (!function) RejectRule("unknown function \"%s\"", name);
  if (arguments.size() < function->least_arguments) {
    RejectRule("%s() takes %d arguments", name, function->least_arguments);
  }
  return function->work({arguments, names});
}

// Each input has its own odd multiplier, so swapping two inputs changes the sum, and unsigned
// overflow simply wraps.
float SkinHash(int64_t a, int64_t b, int64_t c) {
  uint64_t bits = static_cast<uint64_t>(a) * 0x9E3779B97F4A7C15 +
                  static_cast<uint64_t>(b) * 0xC2B2AE3D27D4EB4F +
                  static_cast<uint64_t>(c) * 0x165667B19E3779F9;
  // Keeps 24 bits, which a float holds exactly, so rounding can never lift the result to 1.
  return static_cast<float>(Random(bits).Next() >> 40) / (1 << 24);
}

}  // namespace corvanth
