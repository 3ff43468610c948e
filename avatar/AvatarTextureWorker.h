#pragma once
// The one worker thread that composes avatar skin textures off the render thread. The render
// thread queues a request for a character whose skin is not cached (Enqueue); the worker takes
// requests one at a time, paints the look into the request's canvas, writes the cache file when
// cache writing is on, and posts the finished job back; the render thread applies one finished
// job a frame (DrainResults), which lets the character find its new cache file. A job whose
// composition left out an image (missing or undecodable) writes no cache file: it is posted all
// the same, finds no file, and the character stays not ready until its next request composes it
// again.
//
// Requests and results travel through two rings of 256 jobs, each written by one thread and read
// by the other without a lock: a producer fills an entry and then publishes the advanced write
// index (release); a consumer reads the other side's index (acquire), copies the entry out and
// then publishes its advanced read index (release). A ring holds at most 255 jobs. A request is
// dropped when its ring is full; the worker waits for room in the result ring rather than drop a
// result. An idle worker looks for work every 100 ms.
//
// Everything the worker reads besides its own jobs (the wardrobe, the image source) must outlive
// it: Stop joins the thread, and the owner stops the worker before any of those go.
#include "avatar/AvatarTextureJob.h"
#include "platform/Threads.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>

class Casino3DCharacter;
class ClothingCatalogue;
class SkinImageSource;

class AvatarTextureWorker {
public:
    static constexpr int RingSize = 256;
    static constexpr uint32_t IdleSleepMs = 100;
    // How often a worker with a finished job looks again for room in a full result ring.
    static constexpr uint32_t ResultRoomPollMs = 10;

    AvatarTextureWorker();  // becomes the worker GetAvatarTextureWorker returns; no thread yet
    ~AvatarTextureWorker(); // Stop, frees the canvases of jobs left in either ring, clears the registration
    AvatarTextureWorker(const AvatarTextureWorker&) = delete;
    AvatarTextureWorker& operator=(const AvatarTextureWorker&) = delete;

    // Where the worker's composition loads its images; not owned, and it must be safe to call
    // from the worker thread. Set before Start. Without one every layer fails to load.
    void SetImageSource(SkinImageSource* images) { images_ = images; }
    SkinImageSource* GetImageSource() const { return images_; }

    // Sets cache writing, builds the wardrobe (GetClothingCatalogue, if one exists) on this
    // thread so the worker only reads it, and starts the thread. Does nothing while running.
    void Start(bool writeCache);
    // Clears the running flag, wakes the worker from its idle wait and waits for the thread: a
    // job in hand is finished and posted first (dropped instead when the result ring has no
    // room), so Stop takes at most about one job. Jobs still queued stay where they are, for a
    // later Start or the destructor. Safe to call more than once.
    void Stop();

    // Render thread. Queues a request for the character: nothing happens while the worker is not
    // running or when the request ring is full. The character is set not ready; a request for
    // the same id and skin version already waiting in the ring is not added again.
    void Enqueue(Casino3DCharacter* character);
    // Render thread, once a frame: applies at most one finished job. The character of its id (or
    // identity name) is looked up in the registry, never made; when found it is set ready, which
    // picks up the cache file. The job's canvas is freed in any case. True when a job was taken.
    bool DrainResults();

    bool IsRunning() const { return running_.load(std::memory_order_acquire); }
    bool IsCacheWriting() const { return writeCache_.load(std::memory_order_acquire); }
    // The ring indexes (0..255) and how many jobs wait in each ring.
    int GetRequestWriteIndex() const { return requests_.writeIndex.load(std::memory_order_acquire); }
    int GetRequestReadIndex() const { return requests_.readIndex.load(std::memory_order_acquire); }
    int GetResultWriteIndex() const { return results_.writeIndex.load(std::memory_order_acquire); }
    int GetResultReadIndex() const { return results_.readIndex.load(std::memory_order_acquire); }
    int GetQueuedRequestCount() const { return requests_.Count(); }
    int GetWaitingResultCount() const { return results_.Count(); }
    // Jobs the worker has finished since construction (posted or, at a stop with the result ring
    // full, dropped).
    uint64_t GetFinishedJobCount() const { return finishedJobs_.load(std::memory_order_acquire); }
    // Finished jobs that were dropped because the worker was stopped while the result ring had
    // no room for them.
    uint64_t GetDroppedResultCount() const { return droppedResults_.load(std::memory_order_acquire); }
    // Finished jobs whose composition left out at least one image (and so wrote no cache file).
    uint64_t GetIncompleteJobCount() const { return incompleteJobs_.load(std::memory_order_acquire); }

private:
    struct Ring {
        AvatarTextureJob entries[RingSize];
        std::atomic<int32_t> writeIndex{0};
        std::atomic<int32_t> readIndex{0};

        int Count() const;
        static int32_t Next(int32_t index) { return (index + 1) & (RingSize - 1); }
    };

    void ThreadMain();
    bool ApplyNextResult();
    // Worker: posts the job in hand, waiting while the result ring is full; false (and the
    // canvas freed) when the worker is stopped while it waits.
    bool PostResult(AvatarTextureJob& job);
    // Worker: sleeps up to ms, or less when Stop is called.
    void Nap(uint32_t ms);
    static void FreeJobsIn(Ring& ring);

    Ring requests_;
    Ring results_;
    std::atomic<bool> running_{false};
    std::atomic<bool> writeCache_{true};
    std::atomic<uint64_t> finishedJobs_{0};
    std::atomic<uint64_t> droppedResults_{0};
    std::atomic<uint64_t> incompleteJobs_{0};
    SkinImageSource* images_ = nullptr;
    ClothingCatalogue* catalogue_ = nullptr;
    std::mutex napMutex_;
    std::condition_variable napWake_;
    Platform::WorkerThread thread_;
};

// The worker, or null before its construction and after its destruction.
AvatarTextureWorker* GetAvatarTextureWorker();
