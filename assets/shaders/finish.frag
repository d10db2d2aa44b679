// Adds the bloom to the scene, lifts its colours a little and darkens its corners.

uniform sampler2D uSource;
uniform sampler2D uBloom;
in vec2 vUv;
out vec4 oColor;

const float BloomStrength = 1.1;
const float Saturation = 1.06;
const float Vignette = 0.16;

void main()
{
    vec3 color = texture(uSource, vUv).rgb;
    color += texture(uBloom, vUv).rgb * BloomStrength * (1.0 - 0.6 * color);
    color = mix(vec3(dot(color, vec3(0.3, 0.59, 0.11))), color, Saturation);
    vec2 fromCenter = vUv - 0.5;
    oColor = vec4(color * (1.0 - Vignette * dot(fromCenter, fromCenter)), 1.0);
}
