// A surface 10 units square with up to ten rings, each brightest when it is young.
#pragma queue 3000
#pragma default _SrcBlend 5
#pragma default _DstBlend 10
#pragma default _ZWrite 0
#pragma default _BaseColor 0.15 0.4 0.6 0.85
uniform sampler2D _MainTex;
uniform vec4 _BaseColor;
uniform vec4 _RipplingArrayParams[10];
uniform float _RipplingMaxDis;
uniform float _RipplingWidth;

void main() {
    vec2 place = v_local.xz / -10.0 + 0.5;
    float foam = 0.0;
    for (int i = 0; i < 10; ++i) {
        vec4 ripple = _RipplingArrayParams[i];
        if (ripple.w <= 0.0) continue;
        float ring = 1.0 - smoothstep(0.0, _RipplingWidth, abs(distance(place, ripple.xy) - ripple.z));
        foam = max(foam, ring * clamp(1.0 - ripple.z / _RipplingMaxDis, 0.0, 1.0));
    }
    float glitter = sin(v_world.x * 2.3 + u_time) * sin(v_world.z * 1.7 - u_time * 0.8) * 0.02;
    fragColor = mix(texture(_MainTex, v_uv) * _BaseColor + vec4(vec3(glitter), 0.0), vec4(1.0), foam);
}
