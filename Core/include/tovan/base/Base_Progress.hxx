#pragma once

#include <tovan/base/Base_Export.hxx>

#include <functional>
#include <memory>

namespace tovan {

//! How far a piece of work has come, and whether to go on with it. Copies share one state.
//! Any thread may cancel; everything else belongs to the thread that works.
class TOVAN_CORE_API Base_ProgressStatus
{
public:
    using Observer = std::function<void(float percent)>;

    Base_ProgressStatus();

    //! From 0 to 100.
    float Value() const;

    //! Calls \a observer whenever the value grows.
    void SetObserver(Observer observer);

    void Cancel();
    bool WasCanceled() const;

private:
    friend class Base_ProgressScope;
    struct State;

    std::shared_ptr<State> myState;
};

//! One step of the work. It takes its share of the scope that is open around it, and marks it done when it closes.
class TOVAN_CORE_API Base_ProgressScope
{
public:
    //! The weight of a scope that takes all that is left of the scope around it.
    static constexpr float Rest = -1.0f;

    //! \param weight in units of the range of the scope around this one, which is 0 to 100 unless it was set
    explicit Base_ProgressScope(const Base_ProgressStatus& status, float weight = Rest);
    Base_ProgressScope(const Base_ProgressScope& parent, float weight) : Base_ProgressScope(parent.myStatus, weight) {}
    Base_ProgressScope(const Base_ProgressScope&) = delete;
    Base_ProgressScope& operator=(const Base_ProgressScope&) = delete;
    ~Base_ProgressScope();

    //! Sets the units in which the scopes inside this one give their weights.
    void SetRange(float minimum, float maximum);

    const Base_ProgressStatus& Status() const { return myStatus; }

private:
    Base_ProgressStatus myStatus;
    Base_ProgressScope* myParent;
    double myStart;
    double myEnd;
    double myRange;
};

} // namespace tovan
