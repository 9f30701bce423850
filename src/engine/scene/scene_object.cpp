/*
 * Keeps the scene tree, in which a parent deletes its children along with itself. Link and Unlink
 * keep collider counts on the ancestors, so that a move can skip subtrees without colliders. An
 * activity change runs in two passes: SpreadActivity settles the flags down the tree and gathers
 * the components, then RefreshActivity lets each one catch up. Build and Dispose hold a subtree
 * inactive through the dormant flag.
 */
#include "engine/scene/scene_object.h"

#include <stdexcept>

#include "engine/app/app.h"
#include "engine/core/type_name.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scenes.h"

namespace {

/// The components that activity changes have yet to reach. Nested changes stack on top of each other.
struct AffectedComponents {
  std::vector<Component*> stack;
};

// Mirroring a unit turn gives its inverse, which SetFacing uses to take the parent's turn out of a
// world facing.
Vec2 Reversed(Vec2 turn) { return {turn.x, -turn.y}; }

}  // namespace

SceneObject& Template::Instantiate(SceneObject& parent) const {
  if (!build) throw std::logic_error("Use of a template that is not set");
  return parent.AddChild(name, build);
}

SceneObject& Template::Instantiate() const { return Instantiate(Scenes::Active()); }

SceneObject::SceneObject(std::string name) : m_name(std::move(name)) {}

SceneObject::~SceneObject() {
  for (SceneObject* child : m_children) delete child;
}

std::string SceneObject::Path() const { return m_parent ? m_parent->Path() + "/" + m_name : m_name; }

void SceneObject::SetLayer(int layer) {
  m_layer = static_cast<uint8_t>(layer);
  // Only a childless object forgets its old layer, since a child may still be on it. Ancestors
  // merely gain bits here, so their masks can name layers that are no longer in use below them.
  if (m_children.empty()) m_layersWithin = 0;
  AddLayers(LayerBit(layer));
  Moved();
}

void SceneObject::AddLayers(LayerMask layers) {
  for (SceneObject* object = this; object; object = object->m_parent) object->m_layersWithin |= layers;
}

void SceneObject::SetActive(bool active) {
  if (active == m_active) return;
  m_active = active;
  RefreshActivity();
}

void SceneObject::Withhold() {
  m_withheld = true;
  RefreshActivity();
}

void SceneObject::RefreshActivity() {
  // Every flag is set before any hook runs, so that a waking component sees the finished state.
  std::vector<Component*>& affected = App::Get<AffectedComponents>().stack;
  // Hooks may change activity again and push onto this same stack. Each call works above its own
  // starting size and cuts back to it, and the loop goes by index because the vector may grow and
  // move its storage.
  const size_t first = affected.size();
  SpreadActivity(affected);
  for (size_t i = first; i < affected.size(); ++i) affected[i]->Refresh();
  affected.resize(first);
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
  const bool active = m_active && !m_dormant && !m_withheld && (!m_parent || m_parent->m_activeInHierarchy);
  // The flags below depend on this one, so if it stays the same the whole subtree is left alone.
  if (active == m_activeInHierarchy) return;
  SetActiveInHierarchy(active);
  for (const auto& component : m_components) affected.push_back(component.get());
  for (SceneObject* child : m_children) child->SpreadActivity(affected);
}

void SceneObject::SetActiveInHierarchy(bool active) {
  m_activeInHierarchy = active;
  TellParent();
}

void SceneObject::Destroy() { App::Get<Scenes>().Doom(*this); }

void SceneObject::Dispose() {
  // Going inactive first brings OnDisable to running components before any OnDestroy.
  m_dormant = true;
  RefreshActivity();
  for (Component* component : FindAllInChildren<Component>(Search::IncludeInactive)) {
    if (!component->Object().IsWithin(*this)) continue;  // An earlier one has moved it to safety.
    // Clearing the flag limits OnDestroy to components that woke, and to one call even if the
    // object is disposed of again.
    if (std::exchange(component->m_awake, false)) component->Call(&Component::OnDestroy);
  }
}

SceneObject& SceneObject::AddChild(std::string name) {
  auto* child = new SceneObject(std::move(name));
  // The flag can be copied without a refresh, as the new child has no components to tell. The
  // layer is set before linking, so that Link passes it up to the ancestors.
  child->m_activeInHierarchy = m_activeInHierarchy;
  child->SetLayer(m_layer);
  child->Link(*this);
  return *child;
}

SceneObject& SceneObject::AddChild(std::string name, const Builder& build) {
  SceneObject& child = AddChild(std::move(name));
  child.Build(build);
  return child;
}

void SceneObject::Build(const Builder& build) {
  // Components attached by the builder stay asleep until it has finished, so they wake to a
  // complete subtree. If it throws, the flag stays set and the half-built object is destroyed
  // without waking.
  m_dormant = true;
  SetActiveInHierarchy(false);
  try {
    build(*this);
  } catch (...) {
    Destroy();
    throw;
  }
  m_dormant = false;
  RefreshActivity();
}

void SceneObject::Link(SceneObject& parent) {
  // Ranks rise with sibling order but may have gaps, as a leaving child's rank is not given out
  // again. They are closed up when the counter reaches its limit.
  if (parent.m_nextChildRank == UINT32_MAX) parent.RenumberChildren();
  m_parent = &parent;
  m_siblingRank = parent.m_nextChildRank++;
  parent.m_children.push_back(this);
  parent.AddLayers(m_layersWithin);
  parent.CountColliders(m_collidersWithin);
  m_watchedByParent = parent.m_watchesChildren;
  TellParent();
}

