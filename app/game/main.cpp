#include <cstdio>

int main() {
    std::puts("beamfield: nothing to play yet");
    return 0;
}
