#pragma once
// Builds the meshes the renderer draws, procedurally: no model files.
#include "render/MeshData.h"

class MeshFactory {
public:
    // The box fills most of its grid cell; the gap and the bevel keep neighbours apart.
    static constexpr float BOX_SIZE = 0.94f;
    static constexpr float BOX_BEVEL = 0.12f;
    static constexpr int BOX_BEVEL_SEGMENTS = 2;
    // The cheaper box for boxes that cover few pixels: one step on each face's half of a rounded
    // edge (108 triangles against 300).
    static constexpr int FAR_BOX_BEVEL_SEGMENTS = 1;

    // A cube of edge `size` centred on the origin whose edges and corners are rounded with
    // radius `bevel`; each face takes `segments` steps of its half of the rounding (so 2 * segments
    // steps turn an edge by 90 degrees). Every face keeps its own vertices
    // so it can carry its mark coordinates.
    // With plainCorners (two steps only), where three rounded edges meet each face's corner takes
    // six triangles instead of eight (252 against 300): the rounded edges keep every step, and
    // the corner only leaves out the middle of its border with the next face, so its surface
    // stays within 4 % of the rounding's radius of the full box's.
    static MeshData RoundedCube(float size = BOX_SIZE, float bevel = BOX_BEVEL, int segments = BOX_BEVEL_SEGMENTS,
                                bool plainCorners = false);
    static MeshData Sphere(float radius = 0.45f, int rings = 16, int sectors = 24);
    // A unit square in the xy plane facing -z (towards the default camera), for confetti.
    static MeshData Quad();
};
