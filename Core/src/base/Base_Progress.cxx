/*
 * Tracks progress as a percentage that nested scopes share. A scope claims a part of its parent's
 * span when it opens; when it closes, it moves the value to the end of that part and tells the
 * observer. The open scopes form a stack through the shared state, so they must close in the
 * reverse order of their opening.
 */
#include <tovan/base/Base_Progress.hxx>

#include <algorithm>
#include <atomic>

namespace tovan {
namespace {

constexpr double Complete = 100.0;

} // namespace

struct Base_ProgressStatus::State
{
    double myValue = 0.0;
    // Atomic, so that one thread can cancel while another asks.
    std::atomic<bool> myWasCanceled = false;
    Observer myObserver;
    Base_ProgressScope* myInnermostScope = nullptr;
};

Base_ProgressStatus::Base_ProgressStatus() : myState(std::make_shared<State>()) {}

float Base_ProgressStatus::Value() const
{
    return static_cast<float>(myState->myValue);
}

void Base_ProgressStatus::SetObserver(Observer observer)
{
    myState->myObserver = std::move(observer);
}

void Base_ProgressStatus::Cancel()
{
    myState->myWasCanceled = true;
}

bool Base_ProgressStatus::WasCanceled() const
{
    return myState->myWasCanceled;
}

Base_ProgressScope::Base_ProgressScope(const Base_ProgressStatus& status, float weight)
    : myStatus(status), myParent(status.myState->myInnermostScope), myRange(Complete)
{
    Base_ProgressStatus::State& state = *myStatus.myState;
    if (!myParent && state.myValue >= Complete)
        state.myValue = 0.0; // The status of finished work serves the next.

    const double limit = myParent ? myParent->myEnd : Complete;
    // What one unit of weight is worth in percent: a parent from 20 to 60 with a range of 4 gives
    // 10, so a scope of weight 2 that opens at 30 ends at 50.
    const double unit = myParent ? (myParent->myEnd - myParent->myStart) / myParent->myRange : 1.0;
    myStart = state.myValue;
    // A negative weight claims all that the parent has left.
    myEnd = weight < 0.0f ? limit : std::min(limit, myStart + weight * unit);
    state.myInnermostScope = this;
}

Base_ProgressScope::~Base_ProgressScope()
{
    Base_ProgressStatus::State& state = *myStatus.myState;
    state.myInnermostScope = myParent;
    // Inner scopes have already come this far, so there is nothing new to report.
    if (state.myValue >= myEnd)
        return;
    state.myValue = myEnd;
    if (state.myObserver)
        state.myObserver(myStatus.Value());
}

void Base_ProgressScope::SetRange(float minimum, float maximum)
{
    // An empty or reversed range is ignored, which keeps the divisor of the unit above zero.
    if (maximum > minimum)
        myRange = maximum - minimum;
}

} // namespace tovan
