// What the sunlit ground is multiplied by. Shadows are softened only here, where they are large.

uniform highp sampler2DShadow uShadowMap;
uniform float uShadowTexel;
uniform vec3 uShade;
in vec4 vShadow;
out vec4 oColor;

// Reads one diagonal pair of places, and the other pair only near the edge of a shadow. It is a loop because a
// software rasteriser really leaves a loop early, whereas it runs both sides of an `if`.
float SoftSunlight(vec3 place)
{
    vec3 offset = vec3(0.5, 0.5, 0.0) * uShadowTexel;
    float sum = 0.0;
    float reads = 0.0;
    do
    {
        sum += textureLod(uShadowMap, place + offset, 0.0) + textureLod(uShadowMap, place - offset, 0.0);
        reads += 2.0;
        offset.y = -offset.y;
    } while (offset.y < 0.0 && abs(sum - 1.0) < 0.99);
    return sum / reads;
}

void main()
{
    oColor = vec4(mix(uShade, vec3(1.0), SoftSunlight(vShadow.xyz / vShadow.w)), 1.0);
}
