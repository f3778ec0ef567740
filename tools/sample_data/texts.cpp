// Converts the plain files under text/; README.md describes them.
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "base/report.h"
#include "base/text.h"
#include "sample_data/catalog.h"
#include "sample_data/formats/text_files.h"
#include "sample_data/sample_data.h"

std::string ReadSourceFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        ReportFatal("Cannot read '%s'.", path.c_str());
    std::ostringstream content;
    // An empty file sets the fail state of `content` here, which does no harm: the result is an
    // empty string.
    content << file.rdbuf();
    return content.str();
}

namespace {

using Path = std::filesystem::path;

// The set sorts the paths, as the order of a directory listing is unspecified. Where two files
// give the same message number, the first by path therefore wins on every run.
std::set<Path> FilesUnder(const Path& folder)
{
    std::set<Path> files;
    std::error_code error;
    // A folder that cannot be opened gives an end iterator, so the loop does not run and the check
    // after it reports the error.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
        if (entry.is_regular_file())
            files.insert(entry.path());
    }
    if (error)
        ReportFatal("Cannot list '%s'.", folder.c_str());
    return files;
}

std::string Unescape(std::string line)
{
    for (std::size_t at = 0; (at = line.find('\\', at)) != std::string::npos; ++at) {
        // A backslash at the end of the line is fine, since `line[size()]` is a null character.
        // Other escapes stay as they are, and a backslash cannot itself be escaped.
        if (line[at + 1] == 'n' || line[at + 1] == 't')
            line.replace(at, 2, line[at + 1] == 'n' ? "\n" : "\t");
    }
    return line;
}

/// Without comments and empty lines.
std::vector<std::string> ReadLines(const Path& path)
{
    std::vector<std::string> lines;
    std::istringstream content(ReadSourceFile(path));
    for (std::string line; std::getline(content, line);) {
        // Escapes are resolved after the split, so a `\n` in the source stays inside its entry.
        if (!line.empty() && line[0] != '#')
            lines.push_back(Unescape(line));
    }
    return lines;
}

std::vector<std::pair<int, std::string>> ReadNumberedLines(const Path& path)
{
    std::vector<std::pair<int, std::string>> entries;
    for (const std::string& line : ReadLines(path)) {
        std::istringstream fields(line);
        auto& [number, text] = entries.emplace_back();
        if (!(fields >> number))
            ReportFatal("%s: this line does not start with a number: %s", path.c_str(), line.c_str());
        // Reads up to a null character because the unescaped text may hold line breaks, at which a
        // plain `getline` would stop. A line with just a number gets an empty text.
        std::getline(fields >> std::ws, text, '\0');
    }
    return entries;
}

void AddMessages(SampleData& data, const Path& folder)
{
    for (const Path& path : FilesUnder(folder)) {
        for (const auto& [number, text] : ReadNumberedLines(path))
            data.AddMessage(number, text);
    }
}

/// Takes the leading "{TAG 1 2}" groups of the line into the table's chunks, and the rest as its next string.
void AddTableLine(RawStringTable& table, std::string line)
{
    while (line.starts_with('{') && line.find('}') != std::string::npos) {
        std::istringstream group(line.substr(1, line.find('}') - 1));
        line.erase(0, line.find('}') + 1);
        std::string tag;
        if (!(group >> tag))
            break;
        std::vector<int> values;
        for (int value = 0; group >> value;)
            values.push_back(value);
        // Puts the index of the coming string and the count of values in front: "{TKEY 3 4}Hello"
        // as the first line adds 0, 2, 3, 4. The string must therefore be appended after its
        // groups are read.
        if (tag == "TKEY")
            values.insert(values.begin(), {static_cast<int>(table.strings.size()), static_cast<int>(values.size())});
        table.chunks[tag].insert(table.chunks[tag].end(), values.begin(), values.end());
    }
    table.strings.push_back(Utf8ToUniStr(line));
}

void AddStringTables(SampleData& data, const Path& folder)
{
    for (const Path& path : FilesUnder(folder)) {
        RawStringTable table{.name = path.stem()};
        for (const std::string& line : ReadLines(path)) {
            // "@500" makes the next string number 500 and fills the gap with empty ones. The
            // numbers must rise, as a smaller one cuts off strings already read.
            if (line.starts_with('@'))
                table.strings.resize(std::stoul(line.substr(1)));
            else
                AddTableLine(table, line);
        }
        data.AddFile(table.name + '.' + table.language, EncodeStringTable(table));
    }
}

void AddSkillsAndKeywords(SampleData& data, const Path& folder)
{
    // A leading asterisk marks a skill with an action and is not part of its name.
    for (const auto& [id, text] : ReadNumberedLines(folder / "skills.txt"))
        data.AddSkill(id, text.substr(text.starts_with('*') ? 1 : 0), text.starts_with('*'));

    std::map<std::string, int> keywords;
    // Keyed by phrase, so several phrases may share a number; a phrase given again takes the later
    // number.
    for (const auto& [number, text] : ReadNumberedLines(folder / "speech.txt"))
        keywords[text] = number;
    data.AddFile("speech.mul", EncodeSpeechKeywords(keywords));
}

void AddTexts(SampleData& data)
{
    const Path folder = SAMPLE_TEXT_FOLDER;
    AddMessages(data, folder / "messages");
    AddStringTables(data, folder / "tables");
    AddSkillsAndKeywords(data, folder);
    // Subfolders are kept: `files/a/b.txt` is added as `a/b.txt`.
    for (const Path& path : FilesUnder(folder / "files"))
        data.AddFile(path.lexically_relative(folder / "files"), AsBytes(ReadSourceFile(path)));

    data.AddFile("langcode.iff", EncodeLanguages({{"enu", 101, "English", "United States"}}));
    data.AddFile("login.cfg", AsBytes(Format("LoginServer=127.0.0.1,%d\r\n", kSampleLoginPort)));
}

const SampleContent kContent(AddTexts);

} // namespace
