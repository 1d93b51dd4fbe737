// Placeholder until the hosts land: prints the version.
#include <cstdio>

#include "BuildConfig.h"

int main() {
    std::printf("hueworks %s\n", HUEWORKS_VERSION);
    return 0;
}
