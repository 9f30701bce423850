#pragma once

class Painter;
class RenderTexture;

// The steps of a blur, for a camera's effect. Each stretches `source` over the whole of `destination`.

/// Unreached: the game never runs this.
void CopyPicture(Painter& painter, const RenderTexture& source, RenderTexture& destination);

enum class BlurPass { Horizontal, Vertical };
/// One pass of a Gaussian blur whose five samples lie `blurSize` pixels of `destination` apart.
/// Unreached: the game never runs this.
void BlurPicture(Painter& painter, const RenderTexture& source, RenderTexture& destination, BlurPass pass,
                 float blurSize);
