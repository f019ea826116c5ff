// Rich labels. The atlas's alpha is the distance to a glyph's outline, 0.5 on it. v_uv1.x widens a bold glyph, and
// v_uv1.y is 1 for a text sprite, which is an ordinary picture.
#pragma queue 3000
#pragma default _SrcBlend 5
#pragma default _DstBlend 10
#pragma default _ZWrite 0
#pragma default _Cull 0
#pragma default _FaceColor 1 1 1 1
#pragma default _OutlineColor 0 0 0 1
uniform sampler2D _MainTex;
uniform vec4 _FaceColor;
uniform vec4 _OutlineColor;
uniform float _OutlineWidth;

void main() {
    vec4 texel = texture(_MainTex, v_uv);
    // A distance field falls by 1/16 from one texel to the next.
    vec2 texels = v_uv * vec2(textureSize(_MainTex, 0));
    float perPixel = max(length(vec4(dFdx(texels), dFdy(texels))) * 0.7071 / 16.0, 1e-4);
    float inside = texel.a - 0.5 + v_uv1.x;
    float face = clamp(inside / perPixel + 0.5, 0.0, 1.0);
    float whole = clamp((inside + 0.35 * _OutlineWidth) / perPixel + 0.5, 0.0, 1.0) * step(0.004, texel.a);

    vec4 glyph = mix(vec4(_OutlineColor.rgb, _OutlineColor.a * v_color.a), v_color * _FaceColor,
                     min(face / max(whole, 1e-4), 1.0));
    fragColor = mix(vec4(glyph.rgb, glyph.a * whole), texel * v_color, v_uv1.y);
}
