// Type descriptions written into "socio.txt": the female descriptions and the
// full and brief male ones. The fixed lines (headings, labels, numbering,
// blank lines) are laid out here; the prose comes from the content tables.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace marivond {

void WriteFemaleTypeText(std::string_view key);
void WriteMaleTypeTextFull(std::string_view key);
void WriteMaleTypeTextBrief(std::string_view key);

// The prose of one slot of a description ("<pseudonym>", "f3"), empty when not written.
using DescriptionProse = std::function<std::string_view(std::string_view key, std::string_view slot)>;

// The text a writer puts into "socio.txt" for the key, laid out around the
// given prose; nothing when the key names no entry.
std::optional<std::string> FemaleTypeText(std::string_view key, const DescriptionProse& prose);
std::optional<std::string> MaleTypeTextFull(std::string_view key, const DescriptionProse& prose);
std::optional<std::string> MaleTypeTextBrief(std::string_view key, const DescriptionProse& prose);

}  // namespace marivond
