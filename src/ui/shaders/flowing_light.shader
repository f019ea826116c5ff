// A pattern of light that flows across a sprite. The four rates say where the sprite lies in its texture.
#pragma queue 3000
#pragma default _SrcBlend 5
#pragma default _DstBlend 10
#pragma default _ZWrite 0
#pragma default _Cull 0
#pragma default _WidthRate 1
#pragma default _HeightRate 1
uniform sampler2D _MainTex;
uniform sampler2D _FlowTex;
uniform vec4 _FlowlightColor;
uniform vec4 _Tiling;
uniform float _MoveSpeed;
uniform float _AmScale;
uniform float _Width;
uniform float _WidthRate;
uniform float _HeightRate;
uniform float _XOffset;
uniform float _YOffset;
uniform float _ClipSoftX;  // Over so many hundredths of the sprite the light fades towards its edges.
uniform float _ClipSoftY;

void main() {
    vec2 place = (v_uv - vec2(_XOffset, _YOffset)) / vec2(_WidthRate, _HeightRate);
    vec2 flow = place * _Tiling.xy;
    flow.x = flow.x / max(_Width, 0.001) - u_time * _MoveSpeed * 0.25 + sin(place.y * 6.2832 + u_time) * _AmScale;
    vec4 light = texture(_FlowTex, fract(flow)) * _FlowlightColor;
    // An unset pattern reads as one white texel, which would only bleach the picture.
    if (textureSize(_FlowTex, 0) == ivec2(1)) light = vec4(0);
    vec2 soft = clamp(min(place, 1.0 - place) * 100.0 / max(vec2(_ClipSoftX, _ClipSoftY), 0.001), 0.0, 1.0);
    fragColor = texture(_MainTex, v_uv) * v_color + vec4(light.rgb * light.a * soft.x * soft.y, 0.0);
}
