#pragma once

#include "ui/TApplication.h"

// A slot that runs a handler of the object and hands whatever it throws to the "Error Report" box, so no
// exception unwinds through Qt's frames.
template <class Object> auto GuardedSlot(Object *object, void (Object::*handler)()) {
    return [object, handler] { TApplication::Guarded([object, handler] { (object->*handler)(); }); };
}
