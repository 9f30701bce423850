/*
 * Holds the loaded scenes' roots and the kept root, and spreads loading and destruction over
 * frames. Async calls only queue an operation, which `AdvanceLoads` moves on a step at a time and
 * drops once done. Unloads and doomed objects both end in `DestroyNow`.
 */
#include "engine/scene/scenes.h"

#include <stdexcept>

// Nothing builds or links this root, so it is switched on by hand; otherwise active-only searches
// would skip all below it.
Scenes::Scenes() { m_kept.m_activeInHierarchy = true; }

void Scenes::Register(const std::string& name, Builder build) { Get().m_builders[name] = std::move(build); }
bool Scenes::IsRegistered(const std::string& name) { return Get().m_builders.contains(name); }

const Builder& Scenes::BuilderOf(const std::string& name) const {
  if (!IsRegistered(name)) throw std::out_of_range("There is no scene named " + name);
  return m_builders.at(name);
}

SceneObject& Scenes::LoadNow(const std::string& name) {
  Scenes& scenes = Get();
  const Builder& build = scenes.BuilderOf(name);
  SceneObject& root = *scenes.m_loaded.emplace_back(std::make_unique<SceneObject>(name));
  // Set before the build, so that objects the first scene's builder makes through `NewObject` land
  // in that scene.
  if (!scenes.m_active) scenes.m_active = root;
  root.Build(build);
  return root;
}

std::shared_ptr<SceneOperation> Scenes::LoadAsync(const std::string& name) {
  // Called only for its throw: an unknown name fails here, at the caller, and not frames later.
  Get().BuilderOf(name);
  return Get().m_operations.emplace_back(std::make_shared<SceneOperation>(SceneOperation{name}));
}

std::shared_ptr<SceneOperation> Scenes::UnloadAsync(const std::string& name) {
  return Get().m_operations.emplace_back(std::make_shared<SceneOperation>(SceneOperation{name, true}));
}

SceneObject* Scenes::FindLoaded(std::string_view name) {
  for (const auto& root : Get().m_loaded) {
    if (root->Name() == name) return root.get();
  }
  return nullptr;
}

SceneObject& Scenes::Active() { return Get().m_active ? *Get().m_active : KeptRoot(); }

void Scenes::KeepAcrossLoads(SceneObject& object) {
  // Stops one below the root: for root/A/B/C, given C, it moves A.
  SceneObject* top = &object;
  while (top->Parent() && top->Parent()->Parent()) top = top->Parent();
  top->SetParent(KeptRoot());
}

SceneObject* Scenes::FindObject(std::string_view name, Search search) {
  SceneObject* match = nullptr;
  ForEachRoot([&](SceneObject& root) { match = match ? match : root.FindBelow(name, search); });
  return match;
}

void Scenes::AdvanceLoads() {
  if (m_operations.empty()) return;
  // A copy, since a waking scene may ask for another.
  for (const auto& operation : std::vector(m_operations)) Advance(*operation);
  std::erase_if(m_operations, [](const auto& operation) { return operation->isDone; });
}

// A load takes two calls or more: the first lifts progress from 0 to 0.9, and a later one builds
// once activation is allowed. An unload ends in one, even if no such scene is loaded.
void Scenes::Advance(SceneOperation& operation) {
  if (operation.unloads) {
    if (SceneObject* root = FindLoaded(operation.sceneName)) DestroyNow(*root);
  } else if (operation.progress < SceneOperation::kHeldProgress || !operation.allowSceneActivation) {
    operation.progress = SceneOperation::kHeldProgress;
    return;
  } else {
    RunContained("building the scene " + operation.sceneName, [&] { LoadNow(operation.sceneName); });
  }
  operation.progress = 1;
  operation.isDone = true;
}

void Scenes::DestroyDoomed() {
  // By index, since a destruction may doom more.
  for (size_t i = 0; i < m_doomed.size(); ++i) {
    // Null when it already went, doomed twice or below another doomed object.
    if (SceneObject* object = m_doomed[i].Get()) DestroyNow(*object);
  }
  m_doomed.clear();
}

void Scenes::DestroyNow(SceneObject& object) {
  object.Dispose();
  ++m_destructionCount;
  // A parent holds its children by plain pointer, so a child is unlinked and deleted by hand; a
  // root goes with its entry in `m_loaded`.
  if (object.Parent()) {
    object.Unlink();
    delete &object;
  } else {
    std::erase_if(m_loaded, [&](const auto& root) { return root.get() == &object; });
  }
}

void Scenes::DestroyAll() {
  // The kept objects go last: the scenes' components still call on them as they go.
  while (!m_loaded.empty()) DestroyNow(*m_loaded.back());
  while (m_kept.ChildCount() > 0) DestroyNow(*m_kept.Children().back());
}
