// The five media types and the Type and Options panels.
//
// No variable holds the media type: the lists, the CD picture and the multimedia control
// hold it. Only the user's own click on an option button changes its Value; the Type menu
// runs the same handling and leaves every Value as it is.
#include "player/form3.h"

namespace quavelin {

void Form3::Option1_Click() { showFileType("*.wav"); }
void Form3::Option2_Click() { showFileType("*.mid"); }
void Form3::Option3_Click() { showFileType("*.avi"); }

// Audio CD: the disc picture takes the file list's place and the disc is opened, stopped.
// The file list keeps its pattern, folder and selection for the next file type.
void Form3::Option4_Click()
{
    MMControl1.setCommand("Stop");
    MMControl1.setCommand("close");
    openAudioCd();
}

// Shared with the "/CD" start, which plays the disc afterwards.
void Form3::openAudioCd()
{
    File1.setEnabled(false);
    Dir1.setEnabled(false);
    Drive1.setEnabled(false);
    File1.setVisible(false);
    Image1.setVisible(true);
    Label1.setVisible(true);
    MMControl1.setFileName("");
    MMControl1.setCommand("close");
    MMControl1.setDeviceType("Cdaudio");
    MMControl1.setCommand("open");
}

void Form3::Option5_Click() { showFileType("*.avi;*.mid;*.wav"); }

void Form3::PopW_Click() { Option1_Click(); }
void Form3::PopM_Click() { Option2_Click(); }
void Form3::PopA_Click() { Option3_Click(); }
void Form3::PopAll_Click() { Option5_Click(); }
void Form3::PopCD_Click() { Option4_Click(); }

void Form3::Command3_Click() { Frame1.setVisible(false); }
void Form3::Command4_Click() { Frame1.setVisible(true); }
void Form3::Command5_Click() { Frame2.setVisible(true); }
void Form3::Command6_Click() { Frame2.setVisible(false); }

// A file type: nothing stays open, the lists are back, and the next "open" follows the
// file's extension. FileName is left alone, so nothing plays until a file is chosen.
void Form3::showFileType(const char* pattern)
{
    MMControl1.setCommand("Stop");
    MMControl1.setCommand("close");
    File1.setPattern(pattern);
    File1.setVisible(true);
    Image1.setVisible(false);
    Label1.setVisible(false);
    Drive1.setEnabled(true);
    File1.setEnabled(true);
    Dir1.setEnabled(true);
    MMControl1.setDeviceType("");
}

} // namespace quavelin
