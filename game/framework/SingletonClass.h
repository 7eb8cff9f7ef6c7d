#pragma once
#include <memory>

// A plain single instance, created with T's default constructor on first use and kept for
// the life of the process. Derive as `class DataManager : public SingletonClass<DataManager>`.
template <typename T>
class SingletonClass {
public:
    static T& Instance() {
        if (!instance && !initOk) {
            instance.reset(new T());  // T may befriend this base and keep its constructor private
            initOk = true;
        }
        return *instance;
    }

    virtual ~SingletonClass() = default;
    virtual void Init() {}

protected:
    SingletonClass() = default;

private:
    static inline std::unique_ptr<T> instance;
    static inline bool initOk = false;
};
