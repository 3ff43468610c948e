#pragma once
// Minimal stand-in for the avatar texture worker until the 3D avatars are built: the worker
// thread runs (sleeping while it has nothing to bake), starts and stops with the game and is
// joined on Stop, but it bakes no skin textures yet, so DrainResults never finds one.
#include "platform/Threads.h"

class AvatarTextureWorker {
public:
    static constexpr unsigned kIdleSleepMs = 100;

    AvatarTextureWorker();  // registers the worker; no thread yet
    ~AvatarTextureWorker(); // stops and joins the thread, clears the registration

    void Start(bool cacheEnabled);
    // Render thread: applies at most one finished texture. Returns true when one was applied.
    bool DrainResults();
    // Stops the thread and waits for it, so nothing it uses can go away under it.
    void Stop();

    bool IsRunning() const { return thread_.IsRunning(); }
    bool IsCacheEnabled() const { return cacheEnabled_; }

private:
    Platform::WorkerThread thread_;
    bool cacheEnabled_ = false;
};

AvatarTextureWorker* GetAvatarTextureWorker();
