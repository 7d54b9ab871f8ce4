/*
 * Turns values described by TypeInfo into packed bytes and back. Encoder and Decoder each walk a
 * value recursively by kind, and their switches must agree on the layout, because the bytes carry
 * no names or type tags. Both take their limits from Checker, which also builds the path to a
 * fault while the failed calls return. The first fault ends the walk, and EncodeValue or
 * DecodeValue then fetches it with TakeError.
 */
#include "protocol/codec.h"

#include <cmath>
#include <cstring>

#include "base/json.h"
#include "base/text.h"

namespace corvanth {
namespace {

using Kind = TypeInfo::Kind;

// The width of every text size and entry count on the wire; writer and reader share it.
constexpr size_t kCountBytes = 4;

// The rules that both directions share, and the way down to the first fault.
class Checker {
 public:
  // Meant for use after a failed walk. The path of a record starts with a dot, which is dropped
  // here: ".index_list[2]" gives "index_list[2]: the message ends early".
  Error TakeError() const {
    const std::string place = place_.starts_with('.') ? place_.substr(1) : place_;
    return {place.empty() ? fault_ : place + ": " + fault_};
  }

 protected:
  // Always returns false, so that a check can end in "|| Refuse(...)". It notes only what went
  // wrong; the callers add where.
  bool Refuse(std::string fault) {
    fault_ = std::move(fault);
    return false;
  }

  bool CheckReal(ValueRef value) {
    return std::isfinite(value.GetReal()) || Refuse("not a finite number");
  }

  bool CheckText(std::string_view text) {
    // The limit counts bytes, not characters, and comes first so that an overlong text is not
    // scanned.
    if (text.size() > kMaxTextBytes) return Refuse("the text is too long");
    return IsValidUtf8(text) || Refuse("the text is not UTF-8");
  }

  bool CheckCount(size_t count) {
    return count <= kMaxListEntries || Refuse(Format("%d entries are too many", count));
  }

  bool FailedAt(size_t index) {
    // The innermost call fails first, so each outer level puts its own part in front of the path.
    place_ = Format("[%d]%s", index, place_);
    return false;
  }

  template <typename Visit>
  bool EachField(ValueRef record, Visit visit) {
    // Only records count towards the nesting, not the lists between them. A failed visit leaves
    // depth_ raised, which no longer matters because the walk is over.
    if (++depth_ > kMaxNesting) return Refuse("nested too deeply");
    for (const FieldInfo& field : record.type->fields) {
      if (visit(record.Field(field))) continue;
      place_ = Format(".%s%s", field.name, place_);
      return false;
    }
    --depth_;
    return true;
  }

  template <typename Visit>
  bool EachElement(ValueRef list, Visit visit) {
    for (size_t i = 0; i < list.Count(); ++i) {
      if (!visit(list.Element(i))) return FailedAt(i);
    }
    return true;
  }

 private:
  std::string place_;
  std::string fault_;
  int depth_ = 0;
};

// Appends to the caller's string, which must outlive the encoder. What was written before a fault
// stays there.
class Encoder : public Checker {
 public:
  explicit Encoder(std::string& bytes) : bytes_(bytes) {}

  bool Write(ValueRef value) {
    const auto write = [this](ValueRef inner) { return Write(inner); };
    switch (value.type->kind) {
      case Kind::kBool:
      case Kind::kInteger:
        return WriteNumber(value);
      case Kind::kReal:
        return CheckReal(value) && WriteNumber(value);
      case Kind::kString:
        return WriteText(value.As<std::string>());
      case Kind::kSecret:
        return WriteText(value.As<Secret>().Reveal());
      case Kind::kText:
        return WriteText(value.type->to_text(value.address));
      case Kind::kJson:
        return WriteText(value.As<Json>().Dump());
      case Kind::kOptional:
        // Count() is 0 or 1 here and serves as the presence byte that ReadOptional takes back as a
        // flag.
        AppendLittleEndian(bytes_, value.Count(), 1);
        return value.Count() == 0 || Write(value.Element(0));
      case Kind::kVector:
        return WriteCount(value.Count()) && EachElement(value, write);
      case Kind::kArray:
        // No count is written: the length of an array belongs to its type, so the reader knows it
        // already.
        return EachElement(value, write);
      case Kind::kMap:
        return WriteCount(value.Count()) && WriteEntries(value);
      case Kind::kRecord:
        return EachField(value, write);
    }
    return false;
  }

