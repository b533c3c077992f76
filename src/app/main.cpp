#include <cstdio>
int main() { std::puts("cubby"); return 0; }
