// A five-texel Gaussian blur along uStep, in three filtered reads.

uniform sampler2D uSource;
uniform vec2 uStep;
in vec2 vUv;
out vec4 oColor;

void main()
{
    oColor = 0.3 * texture(uSource, vUv) +
             0.35 * (texture(uSource, vUv + 1.33 * uStep) + texture(uSource, vUv - 1.33 * uStep));
}