 private:
  // base/fields.cpp asserts that memory is little-endian, like the wire.
  bool WriteNumber(ValueRef value) {
    // The width on the wire is the size of the C++ type, so changing a field from int to int64_t
    // changes the format.
    bytes_.append(static_cast<const char*>(value.address), value.type->size);
    return true;
  }

  bool WriteCount(size_t count) {
    // The count goes out before it is checked; on a refusal only the false result marks the bytes
    // as unusable.
    AppendLittleEndian(bytes_, count, kCountBytes);
    return CheckCount(count);
  }

  bool WriteText(std::string_view text) {
    AppendLittleEndian(bytes_, text.size(), kCountBytes);
    bytes_ += text;
    return CheckText(text);
  }

  bool WriteEntries(ValueRef map) {
    const TypeInfo& type = *map.type;
    size_t written = 0;
    bool sound = true;
    // for_each gets no signal to stop, so once sound is false the remaining entries are passed
    // over. By then written equals the position of the bad entry: if the third fails, it is 2.
    type.for_each(map.address, [&](const void* key, void* element) {
      sound = sound && Write({const_cast<void*>(key), &type.key()}) &&
              Write({element, &type.element()});
      if (sound) ++written;
    });
    return sound || FailedAt(written);
  }

  std::string& bytes_;
};

// rest_ is a view of the bytes not yet read, so the input must outlive the decoder.
class Decoder : public Checker {
 public:
  explicit Decoder(std::string_view bytes) : rest_(bytes) {}

  bool ReadAll(ValueRef value) {
    if (!Read(value)) return false;
    // Checked only at the outermost value, since inside Read the bytes left over belong to later
    // fields.
    return rest_.empty() || Refuse(Format("%d bytes follow the last field", rest_.size()));
  }

 private:
  bool Read(ValueRef value) {
    switch (value.type->kind) {
      case Kind::kBool:
        return ReadFlag(value.As<bool>());
      case Kind::kInteger:
        return ReadNumber(value);
      case Kind::kReal:
        return ReadNumber(value) && CheckReal(value);
      case Kind::kString:
      case Kind::kSecret:
      case Kind::kText:
      case Kind::kJson:
        return ReadText(value);
      case Kind::kOptional:
        return ReadOptional(value);
      case Kind::kVector:
        return ReadVector(value);
      case Kind::kArray:
        return EachElement(value, [this](ValueRef element) { return Read(element); });
      case Kind::kMap:
        return ReadMap(value);
      case Kind::kRecord:
        return EachField(value, [this](ValueRef field) { return Read(field); });
    }
    return false;
  }

  bool Take(size_t size, std::string_view& taken) {
    // Every read passes through here, so this one comparison keeps them all within the message. On
    // a refusal rest_ does not move.
    if (size > rest_.size()) return Refuse("the message ends early");
    taken = rest_.substr(0, size);
    rest_.remove_prefix(size);
    return true;
  }

  bool ReadNumber(ValueRef value) {
    std::string_view bytes;
    if (!Take(value.type->size, bytes)) return false;
    // Copied rather than read through a cast pointer, because a number can start at any offset in
    // the message.
    std::memcpy(value.address, bytes.data(), bytes.size());
    return true;
  }

  bool ReadFlag(bool& flag) {
    std::string_view byte;
    if (!Take(1, byte)) return false;
    flag = byte[0] == 1;
    // Any other byte is refused, so a flag has just one encoding for each value.
    return flag || byte[0] == 0 || Refuse("neither 0 nor 1");
  }

  bool ReadSize(size_t& size) {
    std::string_view bytes;
    if (!Take(kCountBytes, bytes)) return false;
    size = ReadLittleEndian(bytes);
    return true;
  }

