#include "avatar/AvatarTextureWorker.h"

#include "avatar/Casino3DCharacter.h"
#include "avatar/CharacterRegistry.h"
#include "avatar/ClothingCatalogue.h"
#include "avatar/SkinCache.h"
#include "avatar/SkinComposer.h"
#include "avatar/SkinPreparation.h"
#include "platform/Log.h"

#include <chrono>
#include <string>
#include <utility>

namespace {
AvatarTextureWorker* g_worker = nullptr;
} // namespace

int AvatarTextureWorker::Ring::Count() const {
    const int32_t write = writeIndex.load(std::memory_order_acquire);
    const int32_t read = readIndex.load(std::memory_order_acquire);
    return (write - read) & (RingSize - 1);
}

AvatarTextureWorker::AvatarTextureWorker() {
    g_worker = this;
}

AvatarTextureWorker::~AvatarTextureWorker() {
    Stop();
    FreeJobsIn(requests_);
    FreeJobsIn(results_);
    if (g_worker == this) g_worker = nullptr;
}

void AvatarTextureWorker::Start(bool writeCache) {
    if (IsRunning() || thread_.IsRunning()) return;
    writeCache_.store(writeCache, std::memory_order_release);
    // The wardrobe builds itself at its first look-up; that happens here, so the worker only
    // ever reads it.
    catalogue_ = GetClothingCatalogue();
    if (catalogue_) catalogue_->FindItem(0);
    running_.store(true, std::memory_order_release);
    thread_.Start([this](const Platform::WorkerThread&) { ThreadMain(); });
}

void AvatarTextureWorker::Stop() {
    running_.store(false, std::memory_order_release);
    {
        // Taken so a worker between its flag test and its wait cannot miss the wake-up.
        std::lock_guard<std::mutex> lock(napMutex_);
    }
    napWake_.notify_all();
    thread_.Stop();
}

void AvatarTextureWorker::Enqueue(Casino3DCharacter* character) {
    if (!character || !IsRunning()) return;
    const int32_t write = requests_.writeIndex.load(std::memory_order_relaxed);
    const int32_t read = requests_.readIndex.load(std::memory_order_acquire);
    if (Ring::Next(write) == read) return; // full: dropped, the character is not touched

    // The worker may be copying the entry at `read` right now; both sides only read it.
    bool queued = false;
    for (int32_t i = read; i != write; i = Ring::Next(i)) {
        const AvatarTextureJob& entry = requests_.entries[i];
        if (entry.CharacterId == character->CharacterId && entry.SkinVersion == character->SkinVersion) {
            queued = true;
            break;
        }
    }
    SkinPreparation::SetSkinReady(*character, false);
    if (queued) return;

    AvatarTextureJob job = AvatarTextureJob::FromCharacter(*character);
    job.Pixels = AvatarTextureJob::AllocateCanvas();
    if (!job.Pixels) {
        Platform::LogLine("Avatar skin: no memory for the canvas of " + character->IdentityName);
        return;
    }
    requests_.entries[write] = std::move(job);
    requests_.writeIndex.store(Ring::Next(write), std::memory_order_release);
}

bool AvatarTextureWorker::DrainResults() {
    return ApplyNextResult();
}

bool AvatarTextureWorker::ApplyNextResult() {
    const int32_t read = results_.readIndex.load(std::memory_order_relaxed);
    if (read == results_.writeIndex.load(std::memory_order_acquire)) return false;
    AvatarTextureJob job = results_.entries[read];
    results_.readIndex.store(Ring::Next(read), std::memory_order_release);

    if (CharacterRegistry* registry = GetCharacterRegistry()) {
        // No scene manager: a look-up only, which never makes or moves a character.
        Casino3DCharacter* character =
            registry->FindOrCreate(job.IdentityName, job.CharacterId, nullptr, false, false, false, false);
        if (character) SkinPreparation::SetSkinReady(*character, true);
    }
    AvatarTextureJob::FreeCanvas(job.Pixels);
    return true;
}

void AvatarTextureWorker::ThreadMain() {
    const SkinComposer composer(images_, catalogue_);
    AvatarTextureJob job;
    while (running_.load(std::memory_order_acquire)) {
        const int32_t read = requests_.readIndex.load(std::memory_order_relaxed);
        if (read == requests_.writeIndex.load(std::memory_order_acquire)) {
            Nap(IdleSleepMs);
            continue;
        }
        job = requests_.entries[read];
        requests_.readIndex.store(Ring::Next(read), std::memory_order_release);

        if (composer.ComposeSkinJob(job) > 0) {
            // A skin with layers missing is not kept: a cache file would stand for the character's
            // skin for good, while the next request may find the images (a file put in place, a
            // read that works again).
            incompleteJobs_.fetch_add(1, std::memory_order_release);
            Platform::LogLine("Avatar skin: " + std::to_string(job.FailedLayers) + " layer(s) of " + job.IdentityName +
                              " could not be loaded; no cache file is written");
        } else if (writeCache_.load(std::memory_order_acquire) && job.Pixels) {
            SkinCache::Write(job.Pixels, job.CharacterId, job.SkinVersion);
        }
        // Posted only once the file is complete, so applying the job finds the whole file.
        PostResult(job);
        finishedJobs_.fetch_add(1, std::memory_order_release);
    }
}

bool AvatarTextureWorker::PostResult(AvatarTextureJob& job) {
    for (;;) {
        const int32_t write = results_.writeIndex.load(std::memory_order_relaxed);
        if (Ring::Next(write) != results_.readIndex.load(std::memory_order_acquire)) {
            results_.entries[write] = job;
            results_.writeIndex.store(Ring::Next(write), std::memory_order_release);
            job.Pixels = nullptr;
            return true;
        }
        // A full ring empties one job a frame; only a stop ends the wait.
        if (!running_.load(std::memory_order_acquire)) {
            AvatarTextureJob::FreeCanvas(job.Pixels);
            job.Pixels = nullptr;
            droppedResults_.fetch_add(1, std::memory_order_release);
            return false;
        }
        Nap(ResultRoomPollMs);
    }
}

void AvatarTextureWorker::Nap(uint32_t ms) {
    std::unique_lock<std::mutex> lock(napMutex_);
    napWake_.wait_for(lock, std::chrono::milliseconds(ms),
                      [this] { return !running_.load(std::memory_order_acquire); });
}

void AvatarTextureWorker::FreeJobsIn(Ring& ring) {
    const int32_t write = ring.writeIndex.load(std::memory_order_acquire);
    int32_t read = ring.readIndex.load(std::memory_order_acquire);
    for (; read != write; read = Ring::Next(read)) {
        AvatarTextureJob::FreeCanvas(ring.entries[read].Pixels);
        ring.entries[read].Pixels = nullptr;
    }
    ring.readIndex.store(read, std::memory_order_release);
}

AvatarTextureWorker* GetAvatarTextureWorker() {
    return g_worker;
}
