#pragma once
// The commander's radio calls: one spoken WAV per call in the radio directory, and the text
// of each call (radio/lines.tsv, which the voices were generated from) as its subtitle.

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace content {

// Where the radio WAVs and lines.tsv live: sounds/radio in the installed game's content
// folder (see eng::contentDirectory) unless set otherwise.
std::filesystem::path radioDirectory();
void setRadioDirectory(std::filesystem::path dir);

// The subtitle of a call ("NiceShot" -> "Nice shot!"); empty for an unknown call.
std::string radioLine(std::string_view clipName);
// The spoken call, loaded once; null (with one error line) when its file is missing or bad,
// and null for a name that is not a call of the table.
eng::AudioClipPtr radioClip(std::string_view clipName);
// Forgets the loaded calls (memory is short): a call asked for again is read from its file
// again, and a source playing one keeps its own until it lets go.
void dropRadioClips();

} // namespace content
