// The vertices are CanvasVertex, already in screen pixels.
layout(location = 0) in vec4 positionAndUv;
layout(location = 1) in vec4 color;
layout(location = 2) in vec4 shape;

uniform vec2 screenSize;

out vec2 vUv;
out vec4 vColor;
flat out vec4 vShape;

void main()
{
    vUv = positionAndUv.zw;
    vColor = color;
    vShape = shape;
    gl_Position = vec4(positionAndUv.xy / screenSize * 2.0 - 1.0, 0.0, 1.0);
}
