#pragma once
// Base of the process-wide managers that register themselves: the first instance constructed
// becomes the class's instance, and destroying that instance clears it again.
//
// The pointer is kept as the base type: while the base constructor runs, the derived object
// does not exist yet, so it is only turned into T* when somebody asks for it.
template <typename T> class VarnixSingleton {
public:
    static T* GetInstance() { return static_cast<T*>(instance_); }

protected:
    VarnixSingleton() {
        if (!instance_) instance_ = this;
    }
    virtual ~VarnixSingleton() {
        if (instance_ == this) instance_ = nullptr;
    }
    VarnixSingleton(const VarnixSingleton&) = delete;
    VarnixSingleton& operator=(const VarnixSingleton&) = delete;

private:
    static inline VarnixSingleton* instance_ = nullptr;
};
