// The tone and the shine of a UI graphic. uv1 runs from 0 to 1 across its rectangle.
#pragma queue 3000
#pragma default _SrcBlend 5
#pragma default _DstBlend 10
#pragma default _ZWrite 0
#pragma default _Cull 0
uniform sampler2D _MainTex;
uniform float _ToneMode;
uniform float _ToneLevel;
uniform vec4 _Shine;  // Width, brightness, seconds of a pass, seconds between passes.

void main() {
    vec4 color = texture(_MainTex, v_uv) * v_color;
    float light = dot(color.rgb, vec3(0.299, 0.587, 0.114));
    vec3 toned = _ToneMode == 1.0 ? vec3(light) : _ToneMode == 2.0 ? light * vec3(1.07, 0.74, 0.43) : 1.0 - color.rgb;
    if (_ToneMode > 0.0) color.rgb = mix(color.rgb, toned, _ToneLevel);

    if (_Shine.x > 0.0 && _Shine.z > 0.0) {
        float center = mix(-_Shine.x, 1.0 + _Shine.x, mod(u_time, _Shine.z + _Shine.w) / _Shine.z);
        color.rgb += _Shine.y * (1.0 - smoothstep(0.0, _Shine.x, abs((v_uv1.x + v_uv1.y) / 2.0 - center)));
    }
    fragColor = color;
}
