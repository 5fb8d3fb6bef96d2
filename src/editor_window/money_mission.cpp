#include "money.h"

void Money::Check1_Click() { }
void Money::Timer2_Timer() { }
