#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

class SceneObject;

/// Fills in a new object, or a scene's root. Nothing in it wakes until the builder has returned.
using Builder = std::function<void(SceneObject&)>;

/// A recipe for an object. Each copy runs the builder again.
struct Template {
  std::string name;
  Builder build;

  /// Unreached: the game never runs this.
  explicit operator bool() const { return static_cast<bool>(build); }

  /// A new copy under `parent`, placed relative to it. Throws when the template is empty.
  SceneObject& Instantiate(SceneObject& parent) const;
  /// A new copy at the top of the active scene.
  SceneObject& Instantiate() const;
};

/// The templates that the game loads by name.
class Templates {
 public:
  static void Add(const Template& objectTemplate);
  /// The template of that name, or null.
  static const Template* Find(std::string_view name);

 private:
  std::map<std::string, Template, std::less<>> m_byName;
};
