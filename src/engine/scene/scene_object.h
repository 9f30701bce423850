#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/handle.h"
#include "engine/core/list.h"
#include "engine/scene/child_grid.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

class RectTransform;
class Renderer;

/// What keeps up with its object's moves: a collider, whose trigger body must follow. Physics comes after the scene
/// tree, so the tree knows only this much of a collider: a move queues it once, until the queue is taken.
class MoveFollower {
 public:
  void MarkMoved() {
    if (m_queuedAt < 0) QueueMove();
  }

 protected:
  ~MoveFollower() = default;
  virtual void QueueMove() = 0;

  /// Its place in the queue of moved ones, or -1.
  int m_queuedAt = -1;
};

/// The UI's parts of an object, which it files here to find them at once. The UI defines both.
struct CanvasParts;
struct CanvasPartsDeleter {
  void operator()(CanvasParts* parts) const;
};

/// A set of layers, one bit each.
using LayerMask = uint32_t;
constexpr LayerMask kAllLayers = ~LayerMask{0};
constexpr LayerMask LayerBit(int layer) { return LayerMask{1} << layer; }

/// Whether a search also looks at inactive objects.
enum class Search { ActiveOnly, IncludeInactive };
/// What stays the same when an object moves to another parent.
enum class Keep { WorldPlace, LocalPlace };

/// A node of the scene tree: a name, a place relative to its parent, components and children.
/// Hold one across frames through a `Handle`; references and pointers are good until the frame ends.
class SceneObject final : public Tracked {
 public:
  explicit SceneObject(std::string name);
  ~SceneObject();

  const std::string& Name() const { return m_name; }
  void SetName(std::string name) { m_name = std::move(name); }
  /// The names from the scene down to this object, joined by "/".
  std::string Path() const;

  std::string_view Tag() const { return m_tag; }
  /// `tag` is a string literal or constant: it is not copied.
  void SetTag(std::string_view tag) { m_tag = tag; }
  int Layer() const { return m_layer; }
  /// From 0 to 31. Children added later inherit it.
  void SetLayer(int layer);

  // Activity and destruction

  /// Its own flag, whatever its parents' are.
  bool IsActive() const { return m_active; }
  bool IsActiveInHierarchy() const { return m_activeInHierarchy; }
  /// Components wake, enable and disable before this returns.
  void SetActive(bool active);
  /// Keeps it inactive for good, with all below it, whatever `SetActive` is told after: for a part that has nothing
  /// to show, whoever else shows and hides it.
  void Withhold();
  /// Removes it, with all below it, at the end of the frame. Until then it works as before.
  void Destroy();

  // The tree

  SceneObject& AddChild(std::string name);
  /// A child that `build` fills in before any of it wakes.
  SceneObject& AddChild(std::string name, const Builder& build);
  /// Null only for a scene's root.
  SceneObject* Parent() const { return m_parent; }
  /// Makes it the last child of `parent`; nothing changes when it is a child already.
  void SetParent(SceneObject& parent, Keep keep = Keep::WorldPlace);
  /// True for `ancestor` itself as well.
  bool IsWithin(const SceneObject& ancestor) const;

  const List<SceneObject*>& Children() const { return m_children; }
  int ChildCount() const { return m_children.Count(); }
  SceneObject& Child(int index) const { return *m_children[index]; }
  /// The first descendant of that name in tree order, or null.
  SceneObject* FindBelow(std::string_view name, Search search = Search::IncludeInactive) const;

