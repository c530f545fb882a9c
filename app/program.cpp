/*
 * Defines the window references and variables the program's parts share, and starts or clears that
 * state.
 */
#include "app/program.h"

#include "app/form2.h"
#include "app/form6.h"
#include "app/form7.h"
#include "player/form3.h"
#include "platform/app.h"
#include "queue/queue_select.h"
#include "reset/form1.h"

namespace quavelin {

namespace forms {
platform::FormRef<quavelin::Form6> Form6;
platform::FormRef<quavelin::Form2> Form2;
platform::FormRef<quavelin::Form3> Form3;
platform::FormRef<quavelin::Form7> Form7;
platform::FormRef<quavelin::Form1> Form1;
platform::FormRef<quavelin::QueueSelect> QueueSelect;
} // namespace forms

int QueueReady = 0;
bool SplashClosed = false;

// Loads without calling Show, so Form6 stays hidden while its Form_Load opens the splash.
void startProgram() { forms::Form6.loadForm(); }

void resetProgram()
{
    // Windows go first: anything their teardown writes to the two variables is then cleared below.
    platform::FormSlot::dropAll();
    platform::app::resetEnded();
    QueueReady = 0;
    SplashClosed = false;
}

} // namespace quavelin
