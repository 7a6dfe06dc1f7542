#pragma once

namespace stage::shaders {

constexpr const char* kFragmentPreamble = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
)";

constexpr const char* kVertexPreamble = R"(
precision highp float;
uniform vec2 depthOfDistance;

vec4 toClipSpace(vec3 projected) {
    return vec4(projected.xy, depthOfDistance.x * projected.z + depthOfDistance.y, projected.z);
}

vec4 premultiply(vec4 color) {
    return vec4(color.rgb * color.a, color.a);
}
)";

constexpr const char* kQuadVertex = R"(
attribute vec3 projected;
attribute vec2 texel;
attribute float mipmapBias;
attribute vec4 color;
varying vec2 vTexel;
varying float vMipmapBias;
varying lowp vec4 vColor;

void main() {
    gl_Position = toClipSpace(projected);
    vTexel = texel;
    vMipmapBias = mipmapBias;
    vColor = premultiply(color);
}
)";

constexpr const char* kQuadFragment = R"(
uniform sampler2D image;
varying vec2 vTexel;
varying float vMipmapBias;
varying lowp vec4 vColor;

void main() {
    gl_FragColor = texture2D(image, vTexel, vMipmapBias) * vColor;
}
)";

/// A smooth edge needs the size of a pixel in the node's units, which under tilt differs from place to place and with
/// the direction. ES 2 has no derivatives, but the inverse projection gives it: `slopes` times w is how fast the
/// node's x and y change from pixel to pixel.
constexpr const char* kMeshVertex = R"(
uniform mat3 projection;
uniform mat3 pixelToNode;
uniform float pixelsPerPoint;
uniform vec4 tint;
attribute vec2 position;
attribute vec2 axis;
attribute vec2 corner;
attribute float halfLength;
attribute vec2 radius;
attribute vec4 color;
varying vec2 vFromMiddle;
varying vec3 vShape;
varying vec4 vSlopes;
varying lowp vec4 vColor;

mat2 slopes(vec2 p) {
    vec3 perX = pixelToNode[0];
    vec3 perY = pixelToNode[1];
    return mat2(perX.x - p.x * perX.z, perY.x - p.x * perY.z, perX.y - p.y * perX.z, perY.y - p.y * perY.z);
}

void main() {
    mat2 toNode = mat2(axis, -axis.y, axis.x);
    float radiusPixels = radius.y * pixelsPerPoint;

    mat2 atEnd = slopes(position) * toNode * (projection * vec3(position, 1.0)).z;
    vec2 pixelSize = vec2(length(atEnd[0]), length(atEnd[1]));
    vec2 reach = corner * (radius.x + (radiusPixels + 1.0) * pixelSize);
    vec2 pushedOut = position + toNode * reach;

    mat2 here = slopes(pushedOut) * toNode;
    gl_Position = toClipSpace(projection * vec3(pushedOut, 1.0));
    vFromMiddle = reach + vec2(corner.x * halfLength, 0.0);
    vShape = vec3(halfLength, radius.x, radiusPixels);
    vSlopes = vec4(here[0], here[1]);
    vColor = premultiply(color * tint);
}
)";

/// Coverage is the part of the pixel that lies between the two edges, so a shape thinner than a pixel fades.
constexpr const char* kMeshFragment = R"(
uniform float leastCoverage;
varying vec2 vFromMiddle;
varying vec3 vShape;
varying vec4 vSlopes;
varying lowp vec4 vColor;

void main() {
    vec2 fromSpine = vFromMiddle - vec2(clamp(vFromMiddle.x, -vShape.x, vShape.x), 0.0);
    float away = length(fromSpine);
    vec2 outwards = away > 0.0 ? fromSpine / away : vec2(0.0, 1.0);
    float pixelSize = length(vSlopes.xy * outwards.x + vSlopes.zw * outwards.y) / gl_FragCoord.w;

    float radius = vShape.y / pixelSize + vShape.z;
    float centre = away / pixelSize;
    float coverage = clamp(0.5 + radius - centre, 0.0, 1.0) - clamp(0.5 - radius - centre, 0.0, 1.0);
    if (coverage < leastCoverage) discard;
    gl_FragColor = vColor * coverage;
}
)";

}  // namespace stage::shaders
