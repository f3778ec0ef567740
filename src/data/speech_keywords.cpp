/*
 * Reads big-endian records of id, length and text into a map from text to id; a repeated text
 * keeps its last id.
 */
#include "data/speech_keywords.h"

#include "data/data_file_reports.h"
#include "data/file_manager.h"

void LoadSpeechKeywords()
{
    auto& idByText = SpeechKeywords::Get().idByText;
    idByText.clear();
    const Bytes file = FileManager::readWholeFile("speech.mul").value_or(Bytes{});
    if (file.empty())
        ReportMissingDataFile("speech.mul");
    for (ByteReader reader(file, std::endian::big); !reader.AtEnd();) {
        const std::uint16_t id = reader.U16();
        const std::string text = reader.FixedText(reader.U16());
        // Tested before storing, so a cut record never enters the map.
        if (!reader.Ok())
            break;
        idByText[text] = id;
    }
}
