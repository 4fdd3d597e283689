// Vorna Trivia: hands off to its program library.
#include "trivia/trivia_program.h"

int main() { return vorna::runTrivia(); }
