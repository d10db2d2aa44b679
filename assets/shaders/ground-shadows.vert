// One clockwise triangle on the far plane that covers the target, with the ground's place in the shadow map.

uniform mat4 uViewportToShadow;
out vec4 vShadow;

void main()
{
    vec2 corner = vec2(gl_VertexID & 2, (gl_VertexID & 1) * 2) * 2.0 - 1.0;
    vShadow = uViewportToShadow * vec4(corner, 0.0, 1.0);
    gl_Position = vec4(corner, 1.0, 1.0);
}
