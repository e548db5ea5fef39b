/*
 * Takes a destroyed view off the Shell's list, unless the Shell has gone first.
 */
#include "shell/View.h"

#include "shell/Shell.h"

View::~View()
{
    if (Shell::Exists())
        Views().Remove(*this);
}
