/*
 * Rebuilds the output folder from the art and sound trees: SVG becomes PNG, sound recipes become
 * WAV, and other art JSON is mostly copied. Run reads the palette first, since every rendered
 * picture draws on it, then walks both trees and hands each file to MakeArt or MakeSound. Later
 * failures do not stop the walk, so one run can report several bad sources; success is judged from
 * errors_ at the end.
 */
#include "tools/artgen/ArtGenerator.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

#include "tools/artgen/SoundSynth.h"
#include "tools/artgen/SvgRenderer.h"
#include "tools/artgen/WavFile.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTemplateExtension = ".svg.in";
constexpr std::string_view kVariantsExtension = ".variants.json";
constexpr std::string_view kPartsExtension = ".parts.json";
constexpr std::string_view kSideExtension = ".sprite.json";
constexpr std::string_view kSoundExtension = ".sound.json";

// A file that cannot be opened reads as empty text, which then fails to parse as JSON, so callers
// report a missing file and a malformed one through the same check.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool EndsWith(const fs::path& path, std::string_view suffix) { return path.filename().string().ends_with(suffix); }

// Needs a name that already ends with the suffix: "hero.svg.in" without ".svg.in" gives "hero".
// path::stem would strip just the last extension and leave "hero.svg".
std::string StemOf(const fs::path& path, std::string_view suffix) {
    const std::string name = path.filename().string();
    return name.substr(0, name.size() - suffix.size());
}

