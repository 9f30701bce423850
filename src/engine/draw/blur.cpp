#include "engine/draw/blur.h"

#include "engine/draw/painter.h"

void CopyPicture(Painter& painter, const RenderTexture& source, RenderTexture& destination) {
  painter.SetTarget(&destination);
  painter.SetBlend(Blend::Replace);
  painter.DrawTexture(source, painter.TargetBounds(), {});
  painter.SetBlend(Blend::Normal);
}

void BlurPicture(Painter& painter, const RenderTexture& source, RenderTexture& destination, BlurPass pass,
                 float blurSize) {
  struct Sample {
    float offset;
    float weight;
  };
  constexpr Sample kSamples[] = {{-1, 0.2442F}, {1, 0.2442F}, {-2, 0.0545F}, {2, 0.0545F}};
  const Vec2 step = (pass == BlurPass::Horizontal ? Vec2(1, 0) : Vec2(0, 1)) * blurSize;

  // Blending each sample in at its share of the weights so far keeps a weighted mean, with no need of a shader.
  float total = 0.4026F;
  CopyPicture(painter, source, destination);
  for (const Sample& sample : kSamples) {
    total += sample.weight;
    painter.DrawTexture(source, painter.TargetBounds(), {.origin = step * sample.offset},
                        Color::White().WithAlpha(sample.weight / total));
  }
}
