/*
 * Names the new object after its type without the scope, so "A::B" gives "B", under the kept root.
 */
#include "framework/singleton/mono_singleton.h"

#include "engine/core/type_name.h"

SceneObject& TL::NewManagerObject(const std::type_info& type) {
  std::string name = TypeName(type);
  if (const size_t scope = name.rfind(':'); scope != std::string::npos) name.erase(0, scope + 1);
  Log::Warning("没有找到该类型的Object,由此创建一个:{}", name);
  return Scenes::KeptRoot().AddChild(std::move(name));
}
