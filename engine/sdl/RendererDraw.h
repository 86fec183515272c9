#pragma once
// How each kind of renderer is drawn through a camera view: sprites, meshes and figures by their
// art, lines and trails as tapered strokes, particles as glowing dots, text meshes upright at
// their anchor, lights as a soft wash.

#include "engine/sdl/Affine2.h"

namespace engine {
class Transform;
class SpriteRenderer;
class MeshRenderer;
class LineRenderer;
class TrailRenderer;
class ParticleSystem;
class TextMesh;
class SkeletonFigure;
class Light;
}  // namespace engine

namespace engine::sdl {

class ArtCanvas;
class TextPainter;
struct CameraView;

// The object's local units in the world plane (x, y; depth dropped), parents included.
Affine2 WorldAffine(const Transform& transform);

void DrawSprite(ArtCanvas& canvas, const SpriteRenderer& sprite, const CameraView& view);
void DrawMesh(ArtCanvas& canvas, const MeshRenderer& mesh, const CameraView& view);
void DrawSkeleton(ArtCanvas& canvas, const SkeletonFigure& figure, const CameraView& view);
void DrawLine(ArtCanvas& canvas, const LineRenderer& line, const CameraView& view);
void DrawTrail(ArtCanvas& canvas, const TrailRenderer& trail, const CameraView& view);
void DrawParticles(ArtCanvas& canvas, const ParticleSystem& particles, const CameraView& view);
void DrawTextMesh(TextPainter& text, const TextMesh& mesh, const CameraView& view);
void DrawLight(ArtCanvas& canvas, const Light& light, const CameraView& view);

}  // namespace engine::sdl
