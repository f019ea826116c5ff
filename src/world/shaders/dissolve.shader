// Whole at a _DissolveCut of 0 and gone at 1, burning away in patches with a glowing edge.
#pragma default _BaseColor 1 1 1 1
#pragma default _EdgeColor 1 0.55 0.1 1
uniform sampler2D _MainTex;
uniform vec4 _BaseColor;
uniform vec4 _EdgeColor;
uniform float _DissolveCut;

void main() {
    vec3 p = v_local * 9.0;
    float noise = 0.5 + (sin(p.x + 1.7 * sin(p.y)) + sin(p.y * 1.3 + 1.7 * sin(p.z)) + sin(p.z * 0.8 + p.x * 0.6)) / 6.1;
    if (noise < _DissolveCut) discard;
    vec4 color = texture(_MainTex, v_uv) * v_color * _BaseColor * vec4(SceneLight(), 1.0);
    fragColor = noise < _DissolveCut * 1.12 ? _EdgeColor : color;
}
