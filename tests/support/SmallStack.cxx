/*
 * Runs a function on a new thread of a chosen stack size and joins it before returning.
 */
#include "support/SmallStack.hxx"

#include <pthread.h>

#include <stdexcept>

namespace tovan::test {
namespace {

void* Run(void* work)
{
    (*static_cast<const std::function<void()>*>(work))();
    return nullptr;
}

} // namespace

void RunOnStackOf(std::size_t size, const std::function<void()>& work)
{
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, size);
    pthread_t thread;
    // The thread gets the address of the caller's function, which stays valid because the join
    // below waits for it.
    const int failure = pthread_create(&thread, &attributes, &Run, const_cast<std::function<void()>*>(&work));
    pthread_attr_destroy(&attributes);
    if (failure != 0)
        throw std::runtime_error("no thread could be started");
    pthread_join(thread, nullptr);
}

} // namespace tovan::test
