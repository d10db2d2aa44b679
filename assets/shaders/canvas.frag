// Draws rounded boxes, distance-field glyphs and pictures; see CanvasVertex for what vShape means in each case.
in vec2 vUv;
in vec4 vColor;
flat in vec4 vShape;

uniform sampler2D atlas;

out vec4 fragment;

void main()
{
    vec4 coverage;
    if (vShape.z >= 0.0)
    {
        vec2 corner = abs(vUv) - vShape.xy;
        float depth = vShape.z - length(max(corner, 0.0)) - min(max(corner.x, corner.y), 0.0);
        coverage = vec4(smoothstep(-0.5, 0.5, min(depth, vShape.w - depth)));
    }
    else
    {
        vec4 texel = textureLod(atlas, vUv, 0.0);
        vec3 picture = mix(vec3(dot(texel.rgb, vec3(0.3, 0.59, 0.11))), texel.rgb, vShape.x);
        coverage = vShape.z < -1.5 ? vec4(picture, texel.a) : vec4(clamp(texel.a * vShape.x + vShape.y, 0.0, 1.0));
    }
    fragment = vColor * coverage;
}
