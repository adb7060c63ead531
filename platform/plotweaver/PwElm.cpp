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
    if (!extra)
        extra = std::make_shared<Extra>();
    else if (extra.use_count() > 1)
        extra = std::make_shared<Extra>(*extra);
    return const_cast<Extra&>(*extra);
}

const UserArea& Elm::area() const
{
    return ua ? *ua : kNoArea;
}

UserArea& Elm::areaMut()
{
    if (!ua)
        ua = std::make_shared<UserArea>();
    else if (ua.use_count() > 1)
        ua = std::make_shared<UserArea>(*ua);
    return const_cast<UserArea&>(*ua);
}

} // namespace pw
