#pragma once

#include <cstddef>
#include <vector>

namespace corvanth {

class SceneObj;

// Some of the scene's objects, oldest first: `for (Monster& monster : scene.GetMonsterList())`.
// The list is live. Making or deleting an object inside such a loop is safe, but may skip one.
template <typename T>
class ObjList {
 public:
  using Objects = std::vector<SceneObj*>;

  struct End {};

  struct Iterator {
    const Objects* objects;
    size_t index = 0;

    T& operator*() const { return static_cast<T&>(*(*objects)[index]); }
    void operator++() { ++index; }
    bool operator==(End) const { return index >= objects->size(); }
  };

  explicit ObjList(const Objects& objects) : objects_(&objects) {}

  Iterator begin() const { return {objects_}; }
  End end() const { return {}; }
  int size() const { return static_cast<int>(objects_->size()); }
  bool empty() const { return objects_->empty(); }

  // The first object that `matches`, or null.
  template <typename Predicate>
  T* FindIf(Predicate matches) const {
    for (T& object : *this) {
      if (matches(object)) return &object;
    }
    return nullptr;
  }

  operator ObjList<SceneObj>() const
    requires(!std::is_same_v<T, SceneObj>)
  {
    return ObjList<SceneObj>(*objects_);
  }

 private:
  const Objects* objects_;
};

}  // namespace corvanth
