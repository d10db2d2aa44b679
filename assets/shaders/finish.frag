// Adds the bloom to the scene, lifts its colours a little and darkens its corners.
// SMOOTH_EDGES: first smooths the steps of the scene's edges. A pixel on an edge takes a share of its neighbour across
// the edge where the edge steps beside it, judged from its eight neighbours alone: following the edge further would
// cost a software rasteriser several times as much, as it runs every branch and a loop's first round for every pixel.
// Where the picture is flat the pixel stays exactly as it was. This variant reads the scene texel by texel, which is
// cheaper than a filtered read on a software rasteriser, so the scene must be as large as the target.

uniform sampler2D uSource;
uniform sampler2D uBloom;
uniform vec2 uStep; // one texel of the source
in vec2 vUv;
out vec4 oColor;

const float BloomStrength = 1.1;
const float Saturation = 1.06;
const float Vignette = 0.16;

#ifdef SMOOTH_EDGES
// A pixel is on an edge where the brightness of it and its four neighbours spans at least this much, and at least
// this share of the brightest.
const float LeastContrast = 0.05;
const float LeastRelativeContrast = 0.12;
// The share of its neighbour across the edge that a pixel takes where its run along the edge ends on one side.
const float StepShare = 0.375;

ivec2 gTexel;
ivec2 gLastTexel;

vec4 At(ivec2 offset)
{
    return texelFetch(uSource, clamp(gTexel + offset, ivec2(0), gLastTexel), 0);
}

float Brightness(vec4 color)
{
    return dot(color.rgb, vec3(0.3, 0.59, 0.11));
}

// How far `value` has gone from `from` towards `to`, between 0 and 1; `span` is 1 / (to - from).
float Towards(float value, float from, float span)
{
    return clamp((value - from) * span, 0.0, 1.0);
}

vec4 SmoothEdges()
{
    gLastTexel = textureSize(uSource, 0) - 1;
    gTexel = ivec2(vUv * vec2(gLastTexel + 1));
    vec4 center = At(ivec2(0));
    vec4 north = At(ivec2(0, 1));
    vec4 south = At(ivec2(0, -1));
    vec4 east = At(ivec2(1, 0));
    vec4 west = At(ivec2(-1, 0));
    float c = Brightness(center);
    float n = Brightness(north);
    float s = Brightness(south);
    float e = Brightness(east);
    float w = Brightness(west);
    float ne = Brightness(At(ivec2(1, 1)));
    float nw = Brightness(At(ivec2(-1, 1)));
    float se = Brightness(At(ivec2(1, -1)));
    float sw = Brightness(At(ivec2(-1, -1)));
    float brightest = max(c, max(max(n, s), max(e, w)));
    float contrast = brightest - min(c, min(min(n, s), min(e, w)));
    bool edge = contrast >= max(LeastContrast, LeastRelativeContrast * brightest);

    // An edge along the rows changes the picture more from row to row than from column to column. The columns
    // beside this pixel's tell the corner of a step, where both change alike, from an edge along them.
    float rowToRow = 2.0 * abs(n + s - 2.0 * c) + abs(ne + se - 2.0 * e) + abs(nw + sw - 2.0 * w);
    float columnToColumn = 2.0 * abs(e + w - 2.0 * c) + abs(ne + nw - 2.0 * n) + abs(se + sw - 2.0 * s);
    bool alongRows = rowToRow >= columnToColumn;
    bool towardsAhead = alongRows ? abs(n - c) >= abs(s - c) : abs(e - c) >= abs(w - c);
    vec4 otherColor = alongRows ? (towardsAhead ? north : south) : (towardsAhead ? east : west);
    float other = alongRows ? (towardsAhead ? n : s) : (towardsAhead ? e : w);
    // This pixel's neighbours along the edge, and the other row's.
    float forth = alongRows ? e : n;
    float back = alongRows ? w : s;
    float otherForth = alongRows ? (towardsAhead ? ne : se) : (towardsAhead ? ne : nw);
    float otherBack = alongRows ? (towardsAhead ? nw : sw) : (towardsAhead ? se : sw);
    // The line through the middles of the edge's steps crosses this pixel where its row turns to the other's colour
    // on one side while the other row keeps its own; where the other row turns to this one's colour instead, the line
    // crosses the other pixel, which takes the share. A row that turns on both sides, as a thin line across the rows
    // or a diagonal's one-pixel steps, keeps its colour.
    float difference = other - c;
    float span = abs(difference) > 1.0e-4 ? 1.0 / difference : 0.0;
    float endsForth = Towards(forth, c, span) * (1.0 - Towards(otherForth, other, -span));
    float endsBack = Towards(back, c, span) * (1.0 - Towards(otherBack, other, -span));
    float share = StepShare * abs(endsForth - endsBack);
    return edge ? mix(center, otherColor, share) : center;
}
#endif

void main()
{
#ifdef SMOOTH_EDGES
    vec4 scene = SmoothEdges();
#else
    vec4 scene = texture(uSource, vUv);
#endif
    vec3 color = scene.rgb;
    color += texture(uBloom, vUv).rgb * BloomStrength * (1.0 - 0.6 * color);
    color = mix(vec3(dot(color, vec3(0.3, 0.59, 0.11))), color, Saturation);
    vec2 fromCenter = vUv - 0.5;
    oColor = vec4(color * (1.0 - Vignette * dot(fromCenter, fromCenter)), 1.0);
}
