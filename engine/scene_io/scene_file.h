// Scene files and templates: JSON under content/. load() reads and checks every one at
// once, so a broken file is refused before anything runs (scenario runs, tests, `lompat
// check`); open() reads only the build list, and each scene is read and checked in full,
// with the shared templates it names, when it is first loaded (play), so a scene load
// never fails halfway: a refused scene is not entered.
//
//   content/build.json         {"scenes": ["mainmenu", "level1", ...]}
//   content/scenes/NAME.json   {"objects": [...], "templates": [...]}
//   content/templates/NAME.json  one object, a template shared by every scene
//
// An object: {"name", "tag", "active", "position", "rotation" (Euler degrees), "scale",
// "components": [{"type": "Text", "enabled": true, <field>: <value>, ...}], "children": [...]}.
// Object references are paths from the scene root ("Canvas/PanelWin"); inside a template,
// "." is the copy's root and "./Child/Grandchild" a path below it, and other paths name
// objects of the scene the copy is spawned into. Templates are referred to by name.
#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/world.h"
#include "engine/scene_io/registry.h"

namespace lompat {

struct ObjectDesc;

struct FieldDesc {
    const FieldInfo* field;
    nlohmann::json value;  // already checked against the field's type
    std::string pointer;   // where it stands in its file, for messages
};

struct ComponentDesc {
    const TypeInfo* type;
    bool enabled = true;
    std::vector<FieldDesc> fields;
};

struct ObjectDesc {
    std::string name;
    std::string tag = "Untagged";
    bool active = true;
    Vec3 position{0, 0, 0}, rotation{0, 0, 0}, scale{1, 1, 1};
    std::vector<ComponentDesc> components;
    std::vector<ObjectDesc> children;
};

class SceneLibrary;

class SceneTemplate : public Template {
public:
    SceneTemplate(const SceneLibrary& library, std::string name, ObjectDesc desc, const std::string* scene)
        : library_(library), name_(std::move(name)), desc_(std::move(desc)), scene_(scene) {}
    const std::string& name() const override { return name_; }
    Object& build(World& world) const override;
    const ObjectDesc& desc() const { return desc_; }
    ObjectDesc takeDesc() && { return std::move(desc_); }

private:
    const SceneLibrary& library_;
    std::string name_;
    ObjectDesc desc_;
    const std::string* scene_;  // the scene whose templates this belongs to; null for shared ones
};

class SceneLibrary : public SceneProvider {
public:
    explicit SceneLibrary(const Registry& registry) : registry_(registry) {}

    // Reads the build list, every scene and every shared template. Returns false with one
    // message per problem ("FILE: /json/pointer (Object/Path: Type): expected ..., found ...",
    // with the nearest registered name for a misspelt one). A refused template file is
    // reported there only, not again by each scene that uses it.
    bool load(const std::string& contentDir, std::vector<std::string>& errors);
    // Reads the build list and the names of the shared template files only; the rest is
    // read when first needed. False with the problems of those.
    bool open(const std::string& contentDir, std::vector<std::string>& errors);
    // Reads and checks a scene of the build list, and the shared templates it names, unless
    // done before. False with the problems (or at once for a scene refused before).
    bool prepare(const std::string& name, std::vector<std::string>& errors);
    // The same for a scene load during play: one console line when it is refused.
    bool prepareScene(const std::string& name) override;
    // Reads one scene file that is not in the build list (tests, tools).
    bool loadSceneFile(const std::string& name, const std::string& path, std::vector<std::string>& errors);
    // The same from the file's text; `path` names it in messages.
    bool loadSceneText(const std::string& name, const std::string& path, const std::string& text, std::vector<std::string>& errors);

    int sceneCount() const override { return static_cast<int>(buildList_.size()); }
    std::string sceneName(int buildIndex) const override { return buildList_.at(static_cast<std::size_t>(buildIndex)); }
    int sceneIndex(std::string_view name) const override;
    void buildScene(World& world, const std::string& name) override;
    // Read and accepted, or in the build list and not yet read.
    bool hasScene(std::string_view name) const;

    // Scene-local templates first, then the shared ones (a shared one not yet read is read
    // now; its problems, if any, are console lines and it is not found).
    const Template* findTemplate(std::string_view name, const std::string* scene) const;
    const Registry& registry() const { return registry_; }

    // Builds one object tree without waking it; references resolve in `scope` (the new
    // roots of a scene) or, for templates, below the copy's root and then in the world.
    Object& buildTree(World& world, const ObjectDesc& desc, const std::string* scene, bool isTemplate) const;

private:
    const Template* localTemplate(std::string_view name, const std::string* scene) const;
    // A shared template, read and checked the first time; its problems go to `errors`, or
    // to the console when that is null.
    const SceneTemplate* sharedTemplate(std::string_view name, std::vector<std::string>* errors) const;
    bool loadSceneJson(const std::string& name, const std::string& path, const nlohmann::json& j, std::vector<std::string>& errors);

    struct Scene {
        std::vector<ObjectDesc> objects;
        std::map<std::string, std::unique_ptr<SceneTemplate>, std::less<>> templates;
    };
    const Registry& registry_;
    std::string contentDir_;  // empty until opened
    std::vector<std::string> buildList_;
    std::map<std::string, Scene, std::less<>> scenes_;
    std::map<std::string, std::vector<std::string>, std::less<>> refusedScenes_;  // with their problems
    // Shared templates are read on demand, from lookups that change nothing else.
    mutable std::map<std::string, std::unique_ptr<SceneTemplate>, std::less<>> templates_;
    std::set<std::string, std::less<>> templateFiles_;
    // Shared template files that were refused: reported there, not again where they are used.
    mutable std::set<std::string, std::less<>> refusedTemplates_;
    // A file read (and its objects read) ahead of its turn, on any thread.
    struct ReadAhead {
        bool parsed = false, read = false, taken = false;
        nlohmann::json doc;
        std::vector<std::string> errors;
        ObjectDesc desc;  // a template file's
        Scene scene;      // a scene file's, its references not yet checked
    };
    mutable std::map<std::string, ReadAhead, std::less<>> readAhead_;  // during load() only
    // Reads the files of `paths` (each flagged when a template) side by side.
    void readAhead(const std::vector<std::pair<std::string, bool>>& paths);
    // The read-ahead of a file, its problems added to `errors`; null when not read ahead (or
    // taken before). It stays until dropReadAhead(), with the document messages point into.
    ReadAhead* takeReadAhead(const std::string& path, std::vector<std::string>& errors) const;
    void dropReadAhead();
    // A scene file's objects and templates, each read on its own (any thread)...
    bool readScene(const std::string& path, const nlohmann::json& j, Scene& scene, std::vector<std::string>& errors) const;
    // ...then kept, once their references are checked.
    bool storeScene(const std::string& name, const std::string& path, const nlohmann::json& j, Scene scene,
                    std::vector<std::string>& errors);
    friend struct RefChecker;
};

}  // namespace lompat
