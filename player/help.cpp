// Context help: a press stores the control's topic; a right press offers "What Is This?".
#include "player/form3.h"

#include "platform/dialogs.h"
#include "player/help_texts.h"

#include <string>

namespace quavelin {

namespace {
// Every press, whatever the button, makes the control the one "What Is This?" explains;
// only the right button pops the menu up. The control's own response goes on beside it.
void helpPress(Form3& form, int topic, int button)
{
    form.HelpTopic = topic;
    if (button == platform::mouse::Right)
        platform::PopupMenu(form.Help);
}
} // namespace

void Form3::Dir1_MouseDown(int Button, int, double, double) { helpPress(*this, 1, Button); }
void Form3::File1_MouseDown(int Button, int, double, double) { helpPress(*this, 2, Button); }
void Form3::Check1_MouseDown(int Button, int, double, double) { helpPress(*this, 3, Button); }
void Form3::Check2_MouseDown(int Button, int, double, double) { helpPress(*this, 4, Button); }
void Form3::Check3_MouseDown(int Button, int, double, double) { helpPress(*this, 5, Button); }
void Form3::Option1_MouseDown(int Button, int, double, double) { helpPress(*this, 6, Button); }
void Form3::Option2_MouseDown(int Button, int, double, double) { helpPress(*this, 7, Button); }
void Form3::Command1_MouseDown(int Button, int, double, double) { helpPress(*this, 8, Button); }
void Form3::Command2_MouseDown(int Button, int, double, double) { helpPress(*this, 9, Button); }

// The pressed control's explanation, in a box with OK alone; no topic yet, no box.
void Form3::What_Click()
{
    if (HelpTopic >= help::FirstTopic && HelpTopic <= help::LastTopic)
        platform::MsgBox(std::string(help::Texts[HelpTopic - 1]));
}

} // namespace quavelin
