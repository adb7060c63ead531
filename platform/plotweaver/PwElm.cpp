/*
 * Reads of an element's optional parts fall back to shared empty constants, while writes go
 * through the holder's mut().
 */
#include "PwTypes.h"

namespace pw {

namespace {
const Extra kNoExtra;
const UserArea kNoArea;
} // namespace

const Extra& Elm::ex() const
{
    return extra ? *extra : kNoExtra;
}

Extra& Elm::exMut()
{
    return extra.mut();
}

const UserArea& Elm::area() const
{
    return ua ? *ua : kNoArea;
}

UserArea& Elm::areaMut()
{
    return ua.mut();
}

} // namespace pw
