// For the renderer of particles that the UI draws instead.
#pragma default _ZWrite 0
void main() { discard; }
