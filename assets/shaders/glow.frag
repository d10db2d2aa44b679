// Gathers the light of glowing surfaces into a picture a quarter as wide.

uniform sampler2D uSource;
uniform vec2 uStep;
in vec2 vUv;
out vec4 oColor;

vec3 Glow(vec2 offset)
{
    vec4 scene = texture(uSource, vUv + offset * uStep);
    return scene.rgb * scene.a;
}

void main()
{
    oColor = vec4(0.25 * (Glow(vec2(-1, -1)) + Glow(vec2(1, -1)) + Glow(vec2(-1, 1)) + Glow(vec2(1, 1))), 1.0);
}
