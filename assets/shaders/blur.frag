// A Gaussian blur five texels wide each way, in nine filtered reads: the same as two passes of three, one along each
// axis, with one render target fewer.

uniform sampler2D uSource;
uniform vec2 uStep;
in vec2 vUv;
out vec4 oColor;

vec4 Row(float y)
{
    vec2 uv = vUv + vec2(0.0, y * uStep.y);
    return 0.3 * texture(uSource, uv) +
           0.35 * (texture(uSource, uv + vec2(1.33 * uStep.x, 0.0)) + texture(uSource, uv - vec2(1.33 * uStep.x, 0.0)));
}

void main()
{
    oColor = 0.3 * Row(0.0) + 0.35 * (Row(1.33) + Row(-1.33));
}
