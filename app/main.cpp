#include <cstdio>

int main() {
    std::puts("pillar: the game is being built");
    return 0;
}
