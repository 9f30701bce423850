/*
 * Assembles the object trees of snakes, body segments and score popups, and points the components'
 * fields at the objects made. Rivals and the player share BuildSnake, which fills the SnakeBase
 * fields; each then hangs its own extras on the head that this call made. Segments, rivals and
 * popups are handed out as named templates, while the player's snake is built at once under the
 * given parent.
 */
#include "scenes/arena/snake_templates.h"

#include "arena/arena_tags.h"
#include "arena/player/snake_player.h"
#include "arena/rival/snake_ai.h"
#include "arena/rival/snake_ai_check_collision.h"
#include "arena/snake/snake_collider.h"
#include "arena/snake/snake_food_area.h"
#include "engine/draw/sprites.h"
#include "engine/physics/collider.h"
#include "engine/text/world_text.h"
#include "scenes/arena/arena_layout.h"
#include "scenes/arena/snake_effects.h"
#include "scenes/arena/snake_halo.h"
#include "scenes/theme/pictures.h"
#include "scenes/theme/texts.h"

namespace arena {
namespace {

/// A part is 1 unit in radius at scale 1.
constexpr float kStartScale = 0.2F;
/// Fins and wings reach beyond that radius.
constexpr float kPartReach = 2.5F;
constexpr LayerMask kObstacles = LayerBit(kWallLayer) | LayerBit(kSnakeLayer);

// Puts the SnakeBody on `part` but its sprite on a new child of `spriteParent`. The two differ for
// the head, whose sprite must follow the scaled, hidden Head while the component stays on the
// parent; the tail and the segments pass one object twice.
SnakeBody& AddBody(SceneObject& part, SceneObject& spriteParent) {
  auto& body = part.Add<SnakeBody>();
  body.renderer = spriteParent.AddChild("Sprite").Add<SpriteRenderer>();
  return body;
}

SceneObject& MinimapMark(SceneObject& head, std::string name, std::string_view art, float width, int order) {
  SceneObject& mark = Group(head, std::move(name), kMinimapLayer);
  Decal(mark, "Mark", art, width, order);
  return theme::Hidden(mark);
}

void AddHead(SnakeBase& snake) {
  SceneObject& parent = Group(snake.Object(), "HeadParent", kSnakeLayer);
  parent.SetTag(ArenaTag::kHead);
  snake.m_headParent = parent;
  // This collider sits outside the scaled Head, so its radius is given already scaled: 1 unit ×
  // 0.2 = 0.2. A later change of Head's scale does not reach it through the tree.
  snake.m_headCollider = parent.Add<CircleCollider>(kStartScale);
  snake.m_headCollider->ListenTo(kObstacles | LayerBit(kZoneLayer));
  snake.m_headCollider->SetEnabled(false);
  parent.Add<SnakeCollider>().snake = snake;

  snake.m_head = theme::Hidden(Group(parent, "Head"));
  snake.m_head->SetLocalScale(kStartScale);
  AddBody(parent, *snake.m_head);

  SceneObject& mouth = theme::Hidden(Group(parent, "Mouth"));
  snake.m_foodArea = mouth.Add<CircleCollider>(0.F);
  snake.m_foodArea->ListenTo(LayerBit(kFoodLayer) | LayerBit(kTreasureLayer));
  mouth.Add<SnakeFoodArea>().snake = snake;
  snake.m_foodParent = parent;
}

void AddTail(SnakeBase& snake) {
  snake.m_tailParent = Group(snake.Object(), "TailParent");
  snake.m_tail = theme::Hidden(Group(*snake.m_tailParent, "Tail"));
  AddBody(*snake.m_tail, *snake.m_tail);
}

// The halos hang from the snake's own object because SnakeHalo draws in the frame of the head
// parent's and the segments' local positions. At a current scale of 0.2 the shadow's radius is
// 0.25 and its offset (0.024, -0.096).
void AddHalos(SnakeBase& snake) {
  const SnakeHalo::Style shadow{.sprite = Art("Arena/fx_shadow"),
                                .color = Color::Hex(0x07061f, 0.3F),
                                .radius = 1.25F,
                                .offset = {0.12F, -0.48F}};
  const SnakeHalo::Style speedGlow{.sprite = Art("Arena/fx_glow"),
                                   .color = Color::Hex(0x8fdcff, 0.34F),
                                   .blend = Blend::Additive,
                                   .radius = 2.5F,
                                   .onlyWhileSpeeding = true};
  snake.Object().AddChild("Shadow").Add<SnakeHalo>(snake, shadow, kShadowOrder);
  snake.Object().AddChild("SpeedGlow").Add<SnakeHalo>(snake, speedGlow, kGlowOrder);
}

// AddHead has to run first: the light, the effects and the minimap mark dereference m_head,
// m_headParent and m_foodArea, which it sets.
void BuildSnake(SnakeBase& snake, Color headlight) {
  AddHead(snake);
  snake.m_bodyParent = Group(snake.Object(), "Body");
  AddTail(snake);
  AddHalos(snake);
  // The skins bring their own colours, so the bands only shade them.
  snake.m_lightBand.m_bodyNormal = Color::Hex(0xebebf2);
  snake.m_lightBand.m_bodyLight = Color::White();

  snake.m_light2D = Glow(*snake.m_head, "Light", 12, headlight).Object();
  snake.m_initFX = SpawnPortal(snake.Object());
  // Hangs from the head's parent, so it can play while Head itself is hidden; the swirl and the
  // aura go under Head and vanish with it.
  snake.m_deadBoomFX = DeathBurst(*snake.m_headParent);
  snake.m_mobilityFX = TurnSwirl(*snake.m_head);
  snake.m_multiplierFX = ScoreAura(*snake.m_head);
  snake.m_magnetFX = MagnetField(snake.m_foodArea->Object());
  snake.m_minimapMarkDead = MinimapMark(*snake.m_headParent, "DeadMark", "Arena/mark_dead", 13, kOverSnakeOrder);
}

void BuildRival(SceneObject& object) {
  auto& rival = object.Add<SnakeAI>();
  BuildSnake(rival, Color::White().WithAlpha(0.08F));
  rival.m_foodLayerMask = LayerBit(kFoodLayer);
  rival.m_shakeAngleList = {15, 45};

  SceneObject& sensor = Group(*rival.m_headParent, "Sensor");
  // Wide enough to cover the ground that turning back takes. With a narrow one, rivals last half as long.
  sensor.SetLocalPosition({1.3F, 0});
  // Centred at 1.3, it spans 0.25 to 2.35 along x, so it begins just past the head's starting
  // radius of 0.2.
  sensor.Add<CircleCollider>(1.05F).ListenTo(kObstacles);
  sensor.Add<SnakeAICheckCollision>().m_snakeAI = rival;
}

void BuildSegment(SceneObject& segment) {
  segment.SetLayer(kSnakeLayer);
  segment.SetTag(ArenaTag::kBodyPart);
  segment.SetCullRadius(kPartReach);
  // The radius is in the segment's own units, so scaling the segment scales its collider too,
  // unlike the head's.
  segment.Add<CircleCollider>(1.F).SetEnabled(false);
  AddBody(segment, segment);
}

void BuildScorePopup(SceneObject& popup) { popup.Add<WorldText>(theme::Golden(theme::kNormal).style, "", kPopupOrder); }

}  // namespace

Template SegmentTemplate() { return {"Segment", BuildSegment}; }
Template RivalTemplate() { return {"Rival", BuildRival}; }

Template ScorePopupTemplate() { return {"ScorePopup", BuildScorePopup}; }

SnakePlayer& AddPlayerSnake(SceneObject& parent) {
  auto& player = parent.AddChild("Player").Add<SnakePlayer>();
  BuildSnake(player, Color::Hex(0x9fc4ff, 0.2F));
  player.m_playerHeadParent = player.m_headParent;
  player.m_foodLayerMask = LayerBit(kFoodLayer);
  player.m_speedUpEffect = SpeedLines(*player.m_head);
  player.m_minimapMarkPlayer = MinimapMark(*player.m_headParent, "PlayerMark", "Arena/mark_player", 17, kSparkOrder);

  // Parented to the snake rather than to its head, so the popups and the arrow do not inherit the
  // head's rotation or scale.
  player.m_flyTextParent = Group(player.Object(), "AtHead");
  player.m_flyTextCanvas = Group(*player.m_flyTextParent, "Popups");
  player.m_flyTextCanvas->SetLocalScale(0.8F);
  player.m_arrow = theme::Hidden(Group(*player.m_flyTextParent, "Arrow"));
  Decal(*player.m_arrow, "Tip", "Arena/fx_arrow", 0.8F, kOverSnakeOrder, Color::White().WithAlpha(0.75F));
  return player;
}

}  // namespace arena
