// Jahrweiser: the year sheet calendar.
#include "app/startup.h"

int main(int argc, char** argv) { return RunJahrweiser(argc, argv); }