// Strings go in without their JSON quotes; other values use their JSON spelling, so 12 becomes
// "12" and true becomes "true".
std::string ScalarText(const nlohmann::json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace

bool ArtGenerator::Run() {
    // Comes before the output is removed, so an unreadable palette leaves the previous results in
    // place.
    if (!ReadPalette()) return false;
    std::error_code ec;
    fs::remove_all(inputs_.output, ec);
    fs::create_directories(inputs_.output, ec);
    if (fs::is_directory(inputs_.art, ec))
        for (const auto& item : fs::recursive_directory_iterator(inputs_.art))
            if (item.is_regular_file() && !fs::equivalent(item.path(), inputs_.palette, ec)) MakeArt(item.path());
    if (fs::is_directory(inputs_.sound, ec))
        for (const auto& item : fs::recursive_directory_iterator(inputs_.sound))
            if (item.is_regular_file()) MakeSound(item.path());
    return errors_.empty();
}

bool ArtGenerator::ReadPalette() {
    // With exceptions off, bad JSON gives a discarded value, which is not an object and so takes
    // the error branch.
    const auto doc = nlohmann::json::parse(ReadText(inputs_.palette), nullptr, false);
    if (!doc.is_object()) {
        Fail(inputs_.palette, "the palette must be a JSON object of colour names");
        return false;
    }
    for (const auto& [name, value] : doc.items()) palette_.Set(name, ScalarText(value));
    return true;
}

// Mirrors the source's folder below the output: with the root "art", "art/ui/icon.svg" lands in
// "ui" there. The folder is created on the way, so callers can write at once.
fs::path ArtGenerator::Target(const fs::path& root, const fs::path& source, const std::string& fileName) const {
    const fs::path folder = inputs_.output / source.parent_path().lexically_relative(root);
    std::error_code ec;
    fs::create_directories(folder, ec);
    return folder / fileName;
}

void ArtGenerator::MakeArt(const fs::path& source) {
    const std::string name = source.filename().string();
    // The compound suffixes are tested before the plain extensions, because "a.variants.json" also
    // has the extension ".json" and would otherwise be copied to the output.
    if (EndsWith(source, kTemplateExtension)) return MakeVariants(source);
    if (EndsWith(source, kVariantsExtension) || EndsWith(source, kPartsExtension)) return;  // read with their template
    if (EndsWith(source, kSideExtension)) {
        // A template's side file goes beside each of its variants instead.
        const fs::path templatePath = source.parent_path() / (StemOf(source, kSideExtension) + std::string(kTemplateExtension));
        if (!fs::exists(templatePath)) CopyFile(source, Target(inputs_.art, source, name));
        return;
    }
    if (source.extension() == ".svg") {
        RenderSvg(ReadText(source), palette_, source, Target(inputs_.art, source, source.stem().string() + ".png"));
    } else if (source.extension() == ".json") {
        CopyFile(source, Target(inputs_.art, source, name));
    } else {
        Fail(source, "unknown kind of art source");
    }
}

// Renders one picture per entry of the variants file, named after the entry's key: "button.svg.in"
// with the keys "red" and "blue" gives "red.png" and "blue.png". Values come from the palette, the
// optional parts file and the variant itself, set in that order.
void ArtGenerator::MakeVariants(const fs::path& templatePath) {
    const std::string stem = StemOf(templatePath, kTemplateExtension);
    const fs::path variantsPath = templatePath.parent_path() / (stem + std::string(kVariantsExtension));
    const fs::path sidePath = templatePath.parent_path() / (stem + std::string(kSideExtension));
    const auto variants = nlohmann::json::parse(ReadText(variantsPath), nullptr, false);
    // An empty object is refused too, as the template would silently produce nothing.
    if (!variants.is_object() || variants.empty()) {
        Fail(variantsPath, "a template needs this file: a JSON object of variants");
        return;
    }
    Placeholders shared = palette_;
    const fs::path partsPath = templatePath.parent_path() / (stem + std::string(kPartsExtension));
    if (fs::exists(partsPath)) {
        const auto parts = nlohmann::json::parse(ReadText(partsPath), nullptr, false);
        if (!parts.is_object()) return Fail(partsPath, "the parts must be a JSON object of named pieces");
        for (const auto& [name, value] : parts.items()) shared.Set(name, ScalarText(value));
    }
    const std::string svg = ReadText(templatePath);
    for (const auto& [out, values] : variants.items()) {
        if (!values.is_object()) {
            Fail(variantsPath, "the variant " + out + " is not an object");
            // Skips just this variant; the remaining ones are still rendered.
            continue;
        }
        // A fresh copy for each variant, so values set for one do not leak into the next.
        Placeholders filled = shared;
        for (const auto& [key, value] : values.items()) filled.Set(key, ScalarText(value));
        RenderSvg(svg, filled, templatePath, Target(inputs_.art, templatePath, out + ".png"));
        if (fs::exists(sidePath)) CopyFile(sidePath, Target(inputs_.art, templatePath, out + std::string(kSideExtension)));
    }
}

void ArtGenerator::RenderSvg(const std::string& svg, const Placeholders& values, const fs::path& source,
                             const fs::path& target) {
    std::string error;
    const auto filled = values.Fill(svg, &error);
    // Rendering is tried only if filling succeeded, and either step leaves its reason in the same
    // string. The target is named because all variants of a template share one source.
    if (!filled || !SvgRenderer::RenderToPng(*filled, target, &error)) return Fail(source, error + " (for " + target.filename().string() + ")");
    ++written_;
}

void ArtGenerator::CopyFile(const fs::path& source, const fs::path& target) {
    std::error_code ec;
    fs::copy_file(source, target, fs::copy_options::overwrite_existing, ec);
    if (ec) return Fail(source, "cannot copy: " + ec.message());
    ++written_;
}

void ArtGenerator::MakeSound(const fs::path& source) {
    if (!EndsWith(source, kSoundExtension)) return Fail(source, "unknown kind of sound source");
    const auto recipe = nlohmann::json::parse(ReadText(source), nullptr, false);
    // Reported as it stands when the recipe is not an object, since Render is not called then.
    std::string error = "not a JSON object";
    const auto samples = recipe.is_object() ? SoundSynth::Render(recipe, &error) : std::nullopt;
    if (!samples) return Fail(source, error);
    const fs::path target = Target(inputs_.sound, source, StemOf(source, kSoundExtension) + ".wav");
    if (!WavFile::Write(target, *samples, SoundSynth::kSampleRate)) return Fail(source, "cannot write " + target.string());
    // Reached only once the file is written, so written_ counts finished pictures, copies and
    // sounds alike.
    ++written_;
}
