#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "tools/artgen/Placeholders.h"

// Makes the pictures and sounds from their sources, into <output>/<bundle>/<entry>:
// - art/<bundle>/<name>.svg            -> <name>.png ("{{colour}}" placeholders from the palette)
// - art/<bundle>/<name>.svg.in with <name>.variants.json {"<out>": {"key": "value"}, ...}
//                                      -> one <out>.png per variant, the keys filling the template;
//                                         <name>.parts.json {"piece": "<svg markup>"} holds named
//                                         pieces the variants may place with "{{piece}}"
// - art/<bundle>/<name>.sprite.json    -> copied beside the picture (for a template: beside
//                                         every variant)
// - art/<bundle>/<other>.json          -> copied as it is (sprite sets, controllers, presets)
// - sound/<bundle>/<name>.sound.json   -> <name>.wav (see SoundSynth)
class ArtGenerator {
public:
    struct Inputs {
        std::filesystem::path palette, art, sound, output;
    };
    explicit ArtGenerator(Inputs inputs) : inputs_(std::move(inputs)) {}
    bool Run();
    const std::vector<std::string>& Errors() const { return errors_; }
    int Written() const { return written_; }

private:
    bool ReadPalette();
    void MakeArt(const std::filesystem::path& source);
    void MakeVariants(const std::filesystem::path& templatePath);
    void MakeSound(const std::filesystem::path& source);
    void RenderSvg(const std::string& svg, const Placeholders& values, const std::filesystem::path& source,
                   const std::filesystem::path& target);
    void CopyFile(const std::filesystem::path& source, const std::filesystem::path& target);
    std::filesystem::path Target(const std::filesystem::path& root, const std::filesystem::path& source,
                                 const std::string& fileName) const;
    void Fail(const std::filesystem::path& source, const std::string& message) {
        errors_.push_back(source.string() + ": " + message);
    }

    Inputs inputs_;
    Placeholders palette_;
    std::vector<std::string> errors_;
    int written_ = 0;
};
