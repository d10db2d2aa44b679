// Draws rounded boxes, distance-field glyphs and pictures; see CanvasVertex for what vShape means in each case.
in vec2 vUv;
in vec4 vColor;
flat in vec4 vShape;

uniform sampler2D atlas;

out vec4 fragment;

vec4 Box()
{
    vec2 corner = abs(vUv) - vShape.xy;
    float depth = vShape.z - length(max(corner, 0.0)) - min(max(corner.x, corner.y), 0.0);
    return vec4(smoothstep(-0.5, 0.5, min(depth, vShape.w - depth)));
}

vec4 GlyphOrPicture()
{
    vec4 texel = textureLod(atlas, vUv, 0.0);
    if (vShape.z > -1.5)
        return vec4(clamp(texel.a * vShape.x + vShape.y, 0.0, 1.0));
    return vec4(mix(vec3(dot(texel.rgb, vec3(0.3, 0.59, 0.11))), texel.rgb, vShape.x), texel.a);
}

void main()
{
#ifdef BOXES_ONLY
    fragment = vColor * Box();
#else
    fragment = vColor * (vShape.z >= 0.0 ? Box() : GlyphOrPicture());
#endif
}
