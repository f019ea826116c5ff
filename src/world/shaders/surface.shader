// Lit scenery that rain darkens and streaks, that snow covers from above, and that can glow.
#pragma tag RenderType Opaque
#pragma default _BaseColor 1 1 1 1
#pragma default _Intensity 1
uniform sampler2D _MainTex;
uniform vec4 _BaseColor;
uniform vec4 _EmissionColor;
uniform float _Intensity;
uniform float _Rain_Strength;
uniform float _Snow_Strength;

float Hash(vec2 cell) { return fract(sin(dot(cell, vec2(127.1, 311.7))) * 43758.5453); }

void main() {
    vec4 color = texture(_MainTex, v_uv) * v_color * _BaseColor;
    float up = max(normalize(v_normal).y, 0.0);

    vec2 grid = v_world.xz * 3.0;
    float age = fract(u_time * 1.5 + Hash(floor(grid)));
    float splash = (1.0 - smoothstep(0.0, 0.04, abs(length(fract(grid) - 0.5) - age * 0.4))) * (1.0 - age) * up;
    color.rgb = mix(color.rgb, color.rgb * 0.55 + splash * 0.25, clamp(_Rain_Strength, 0.0, 1.0));
    color.rgb = mix(color.rgb, vec3(0.95, 0.97, 1.0), smoothstep(0.0, 1.0, _Snow_Strength * up * 1.2));

    fragColor = vec4(color.rgb * SceneLight() + _EmissionColor.rgb * _Intensity, color.a);
}
