#pragma once
// The explanations that "What Is This?" shows, one for each help topic of the main window.
// The user has always read them so, slips included ("Auto-Reply"): keep them word for word.
#include <array>
#include <string_view>

namespace quavelin::help {

constexpr int FirstTopic = 1;
constexpr int LastTopic = 9;

// Texts[topic - 1] explains the control of that topic.
constexpr std::array<std::string_view, LastTopic> Texts = {
    // 1: Dir1, the folder list
    "Use this to change the directory where you wish to display the midis. Double "
    "click on the Directory you wish to display, and its contents will display in "
    "the box located to the right of it.",
    // 2: File1, the file list
    "This displays the current files in the directory in direct relation to which "
    "option you have selected (M or W). To play a file, first click on it, then hit "
    "the play button located just below the box. If you have used this as a "
    "relationship, the file in the relationship will appear in the box, and will be "
    "the one playing.",
    // 3: Check1, "Auto Replay"
    "This CheckBox Activates Auto-Replay Of The Selected File",
    // 4: Check2, "Auto Forward"
    "This Activates Auto-Forward. If used with Auto-Reply It Will Play All The Files "
    "Currently Displayed.",
    // 5: Check3, "Loop Play"
    "This Activates Auto-Loop. If used with Auto-Forward and Auto-Replay, It will go "
    "back to the top of the list and start playing again when at the bottom.",
    // 6: Option1, "Wave Files"
    "This Activates Wave Player. It will display only Wave Files in the content of "
    "the file box and will allow you to play Wave Files.",
    // 7: Option2, "Midi Files"
    "This Activates Midi Player. It will display only MIDI Files in the content of "
    "the file box and will allow you to play Midi Files.",
    // 8: Command1, "Refresh"
    "This Activates The Midi Reset Utility Included With QUAVELIN.",
    // 9: Command2, "Mixer"
    "This Activates The Volume Control Mixer Utility.",
};

} // namespace quavelin::help
