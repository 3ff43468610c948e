#pragma once
// Base of the process-wide managers that register themselves: the first instance constructed
// becomes the class's instance, and destroying that instance clears it again.
template <typename T> class VarnixSingleton {
public:
    static T* GetInstance() { return instance_; }

protected:
    VarnixSingleton() {
        if (!instance_)
            instance_ = static_cast<T*>(this);
    }
    virtual ~VarnixSingleton() {
        if (instance_ == static_cast<T*>(this))
            instance_ = nullptr;
    }
    VarnixSingleton(const VarnixSingleton&) = delete;
    VarnixSingleton& operator=(const VarnixSingleton&) = delete;

private:
    static inline T* instance_ = nullptr;
};
