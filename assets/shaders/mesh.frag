// Shades a surface. Solid surfaces leave their glow in the alpha channel for the bloom; GLASS leaves its opacity.
// CUTOUT is a variant of its own because a shader that may discard loses the early depth test.

#ifndef DEPTH_ONLY
in vec4 vShade;
in vec4 vSunlit;
out vec4 oColor;
#endif
#ifdef SHADOWS
uniform highp sampler2DShadow uShadowMap;
uniform float uShadowTexel;
in vec3 vShadow;
#endif
#ifdef CUTOUT
uniform float _DotSize;
uniform float uDotSpacing;
in float vPlaneDistance;
#endif

#ifdef SOFT_SHADOWS
// Reads one diagonal pair of places, and the other pair only near the edge of a shadow. It is a loop because a
// software rasteriser really leaves a loop early, whereas it runs both sides of an `if`.
float SoftSunlight()
{
    vec3 offset = vec3(0.5, 0.5, 0.0) * uShadowTexel;
    float sum = 0.0;
    float reads = 0.0;
    do
    {
        sum += textureLod(uShadowMap, vShadow + offset, 0.0) + textureLod(uShadowMap, vShadow - offset, 0.0);
        reads += 2.0;
        offset.y = -offset.y;
    } while (offset.y < 0.0 && abs(sum - 1.0) < 0.99);
    return sum / reads;
}
#endif

void main()
{
#ifdef CUTOUT
    vec2 inCell = fract(gl_FragCoord.xy / uDotSpacing) - 0.5;
    if (vPlaneDistance > 0.0 || 2.0 * dot(inCell, inCell) < _DotSize * _DotSize * 1.001)
        discard;
#endif

#ifndef DEPTH_ONLY
    float sun = 1.0;
#ifdef SOFT_SHADOWS
    sun = SoftSunlight();
#elif defined(SHADOWS)
    sun = textureLod(uShadowMap, vShadow, 0.0);
#endif
#ifdef GLASS
    float alpha = vShade.a;
#else
    float alpha = vSunlit.a;
#endif
    oColor = vec4(vShade.rgb + vSunlit.rgb * sun, alpha);
#endif
}
