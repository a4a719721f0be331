#version 440
// Lets the picture bleed a little, like ink on damp paper. Each further pass spreads it more.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 unit;
};
layout(binding = 1) uniform sampler2D source;

void main()
{
    vec4 sum = vec4(0.0);
    for (int y = -1; y <= 1; ++y) {
        for (int x = -1; x <= 1; ++x)
            sum += texture(source, qt_TexCoord0 + vec2(x, y) * unit * 2.5);
    }
    fragColor = sum / 9.0 * qt_Opacity;
}
