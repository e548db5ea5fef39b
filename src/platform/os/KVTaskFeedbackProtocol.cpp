/*
 * Hands out one shared feedback object, built on first use.
 */
#include "os/KVTaskFeedbackProtocol.h"

KVTaskFeedbackProtocol& NoFeedback()
{
    static KVTaskFeedbackProtocol silent;
    return silent;
}
