// Places and lights a vertex. Faces are flat, so only the shadow is left for the fragment shader, and only the last
// corner of a triangle gives it its colour and normal.
// INSTANCED: the mesh is in model space; otherwise it is merged scenery, already placed and tinted.
// DEPTH_ONLY: for the shadow map. SHADOWS: receives shadows. CUTOUT: see mesh.frag.

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aNormalGlow;
layout(location = 2) in vec4 aColor;
#ifdef INSTANCED
layout(location = 3) in vec3 aRig; // swing, pivot height, tint slot
layout(location = 4) in vec4 aRow0;
layout(location = 5) in vec4 aRow1;
layout(location = 6) in vec4 aRow2;
layout(location = 7) in uvec4 aTints;
layout(location = 8) in vec2 aPose; // swing angle, opacity
#endif

uniform mat4 uViewProjection;

#ifndef DEPTH_ONLY
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uSkyColor;
uniform vec3 uGroundColor;
flat out vec4 vShade;  // the colour in shadow, and the opacity
flat out vec4 vSunlit; // what the sun adds, and the glow
#endif
#ifdef SHADOWS
uniform mat4 uWorldToShadow;
uniform float uShadowOffset;
out vec3 vShadow;
// Corners are shared between faces, so the step off the surface is the face's, from its last corner.
flat out vec3 vShadowOffset;
#endif
#ifdef CUTOUT
uniform vec4 _Plane;
out float vPlaneDistance;
#endif

void main()
{
    vec3 position = aPosition;
    vec3 normal = aNormalGlow.xyz;
    vec4 color = aColor;

#ifdef INSTANCED
    // A rational curve that keeps to the unit circle: close to the sine and cosine of a stride, and far cheaper.
    float t = 0.5 * aRig.x * aPose.x;
    vec2 turn = vec2(1.0 - t * t, 2.0 * t) / (1.0 + t * t);
    mat2 swing = mat2(turn.x, turn.y, -turn.y, turn.x);
    position.yz = swing * vec2(position.y - aRig.y, position.z) + vec2(aRig.y, 0.0);
    normal.yz = swing * normal.yz;

    position = vec4(position, 1.0) * mat3x4(aRow0, aRow1, aRow2);
    // The cofactors keep normals upright under uneven scales.
    mat3 cofactors = mat3(cross(aRow1.xyz, aRow2.xyz), cross(aRow2.xyz, aRow0.xyz), cross(aRow0.xyz, aRow1.xyz));
    normal = normalize(normal * cofactors) * sign(dot(aRow0.xyz, cofactors[0]));

    float slot = aRig.z;
    uint tint = slot < 0.5 ? 0xFFFFFFu : slot < 1.5 ? aTints.x : slot < 2.5 ? aTints.y : slot < 3.5 ? aTints.z : aTints.w;
    color *= vec4(vec3(ivec3(uvec3(tint, tint >> 8, tint >> 16) & 0xFFu)) / 255.0, aPose.y);
#endif

    gl_Position = uViewProjection * vec4(position, 1.0);

#ifndef DEPTH_ONLY
    float glow = aNormalGlow.w;
    // The sky is brighter towards the sun, which keeps the sides of a box apart even in the shade.
    float facing = dot(normal, uToSun);
    vec3 ambient = mix(uGroundColor, uSkyColor, 0.5 + 0.5 * normal.y) * (0.95 + 0.07 * facing);
    vShade = vec4(color.rgb * mix(ambient, vec3(1.0), glow), color.a);
    vSunlit = vec4(color.rgb * uSunColor * (max(facing, 0.0) * (1.0 - glow)), glow);
#endif
#ifdef SHADOWS
    vShadow = (uWorldToShadow * vec4(position, 1.0)).xyz;
    vShadowOffset = mat3(uWorldToShadow) * (normal * uShadowOffset);
#endif
#ifdef CUTOUT
    vPlaneDistance = dot(_Plane, vec4(position, 1.0));
#endif
}
