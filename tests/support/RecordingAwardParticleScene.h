#pragma once
// A celebration particle scene without a renderer, for tests: it knows the templates a test
// gives it (quota and lifetime), makes recorded systems from them and writes every call into a
// journal that outlives the scene, so a test can check what happened even after the effects
// manager that owned the scene is gone.
#include "slots/video/AwardParticleScene.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class RecordingAwardParticleScene : public AwardParticleScene {
public:
    struct Template {
        int quota = 0;
        float lifetimeSeconds = 0.0f;
    };

    class System : public AwardParticleSystem {
    public:
        void SetRenderQueueGroup(int group) override { renderQueue = group; }
        int GetParticleQuota() const override { return quota; }
        void SetParticleQuota(int value) override { quota = value; }
        float GetLifetimeSeconds() const override { return lifetime; }

        std::string name;
        std::string templateName;
        int quota = 0;
        int renderQueue = -1;
        float lifetime = 0.0f;
        bool attached = false;
    };

    // Everything the scenes made from one Install did, in order: "create <name> <template>",
    // "attach <name>", "detach <name>", "destroy <name>", "show", "scene gone".
    struct Journal {
        std::vector<std::string> calls;
        std::map<std::string, Template> templates;
        int scenesMade = 0;
        int scenesGone = 0;
        size_t systemsLeftAtEnd = 0; // systems still alive when the last scene went
        RecordingAwardParticleScene* current = nullptr;

        int Count(const std::string& prefix) const;
    };

    explicit RecordingAwardParticleScene(std::shared_ptr<Journal> journal);
    ~RecordingAwardParticleScene() override;

    AwardParticleSystem* CreateSystem(const std::string& name, const std::string& templateName) override;
    void DestroySystem(AwardParticleSystem* system) override;
    void Attach(AwardParticleSystem* system) override;
    void Detach(AwardParticleSystem* system) override;
    void ShowNode() override;

    // The live system of that name, or null.
    const System* Find(const std::string& name) const;
    std::vector<const System*> LiveSystems() const;

    // Makes AwardParticleScene::Create return recording scenes that share the returned journal.
    // The templates of the game's celebration are known with the given quotas and lifetimes.
    static std::shared_ptr<Journal> Install(int confettiQuota = 160, float confettiLifetime = 3.25f,
                                            int starsQuota = 300, float starsLifetime = 2.7f, int coinQuota = 200,
                                            float coinLifetime = 5.5f);
    static void Uninstall() { AwardParticleScene::SetFactory(nullptr); }

private:
    System* Mine(AwardParticleSystem* system);

    std::shared_ptr<Journal> journal_;
    std::vector<std::unique_ptr<System>> systems_;
};
