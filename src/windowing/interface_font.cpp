/*
 * Hands the font that Native supplies to QApplication as its default.
 */
#include "windowing/interface_font.h"

#include "windowing/native.h"

#include <QApplication>

void ApplyInterfaceFont()
{
    QApplication::setFont(Native::InterfaceFont());
}
