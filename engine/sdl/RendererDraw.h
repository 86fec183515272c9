#pragma once
// How each kind of renderer is drawn through a camera view: sprites, meshes and figures by their
// art, lines as tapered strokes, trails and particles as dots, text meshes upright at their
// anchor, lights as a soft glow added to what they fall on.

#include <cstdint>

#include "engine/sdl/Affine2.h"
#include "engine/sdl/RenderList.h"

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

struct CameraView;
struct DrawContext;

// The object's local units in the world plane (x, y; depth dropped), parents included.
Affine2 WorldAffine(const Transform& transform);

void DrawSprite(DrawContext& context, const SpriteRenderer& sprite, const CameraView& view);
void DrawMesh(DrawContext& context, const MeshRenderer& mesh, const CameraView& view);
void DrawSkeleton(DrawContext& context, const SkeletonFigure& figure, const CameraView& view);
void DrawLine(DrawContext& context, const LineRenderer& line, const CameraView& view);
void DrawTrail(DrawContext& context, const TrailRenderer& trail, const CameraView& view);
void DrawParticles(DrawContext& context, const ParticleSystem& particles, const CameraView& view);
void DrawTextMesh(DrawContext& context, const TextMesh& mesh, const CameraView& view);
void DrawLight(DrawContext& context, const Light& light, const CameraView& view);
// Whichever of the above the item is.
void DrawItemThrough(DrawContext& context, const DrawItem& item, const CameraView& view);

// A hash of everything the item's drawing through the view reads at that scene time: items with
// equal ones draw the same pixels. 0 for kinds that change every frame (trails, particles).
std::uint64_t LookOf(const DrawItem& item, const CameraView& view, float time);

}  // namespace engine::sdl
