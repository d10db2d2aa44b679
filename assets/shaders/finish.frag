// Adds the bloom to the scene, lifts its colours a little and darkens its corners.
// SMOOTH_EDGES: first smooths the steps of the scene's edges. A pixel on an edge takes a share of its neighbour across
// the edge, as much of it as the line through the middles of the edge's steps would cover. Where the picture is flat
// the pixel stays exactly as it was. This variant reads the scene texel by texel, which is cheaper than a filtered
// read on a software rasteriser, so the scene must be as large as the target.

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
// How many pixels an edge is followed each way.
const int Reach = 8;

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
    float brightest = max(c, max(max(n, s), max(e, w)));
    float contrast = brightest - min(c, min(min(n, s), min(e, w)));
    bool edge = contrast >= max(LeastContrast, LeastRelativeContrast * brightest);

    // An edge along the rows changes the picture more from row to row than from column to column.
    bool alongRows = abs(n + s - 2.0 * c) >= abs(e + w - 2.0 * c);
    bool towardsAhead = alongRows ? abs(n - c) >= abs(s - c) : abs(e - c) >= abs(w - c);
    vec4 otherColor = alongRows ? (towardsAhead ? north : south) : (towardsAhead ? east : west);
    float other = alongRows ? (towardsAhead ? n : s) : (towardsAhead ? e : w);
    ivec2 across = (alongRows ? ivec2(0, 1) : ivec2(1, 0)) * (towardsAhead ? 1 : -1);
    ivec2 along = alongRows ? ivec2(1, 0) : ivec2(0, 1);

    // Follows the seam between this pixel's row and the other's both ways, to where either row changes. The loop has
    // no fixed count, so a software rasteriser leaves it as soon as all of its pixels are done. Its first round runs
    // even where the picture is flat: such a rasteriser runs every branch for every pixel, masked.
    float seam = 0.5 * (c + other);
    float tolerance = 0.25 * abs(other - c);
    ivec2 steps = ivec2(0);
    vec2 ends = vec2(seam);
    bvec2 following = bvec2(edge);
    bvec2 ended = bvec2(false);
    int taken = 0;
    while (any(following))
    {
        ++taken;
        float back = 0.5 * (Brightness(At(-taken * along)) + Brightness(At(across - taken * along)));
        float forth = 0.5 * (Brightness(At(taken * along)) + Brightness(At(across + taken * along)));
        bvec2 changed = bvec2(abs(back - seam) >= tolerance, abs(forth - seam) >= tolerance);
        steps = ivec2(following.x ? taken : steps.x, following.y ? taken : steps.y);
        ends = vec2(following.x ? back : ends.x, following.y ? forth : ends.y);
        ended = bvec2(ended.x || following.x && changed.x, ended.y || following.y && changed.y);
        bool further = taken < Reach;
        following = bvec2(following.x && !changed.x && further, following.y && !changed.y && further);
    }

    // The line crosses this pixel only if, beyond the nearer end, this pixel's row turns to the other's colour.
    bvec2 turns = bvec2(ended.x && (ends.x - seam) * (c - seam) < 0.0, ended.y && (ends.y - seam) * (c - seam) < 0.0);
    bool crossed = steps.x < steps.y ? turns.x : steps.y < steps.x ? turns.y : turns.x || turns.y;
    float nearer = float(min(steps.x, steps.y));
    float share = crossed ? 0.5 - (nearer - 0.5) / float(steps.x + steps.y - 1) : 0.0;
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