  int SiblingIndex() const;
  /// Grows with the sibling index, so that children found in any order can be put back in tree order without a
  /// search.
  uint32_t SiblingRank() const { return m_siblingRank; }
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(m_parent->ChildCount() - 1); }

  // Components

  /// On an active object the component wakes before this returns.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component), Component::HooksOf<T>());
    return added;
  }

  /// Its first `T`, or null.
  template <class T>
  T* Find() const {
    for (const auto& component : m_components) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  /// Its first `T`; throws when it has none.
  template <class T>
  T& Get() const {
    if (T* match = Find<T>()) return *match;
    ThrowMissing(typeid(T));
  }

  template <class T>
  T& FindOrAdd() {
    T* match = Find<T>();
    return match ? *match : Add<T>();
  }

  /// The nearest `T` on this object or above it, or null.
  template <class T>
  T* FindInParents() const {
    T* match = Find<T>();
    return match || !m_parent ? match : m_parent->FindInParents<T>();
  }

  /// The first `T` on this object or below it in tree order, or null.
  template <class T>
  T* FindInChildren(Search search = Search::ActiveOnly) const {
    if (search == Search::ActiveOnly && !m_activeInHierarchy) return nullptr;
    if (T* match = Find<T>()) return match;
    for (const SceneObject* child : m_children) {
      if (T* match = child->FindInChildren<T>(search)) return match;
    }
    return nullptr;
  }

  template <class T>
  List<T*> FindAllInChildren(Search search = Search::ActiveOnly) const {
    List<T*> matches;
    Collect(matches, search);
    return matches;
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

  // Place, relative to the parent. Angles are degrees counter-clockwise.

  Vec2 LocalPosition() const { return m_position; }
  void SetLocalPosition(Vec2 position) {
    m_position = position;
    Placed();
  }
  Vec2 LocalScale() const { return m_scale; }
  void SetLocalScale(Vec2 scale) {
    m_scale = scale;
    Placed();
  }
  void SetLocalScale(float scale) { SetLocalScale(Vec2(scale)); }
  /// From -180 to 180.
  float LocalRotation() const { return Heading(m_facing); }
  void SetLocalRotation(float degrees) { SetLocalFacing(Direction(degrees)); }
  /// The unit vector along its x axis: the rotation without the trigonometry.
  Vec2 LocalFacing() const { return m_facing; }
  void SetLocalFacing(Vec2 unit) {
    m_facing = unit;
    Moved();
  }
  /// Both at once, for what moves and turns each step, as it tells the colliders below only once.
  void SetLocalPlace(Vec2 position, Vec2 facing) {
    m_position = position;
    m_facing = facing;
    Placed();
  }
  Affine LocalToParent() const { return {m_facing * m_scale.x, Vec2(-m_facing.y, m_facing.x) * m_scale.y, m_position}; }

  // Place in the world, worked out from the parents on each call. On a canvas the world is the screen.

  Vec2 Position() const { return m_parent ? m_parent->ToWorld(m_position) : m_position; }
  void SetPosition(Vec2 position) { SetLocalPosition(m_parent ? m_parent->ToLocal(position) : position); }
  Vec2 Facing() const { return m_parent ? Rotated(m_facing, m_parent->Facing()) : m_facing; }
  void SetFacing(Vec2 unit);
  /// Unreached: the game never runs this.
  float Rotation() const { return Heading(Facing()); }
  /// Unreached: the game never runs this.
  void SetRotation(float degrees) { SetFacing(Direction(degrees)); }
  /// The product of the scales from the root down.
  Vec2 WorldScale() const { return m_parent ? m_scale * m_parent->WorldScale() : m_scale; }
  Affine LocalToWorld() const { return m_parent ? m_parent->LocalToWorld() * LocalToParent() : LocalToParent(); }
  Vec2 ToWorld(Vec2 localPoint) const;
  Vec2 ToLocal(Vec2 worldPoint) const { return LocalToWorld().Inverse().Point(worldPoint); }

  /// Its rectangle on a canvas, made on first use.
  RectTransform& Rect();
  RectTransform* FindRect() const { return m_rect.get(); }

  // For the engine's drawing and triggers

  /// Promises that nothing on or below it is drawn farther than this from its origin, in its own units, so that a
  /// camera can skip it all at a glance. 0 promises nothing.
  void SetCullRadius(float radius) {
    m_cullRadius = radius;
    TellParent();
  }
  float CullRadius() const { return m_cullRadius; }
  /// How far from its origin, in its parent's units, anything on or below it is drawn; 0 promises nothing.
  float CullReach() const {
    const Vec2 scale = Magnitudes(m_scale);
    return m_cullRadius * std::max(scale.x, scale.y);
  }
  /// Files its children by place, in square cells `cellSize` across, so that culling reads only those near the
  /// view. For a big crowd whose children mostly stand still, since each move of one refiles it.
  void FileChildrenInGrid(float cellSize);
  const ChildGrid* Grid() const { return m_childGrid.get(); }
  /// Promises that its children draw only within `area` of its own space, so that a camera can pass over them all at a
  /// glance, until one of them moves, scales, (de)activates or joins. For an owner that has just placed them all.
  void SetChildBounds(const Bounds& area);
  /// The promise, or null when none holds.
  const Bounds* ChildBounds() const { return m_holdsChildBounds ? &m_childBounds : nullptr; }
  /// At least the layers of this object and of all below it.
  LayerMask LayersWithin() const { return m_layersWithin; }
  /// Starts fetching what culling reads, for a loop that will reach it soon.
  void Prefetch() const {
    __builtin_prefetch(&m_position);
    __builtin_prefetch(&m_activeInHierarchy);
  }
  /// An object draws through at most one renderer and collides through at most one collider.
  Renderer* GetRenderer() const { return m_renderer; }
  void SetRenderer(Renderer* renderer) { m_renderer = renderer; }
  void SetLiveCollider(MoveFollower* collider);
  std::unique_ptr<CanvasParts, CanvasPartsDeleter>& CanvasPartsSlot() { return m_canvasParts; }

 private:
  friend class Scenes;
  friend class ChildGrid;

  template <class T>
  void Collect(List<T*>& matches, Search search) const {
    if (search == Search::ActiveOnly && !m_activeInHierarchy) return;
    for (const auto& component : m_components) {
      if (T* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
    }
    for (const SceneObject* child : m_children) child->Collect(matches, search);
  }

  void Moved() {
    if (m_collidersWithin > 0) TellColliders();
  }
  /// Moved or scaled. A turn leaves alone what the parent keeps track of: the place and the reach.
  void Placed() {
    Moved();
    TellParent();
  }
  /// Of a change of its place, reach or activity, for a parent that keeps track of its children.
  void TellParent() {
    // Watched only while linked: Link sets the flag and Unlink clears it before the parent goes.
    if (m_watchedByParent) m_parent->ChildChanged(*this);  // NOLINT(clang-analyzer-core.CallAndMessage)
  }
  void ChildChanged(SceneObject& child) {
    m_holdsChildBounds = false;
    if (m_childGrid) m_childGrid->Refile(child);
  }
  void WatchChildren();
  void TellColliders();
  void CountColliders(int change);
  void AddLayers(LayerMask layers);
  void Attach(std::unique_ptr<Component> component, uint8_t hooks);
  void Link(SceneObject& parent);
  void Unlink();
  void Build(const Builder& build);
  void RefreshActivity();
  void SetActiveInHierarchy(bool active);
  void RenumberChildren();
  void SpreadActivity(std::vector<Component*>& affected);
  /// Disables and destroys it and all below it, now.
  void Dispose();
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;

  // Moving and culling read only this first group, kept together so that it takes one or two cache lines.
  Vec2 m_position{0};
  Vec2 m_facing{1, 0};
  Vec2 m_scale{1};
  float m_cullRadius = 0;
  LayerMask m_layersWithin = LayerBit(0);
  int m_collidersWithin = 0;
  uint8_t m_layer = 0;
  bool m_active = true;
  bool m_activeInHierarchy = false;
  /// Counts as inactive while it is being built or disposed of.
  bool m_dormant = false;
  bool m_withheld = false;
  bool m_watchedByParent = false;
  SceneObject* m_parent = nullptr;

  MoveFollower* m_collider = nullptr;
  Renderer* m_renderer = nullptr;
  /// Owned.
  List<SceneObject*> m_children;
  std::unique_ptr<ChildGrid> m_childGrid;
  /// Its place in the parent's grid, if the parent has one.
  ChildGrid::Cell m_gridCell = ChildGrid::kNoCell;
  uint32_t m_siblingRank = 0;
  uint32_t m_nextChildRank = 0;
  /// The children tell it when they change.
  bool m_watchesChildren = false;
  bool m_holdsChildBounds = false;
  Bounds m_childBounds;
  std::vector<std::unique_ptr<Component>> m_components;
  std::unique_ptr<RectTransform> m_rect;
  std::unique_ptr<CanvasParts, CanvasPartsDeleter> m_canvasParts;
  std::string_view m_tag;
  std::string m_name;
};
