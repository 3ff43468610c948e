#include "avatar/AvatarTextureWorker.h"

namespace {
AvatarTextureWorker* g_worker = nullptr;
}

AvatarTextureWorker::AvatarTextureWorker() {
    if (!g_worker)
        g_worker = this;
}

AvatarTextureWorker::~AvatarTextureWorker() {
    Stop();
    if (g_worker == this)
        g_worker = nullptr;
}

void AvatarTextureWorker::Start(bool cacheEnabled) {
    cacheEnabled_ = cacheEnabled;
    thread_.Start([](const Platform::WorkerThread& self) {
        while (!self.StopRequested())
            Platform::SleepMs(kIdleSleepMs / 10); // wake often enough that Stop never waits long
    });
}

bool AvatarTextureWorker::DrainResults() { return false; }

void AvatarTextureWorker::Stop() { thread_.Stop(); }

AvatarTextureWorker* GetAvatarTextureWorker() { return g_worker; }
