#pragma once

#include "engine/core/list.h"
#include "engine/ui/layout.h"

namespace theme {

/// How far the screen is from 16:9 toward 4:3: 0 at 16:9 or wider, 1 at 4:3 or taller.
float Tallness();

/// Spreads a screen laid out for 16:9 into the height of a taller one: each object given to it moves from its place
/// at 16:9 by as much of its shift, and grows by as much of its growth, as the screen's `Tallness`. It goes on an
/// object above those it moves, and none of them may be moved or scaled by anything else.
class TallShift final : public LayoutController {
 public:
  /// `shift` and `growth` are those at 4:3; the object's place and scale now are those at 16:9.
  TallShift& Move(SceneObject& object, Vec2 shift, float growth = 0);

  void ApplyLayout() override;

 private:
  struct Mover {
    SceneObject* object;
    Vec2 place;
    Vec2 scale;
    Vec2 shift;
    float growth;
  };

  List<Mover> m_movers;
};

}  // namespace theme
