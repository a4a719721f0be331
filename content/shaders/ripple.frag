#version 440
// A ring of waves that spreads from a point and bends the picture as water would.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    float distanceFactor;
    float timeFactor;
    float totalFactor;
    float waveWidth;
    float curWaveDis;
    float elapsed;
    float fade;
    vec2 startPos;
    vec2 aspect;
};
layout(binding = 1) uniform sampler2D source;

void main()
{
    vec2 away = (qt_TexCoord0 - startPos) * aspect;
    float reach = length(away);
    float wave = sin(reach * distanceFactor + elapsed * timeFactor) * totalFactor * 0.01;
    float ring = clamp(1.0 - abs(curWaveDis - reach) / waveWidth, 0.0, 1.0);
    vec2 shift = away / max(reach, 0.02) * wave * ring * ring * fade;
    fragColor = texture(source, qt_TexCoord0 + shift) * qt_Opacity;
}
