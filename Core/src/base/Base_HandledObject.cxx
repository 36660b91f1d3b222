/*
 * Lets an object destroy itself with delete, so it must have been made with new.
 */
#include <tovan/base/Base_HandledObject.hxx>

namespace tovan {

Base_HandledObject::~Base_HandledObject() = default;

void Base_HandledObject::Delete() const
{
    delete this;
}

} // namespace tovan
