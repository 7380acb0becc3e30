// The program itself, started the way its own main() starts it.

#include "app/application.h"

int main(int argc, char* argv[]) {
    return runApplication(argc, argv);
}