  bool ReadText(ValueRef value) {
    size_t size = 0;
    std::string_view text;
    if (!ReadSize(size) || !Take(size, text) || !CheckText(text)) return false;
    return StoreText(text, value) || Refuse("not a valid value");
  }

  static bool StoreText(std::string_view text, ValueRef value) {
    const Kind kind = value.type->kind;
    if (kind == Kind::kText) return value.type->from_text(value.address, text);
    if (kind == Kind::kString) value.As<std::string>() = text;
    if (kind == Kind::kSecret) value.As<Secret>() = Secret(std::string(text));
    // Strings and secrets are stored by now and cannot fail; only JSON still has to be parsed. If
    // parsing fails, the old value stays and ReadText reports the fault.
    if (kind != Kind::kJson) return true;
    Result<Json> json = Json::Parse(text);
    if (json) value.As<Json>() = std::move(*json);
    return static_cast<bool>(json);
  }

  bool ReadOptional(ValueRef value) {
    bool present = false;
    if (!ReadFlag(present)) return false;
    // Done before reading, so an absent value clears what the target held and a present one has an
    // element to read into.
    value.type->resize(value.address, present ? 1 : 0);
    return !present || Read(value.Element(0));
  }

  // The list grows with what is really there, so a false count cannot claim memory.
  bool ReadVector(ValueRef list) {
    size_t count = 0;
    if (!ReadSize(count) || !CheckCount(count)) return false;
    list.type->resize(list.address, 0);
    for (size_t i = 0; i < count; ++i) {
      list.type->resize(list.address, i + 1);
      // The element is looked up anew after each resize, since growing a vector can move its
      // elements.
      if (!Read(list.Element(i))) return FailedAt(i);
    }
    return true;
  }

  bool ReadMap(ValueRef map) {
    const TypeInfo& type = *map.type;
    size_t count = 0;
    if (!ReadSize(count) || !CheckCount(count)) return false;
    type.resize(map.address, 0);
    for (size_t i = 0; i < count; ++i) {
      void* slot = type.insert(map.address, [&](void* key) { return Read({key, &type.key()}); });
      // A null slot means that the key could not be read, and the fault is already noted.
      // Otherwise a new key must raise the count to i + 1: with keys 4, 7, 4 the count is still 2
      // at i = 2, so the third entry is refused.
      const bool is_new = slot && (map.Count() > i || Refuse("the key is repeated"));
      if (!is_new || !Read({slot, &type.element()})) return FailedAt(i);
    }
    return true;
  }

  std::string_view rest_;
};

}  // namespace

// Adds to bytes without clearing it. After an error the partial output remains, so a caller that
// keeps the buffer must know its earlier length.
Result<> EncodeValue(ValueRef value, std::string& bytes) {
  Encoder encoder(bytes);
  if (encoder.Write(value)) return {};
  return encoder.TakeError();
}

// The bytes must hold exactly one value. It is filled in place, so an error can leave it partly
// overwritten.
Result<> DecodeValue(std::string_view bytes, ValueRef value) {
  Decoder decoder(bytes);
  if (decoder.ReadAll(value)) return {};
  return decoder.TakeError();
}

void AppendLittleEndian(std::string& bytes, uint64_t number, size_t width) {
  // Lowest byte first: 300 with width 4 becomes 44, 1, 0, 0. Bits beyond the width are dropped,
  // and width must not exceed 8.
  for (size_t i = 0; i < width; ++i) bytes.push_back(static_cast<char>(number >> (8 * i)));
}

uint64_t ReadLittleEndian(std::string_view bytes) {
  uint64_t number = 0;
  for (size_t i = 0; i < bytes.size(); ++i) {
    // The cast to uint8_t keeps a byte of 128 or more from being sign-extended over the higher
    // bits. At most 8 bytes fit; an empty view gives 0.
    number |= uint64_t{static_cast<uint8_t>(bytes[i])} << (8 * i);
  }
  return number;
}

}  // namespace corvanth