void SceneObject::Unlink() {
  // The grid and the collider counts are put right while m_parent can still be followed. The count
  // includes the object's own collider, so the whole subtree is taken off at once.
  if (m_parent->m_childGrid) m_parent->m_childGrid->Remove(*this);
  m_watchedByParent = false;
  m_parent->CountColliders(-m_collidersWithin);
  m_parent->m_children.Remove(this);
  m_parent = nullptr;
}

void SceneObject::SetParent(SceneObject& parent, Keep keep) {
  if (&parent == m_parent) return;
  // A root cannot be moved, and a parent inside this subtree would close the tree into a loop.
  if (!m_parent || parent.IsWithin(*this)) throw std::logic_error(Path() + " cannot move under " + parent.Path());
  // The world place has to be read before Unlink, since it depends on the old ancestors.
  const Vec2 position = Position();
  const Vec2 facing = Facing();
  const Vec2 scale = WorldScale();
  Unlink();
  Link(parent);
  if (m_rect) m_rect->Resolve();
  if (keep == Keep::WorldPlace) {
    SetPosition(position);
    SetFacing(facing);
    const Vec2 inherited = parent.WorldScale();
    // A world scale of 6 under a parent of world scale 2 becomes a local scale of 3. If the parent
    // is flat on either axis, the local scale is kept, which avoids dividing by zero.
    if (inherited.x != 0 && inherited.y != 0) m_scale = scale / inherited;
  }
  Placed();
  // Hooks run last, once the parent, place and scale are final.
  RefreshActivity();
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (m_parent && m_parent->IsWithin(ancestor));
}

SceneObject* SceneObject::FindBelow(std::string_view name, Search search) const {
  for (SceneObject* child : m_children) {
    // An inactive child is skipped with all that lies below it. Otherwise the search goes depth
    // first, so a match deep under the first child comes before the second child itself.
    if (search == Search::ActiveOnly && !child->m_activeInHierarchy) continue;
    if (child->m_name == name) return child;
    if (SceneObject* deeper = child->FindBelow(name, search)) return deeper;
  }
  return nullptr;
}

int SceneObject::SiblingIndex() const {
  return m_parent ? m_parent->m_children.IndexOf(const_cast<SceneObject*>(this)) : 0;
}

void SceneObject::SetSiblingIndex(int index) {
  List<SceneObject*>& siblings = m_parent->m_children;
  siblings.Remove(this);
  // The index counts the siblings without this one: in A, B, C, moving A to 2 gives B, C, A.
  // Anything larger also means the end.
  siblings.insert(siblings.begin() + std::clamp(index, 0, siblings.Count()), this);
  m_parent->RenumberChildren();
}

void SceneObject::RenumberChildren() {
  m_nextChildRank = 0;
  for (SceneObject* child : m_children) child->m_siblingRank = m_nextChildRank++;
}

void SceneObject::FileChildrenInGrid(float cellSize) {
  m_childGrid = std::make_unique<ChildGrid>(cellSize);
  for (SceneObject* child : m_children) child->m_gridCell = ChildGrid::kNoCell;  // Filed in a grid that is gone.
  WatchChildren();
}

void SceneObject::WatchChildren() {
  m_watchesChildren = true;
  for (SceneObject* child : m_children) {
    child->m_watchedByParent = true;
    ChildChanged(*child);
  }
}

void SceneObject::SetChildBounds(const Bounds& area) {
  if (!m_watchesChildren) WatchChildren();
  m_childBounds = area;
  m_holdsChildBounds = true;
}

void SceneObject::Attach(std::unique_ptr<Component> component, uint8_t hooks) {
  component->m_object = this;
  component->m_hooks = hooks;
  Component& attached = *m_components.emplace_back(std::move(component));
  // The reference is to the component and not to its slot in the list, so it holds even if Awake
  // attaches more.
  attached.Refresh();
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
  throw std::logic_error(Path() + " has no " + TypeName(type));
}

void SceneObject::SetFacing(Vec2 unit) {
  SetLocalFacing(m_parent ? Rotated(unit, Reversed(m_parent->Facing())) : unit);
}

Vec2 SceneObject::ToWorld(Vec2 localPoint) const {
  for (const SceneObject* object = this; object; object = object->m_parent) {
    // Each step scales, then turns, then shifts, which takes the point from this object's space
    // into its parent's. Another order would let the scale or turn distort the position.
    localPoint = Rotated(localPoint * object->m_scale, object->m_facing) + object->m_position;
  }
  return localPoint;
}

RectTransform& SceneObject::Rect() {
  if (!m_rect) {
    m_rect = std::make_unique<RectTransform>(*this);
    // m_rect has to be in place first, because rectangles further down look up their parent's
    // through FindRect when Resolve reaches them.
    m_rect->Resolve();
  }
  return *m_rect;
}

void SceneObject::SetLiveCollider(MoveFollower* collider) {
  // A second one would throw off the counts that tell colliders that they moved.
  if (collider && m_collider && collider != m_collider) throw std::logic_error(Path() + " has a collider already");
  // The change is 1 when a collider arrives, -1 when it goes, and 0 when the same one is set
  // again.
  CountColliders((collider ? 1 : 0) - (m_collider ? 1 : 0));
  m_collider = collider;
}

void SceneObject::CountColliders(int change) {
  if (change == 0) return;
  for (SceneObject* object = this; object; object = object->m_parent) object->m_collidersWithin += change;
}

void SceneObject::TellColliders() {
  if (m_collider) m_collider->MarkMoved();
  // A count equal to the object's own share means no colliders further down, so the walk stops.
  // With its own collider and a count of 3, two more lie below and the children are told.
  if (m_collidersWithin == (m_collider ? 1 : 0)) return;
  for (SceneObject* child : m_children) child->Moved();
}
