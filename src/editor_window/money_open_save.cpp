#include "money.h"

void Money::Form_Load() { }
void Money::Command1_Click() { }
void Money::Command2_Click() { }
void Money::Timer1_Timer() { }
