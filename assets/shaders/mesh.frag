// Shades a surface. Solid surfaces leave their glow in the alpha channel for the bloom; GLASS leaves its opacity.
// CUTOUT is a variant of its own because a shader that may discard loses the early depth test.

#ifndef DEPTH_ONLY
flat in vec4 vShade;
flat in vec4 vSunlit;
out vec4 oColor;
#endif
#ifdef SHADOWS
uniform highp sampler2DShadow uShadowMap;
in vec3 vShadow;
flat in vec3 vShadowOffset;
#endif
#ifdef CUTOUT
uniform float _DotSize;
uniform float uDotSpacing;
in float vPlaneDistance;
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
#ifdef SHADOWS
    sun = textureLod(uShadowMap, vShadow + vShadowOffset, 0.0);
#endif
#ifdef GLASS
    float alpha = vShade.a;
#else
    float alpha = vSunlit.a;
#endif
    oColor = vec4(vShade.rgb + vSunlit.rgb * sun, alpha);
#endif
}
