#pragma queue 3000
#pragma default _SrcBlend 5
#pragma default _DstBlend 10
#pragma default _ZWrite 0
#pragma default _Cull 0
uniform sampler2D _MainTex;

void main() {
    vec4 color = texture(_MainTex, v_uv) * v_color;
    fragColor = vec4(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.a);
}
